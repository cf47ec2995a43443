#include "world/o_mega_cultist_book.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_mega_cultist.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// By book number: its sparks and its glow.
struct BookLook {
  int particle;
  plat::Colour glow;
};
constexpr BookLook kLooks[] = {
    {pt::pt_white_0, 16777215},  // white
    {pt::pt_star_0, 16776960},   // cyan
    {pt::pt_fire_0, 65535},      // yellow
};

const BookLook& look_of(double frame) {
  const int k = static_cast<int>(frame);
  return kLooks[k >= 0 && k <= 2 ? k : 0];
}

}  // namespace

void o_mega_cultist_book::create(Game& g) {
  sprite_index = spr::s_mega_cultist_book_0;
  image_speed = 0;
  draw_new_pace(g);
}

void o_mega_cultist_book::draw_new_pace(Game& g) {
  _angle_delta = g.rt.random.random_range(0.7, 1.3);
  _radius_new = g.rt.random.random_range(32, 48);
}

void o_mega_cultist_book::step(Game& g) {
  // 1.
  depth = -y;

  // 2. Round its Cultist, a quarter turn a second times its own pace.
  const auto* cultist = g.rt.find<o_mega_cultist>(_parent);
  if (!cultist) {
    instance_destroy();
    return;
  }
  _rot += 90.0 / 30 * _angle_delta * (_angle_delta_dir > 0 ? 1 : -1) * g.game_speed;
  if (_rot >= 360 || _rot <= -360) {
    _rot = 0;
    if (g.rt.random.irandom(1) == 0) draw_new_pace(g);
  }
  // The distance creeps in real frames, also while the world stands.
  if (std::fabs(_radius - _radius_new) > 0.1) _radius += _radius < _radius_new ? 0.1 : -0.1;
  x = cultist->x + plat::lengthdir_x(_radius, _rot);
  y = cultist->y + plat::lengthdir_y(_radius, _rot);

  // 3.
  scr_pt_burst_box(g, kParticlesBelow, g.rt.collision->bbox(*this), look_of(image_index).particle, 2);
}

void o_mega_cultist_book::draw(Game& g) {
  draw_glow(g, x, y, 64 * std::fabs(image_xscale), look_of(image_index).glow, 0.2);
  scr_move_draw_trace(g, *this, 5, 0.3);
  draw_self();
}
