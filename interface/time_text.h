#pragma once
// Times as the interface writes them: plain numbers joined by colons, no leading zeros.
#include <string>

// Whole seconds as days:hours:minutes:seconds ("0:1:2:5").
std::string run_time_text(long long seconds);
// Minutes and seconds of a countdown ("15:0").
std::string countdown_text(long long seconds);
