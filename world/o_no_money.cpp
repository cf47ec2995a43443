#include "world/o_no_money.h"

#include "core/game.h"
#include "world/scr_effects.h"

void o_no_money::create(Game& g) {
  scr_resident_setup(g, *this);
  depth = kDepth;  // under every other thing of the world
}
