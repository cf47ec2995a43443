/*
 * Sets up a coin with its magnet state cleared, then leaves stepping and yellow drawing to the
 * shared pickup helpers.
 */
#include "world/o_gold.h"

#include "assets/names.h"
#include "world/scr_effects.h"
#include "world/scr_pickup.h"

void o_gold::create(Game&) {
  sprite_index = spr::s_gold_0;
  image_speed = 0.25;
  _magnit = 0;
  _magnit_delta = -1;
  _dist = 0;
}

void o_gold::step(Game& g) { scr_pickup_step(g, *this); }

void o_gold::draw(Game& g) { scr_pickup_draw(g, *this, colour_rgb(255, 255, 0)); }
