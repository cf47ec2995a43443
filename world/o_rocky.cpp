#include "world/o_rocky.h"

#include "core/game.h"
#include "world/scr_effects.h"

void o_rocky::create(Game& g) {
  image_speed = 0.25;
  scr_place_on_ground(g, *this);
  depth = -y;
}
