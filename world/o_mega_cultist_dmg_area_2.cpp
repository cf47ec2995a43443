#include "world/o_mega_cultist_dmg_area_2.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {
constexpr double kAimSpread = 32;
constexpr double kStartSpread = 64;
constexpr double kHitReach = 8;  // px from the landing point
}  // namespace

void o_mega_cultist_dmg_area_2::create(Game& g) {
  plat::Random& rnd = g.rt.random;
  sprite_index = spr::s_mega_cultist_star_0;
  image_speed = 0;
  image_alpha = 0.7;
  _alarm[0] = _alarm_max[0] = 3 * 30;
  const o_player* player = g.rt.first<o_player>();
  // Read before x and y are overwritten below, since without a character the star aims around its
  // spawn point.
  const double px = player ? player->x : x, py = player ? player->y : y;
  _x_end = px + rnd.random_range(-kAimSpread, kAimSpread);
  _y_end = std::ceil(py + rnd.random_range(-kAimSpread, kAimSpread));
  y = g.rt.canvas->view.y - 32;
  x = _x_end + rnd.random_range(-kStartSpread, kStartSpread);
  direction = plat::point_direction(x, y, _x_end, _y_end);
}

void o_mega_cultist_dmg_area_2::step(Game& g) {
  // 1.
  scr_alarm_count(g, _alarm);
  depth = -_y_end;

  // 2. and 3. It waits in the air while the world stands.
  bool landed = false;
  if (num_eq(g.game_speed, 0)) {
    speed = 0;
  } else if (plat::point_distance(x, y, _x_end, _y_end) < speed) {
    landed = true;
    speed = 0;
  } else {
    speed = _speed;
  }

  // 4. Sparks along its last step.
  plat::Random& rnd = g.rt.random;
  for (int k = 0; k < 5; ++k) {
    const double back = rnd.random_range(0, 1) * speed;
    const double dy = rnd.random_range(-2, 2);  // y before x: seeded runs replay so
    const double dx = rnd.random_range(-2, 2);
    scr_pt_burst(g, kParticlesAbove, x - plat::lengthdir_x(back, direction) + dx,
                 y - plat::lengthdir_y(back, direction) + dy, pt::pt_star_0, 1);
  }

  // 5. A flight that outlasts its life ends in the air.
  if (_alarm.ran_out(0)) {
    instance_destroy();
    return;
  }

  // 6.
  if (landed) {
    o_player* player = g.rt.first<o_player>();
    if (player && num_le(plat::point_distance(_x_end, _y_end, player->x, player->y), kHitReach)) player->_hp -= _dmg;
    instance_destroy();
  }
}

void o_mega_cultist_dmg_area_2::draw(Game& g) {
  // Its mark on the ground slides under it towards the landing point.
  g.rt.canvas->sprite(sprite_index, 1, x, _y_end, 1, 1, 0, plat::c_white, 1);
  draw_glow(g, x, y, 32, plat::c_white, 0.2);
  scr_move_draw_trace(g, *this, 10, 0.4);
  // Drawn last, over its glow and trail; image 0 is the star and image 1 the ground mark.
  g.rt.canvas->sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}
