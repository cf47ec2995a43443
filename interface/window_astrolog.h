#pragma once
// The astrologer's window: three face-down cards over one roll, a blessing or a curse of five
// strengths that lasts for the rest of the run.
#include <string>

#include "interface/o_hud.h"

class Game;
namespace plat {
class Random;
}

inline constexpr int kAstroOutcomes = 9;

// One roll: outcome 0 to 8 and grade 0 to 4 by their chances.
o_hud::AstroRoll astrolog_roll(plat::Random& rng);
// The label on the chosen card: "+3", "+40%", "-20%", or nothing for death.
std::string astrolog_label(const o_hud::AstroRoll& roll);
// Applies the roll to the run and counts it in the HUD's tallies.
void astrolog_apply(Game& g, o_hud& hud, const o_hud::AstroRoll& roll);

void window_astrolog(Game& g, o_hud& hud);
