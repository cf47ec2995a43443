/*
 * Waits for the character to come near, then turns an angle in half-circles, each one a
 * sine-shaped blink, and destroys the instance after the fifth.
 */
#include "world/o_tardis.h"

#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "platform/math.h"
#include "world/o_player.h"
#include "world/scr_effects.h"

void o_tardis::create(Game& g) {
  scr_resident_setup(g, *this);
}

void o_tardis::step(Game& g) {
  // 1.
  const o_player* p = g.rt.first<o_player>();
  if (!truth(_active) && p && plat::point_distance(x, y, p->x, p->y) < kWakeDistance) {
    _active = 1;
    scr_sound_at(g, snd::snd_tardis_0, x, y, 1, 1);
  }
  // 2.
  if (!truth(_active)) return;
  _active_angle += 3;
  if (num_ge(_active_angle, 180)) {
    _active_angle -= 180;
    _active_count += 1;
  }
  // Alpha peaks at 1 in the first blink; in the fifth it runs from -0.5 up to 0.2 and back.
  if (num_ge(_active_count, 5))
    instance_destroy();
  else
    image_alpha = 0.3 + std::abs(0.7 * plat::dsin(_active_angle)) - _active_count / 5;
}
