#pragma once
// The floating-text launcher: a damage or heal number at the caller, only while the player
// wants them (option_dmg_show).
#include <string_view>

#include "platform/types.h"

class Game;
namespace plat {
class Instance;
}

void scr_monolog(Game& g, const plat::Instance& self, std::string_view text, plat::Colour colour);
// A number shows as the screen shows numbers: no decimals when whole, else two.
void scr_monolog(Game& g, const plat::Instance& self, double number, plat::Colour colour);
