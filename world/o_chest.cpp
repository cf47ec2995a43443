#include "world/o_chest.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/collision.h"
#include "world/scr_effects.h"

namespace {
constexpr double kSlide = 16;  // px per frame down out of a wall
constexpr double kGlowAlpha = 0.35;
}  // namespace

void o_chest::create(Game& g) {
  _type = static_cast<double>(g.rt.random.irandom(3));
  _col = {plat::c_white, colour_rgb(0, 128, 0), colour_rgb(0, 255, 255), colour_rgb(128, 0, 128)};
  sprite_index = spr::s_chest_0;
  image_index = _type;
  image_speed = 0;
  scr_place_on_ground(g, *this);
}

// Runs whether the world runs or not.
void o_chest::step(Game& g) {
  // 1. Walls are made only near the view, so one may come to cover a chest placed far away.
  if (g.rt.collision->meeting(*this, x, y, obj::o_wall)) {
    y += kSlide;
    g.rt.collision->moved(*this);
  }
  // 2.
  depth = -y;
  // 3.
  if (scr_far_from_player(g, *this)) instance_destroy();
}

void o_chest::draw(Game& g) {
  const auto grade = static_cast<std::size_t>(whole_part(_type)) % _col.size();
  draw_glow(g, x, y, 32 * std::fabs(image_xscale), _col[grade], kGlowAlpha);
  draw_self();
}
