/*
 * Hands movement and drawing to the shared pickup functions; only the colour is chosen here, black
 * for type 2 and red otherwise.
 */
#include "world/o_bonus.h"

#include "core/numbers.h"
#include "world/scr_effects.h"
#include "world/scr_pickup.h"

void o_bonus::create(Game&) {
  image_speed = 0.25;
  _magnit = 0;
  _magnit_delta = -1;
  _dist = 0;
}

void o_bonus::step(Game& g) { scr_pickup_step(g, *this); }

void o_bonus::draw(Game& g) {
  scr_pickup_draw(g, *this, num_eq(_type, 2) ? plat::c_black : colour_rgb(255, 0, 0));
}
