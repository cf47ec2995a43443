/*
 * Draws one random rate at creation, which then fades and flattens the corpse until its height is
 * spent.
 */
#include "world/o_body.h"

#include "core/game.h"

void o_body::create(Game& g) {
  image_speed = 0;
  image_index = 0;
  _r = 0.75 * g.rt.random.random_range(3.5, 4.5);
}

void o_body::step(Game&) {
  image_alpha -= _r / 30;
  if (image_yscale > 0)
    image_yscale -= _r / 30;
  else
    instance_destroy();
}
