#include "world/o_no_money.h"

#include "core/game.h"
#include "world/scr_effects.h"

void o_no_money::create(Game& g) {
  image_speed = 0.25;
  scr_place_on_ground(g, *this);
  depth = kDepth;
}
