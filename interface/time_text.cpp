/*
 * Splits whole seconds into clock fields by integer division and remainder; the days are not
 * wrapped.
 */
#include "interface/time_text.h"

std::string run_time_text(long long s) {
  return std::to_string(s / 86400) + ":" + std::to_string((s / 3600) % 24) + ":" + std::to_string((s / 60) % 60) +
         ":" + std::to_string(s % 60);
}

// Whole hours drop out: 3665 gives "1:5".
std::string countdown_text(long long s) { return std::to_string((s / 60) % 60) + ":" + std::to_string(s % 60); }
