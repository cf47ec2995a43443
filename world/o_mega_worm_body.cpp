#include "world/o_mega_worm_body.h"

#include <cmath>

#include "assets/names.h"

void o_mega_worm_body::create(Game&) {
  sprite_index = spr::s_mega_1_3;
  image_speed = 0;
  image_index = 1;
}

// A segment heading left is mirrored top to bottom, so it is never drawn upside down.
void o_mega_worm_body::step(Game&) {
  image_xscale = _image_xscale;
  image_yscale = std::fabs(_image_yscale);
  if (direction > 90 && direction < 270) image_yscale = -image_yscale;
  image_angle = direction;
}
