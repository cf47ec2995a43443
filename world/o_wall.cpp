#include "world/o_wall.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"

namespace {

// How a map picks one of its looks: all alike, or one common look (the first) with the given
// chance and the rest shared alike.
struct WallLooks {
  std::array<plat::SpriteId, 5> looks;
  int count;
  double common;  // 0: uniformly
  plat::Colour tint;
  bool scaled;  // a random size instead of mirroring
};

constexpr plat::Colour kWhite = plat::c_white;
constexpr plat::Colour kSnow = 0xF5F5F5;  // rgb(245, 245, 245)
constexpr double kFloorDepth = 11000000;  // map 4's floor looks lie under every actor
constexpr double kClearOfStart = 64;      // px kept free around the origin

using namespace spr;
constexpr std::array<WallLooks, 14> kMapWalls = {{
    // looks                                                         count common tint   scaled
    {{s_wall_0_0, s_wall_0_1, s_wall_0_2}, 3, 0, kWhite, false},
    {{s_wall_1_0, s_wall_1_1, s_wall_1_2}, 3, 0, kWhite, false},
    {{s_wall_2_0, s_wall_2_1, s_wall_2_2, s_wall_2_3, s_wall_2_4}, 5, 0, kWhite, false},
    {{s_wall_3_0, s_wall_3_1, s_wall_3_2, s_wall_3_3}, 4, 0, kSnow, false},
    {{s_wall_4_2, s_wall_4_0, s_wall_4_1}, 3, 0.8, kSnow, false},
    {{s_wall_5_0, s_wall_5_1, s_wall_5_2, s_wall_5_3}, 4, 2.0 / 3, kWhite, false},
    {{s_wall_6_0, s_wall_6_1, s_wall_6_2, s_wall_6_3}, 4, 0, kWhite, false},
    {{s_wall_7_0, s_wall_7_1, s_wall_7_2}, 3, 0, kWhite, false},
    {{s_wall_8_0, s_wall_8_1, s_wall_8_2}, 3, 0, kWhite, false},
    {{s_wall_9_0, s_wall_9_1, s_wall_9_2, s_wall_9_3, s_wall_9_4}, 5, 0, kWhite, false},
    {{s_wall_10_0, s_wall_10_1, s_wall_10_2, s_wall_10_3}, 4, 0, kWhite, false},
    {{s_wall_11_0, s_wall_11_1}, 2, 0, kWhite, false},
    {{s_wall_12_0, s_wall_12_1, s_wall_12_2, s_wall_12_3, s_wall_12_4}, 5, 0, kWhite, false},
    {{s_wall_13_0}, 1, 0, kWhite, true},
}};

plat::SpriteId pick_look(plat::Random& rnd, const WallLooks& m) {
  if (m.common <= 0) return m.looks[static_cast<std::size_t>(rnd.irandom(m.count - 1))];
  // The common look with its chance, else one of the rare ones alike.
  const int rare = m.count - 1;
  const double slots = std::round(rare / (1 - m.common));  // 4/5 common of 2 rare: 10 slots
  const auto k = rnd.irandom(slots - 1);
  return k < slots - rare ? m.looks[0] : m.looks[static_cast<std::size_t>(k - (slots - rare) + 1)];
}

}  // namespace

void o_wall::create(Game& g) {
  plat::Random& rnd = g.rt.random;
  // 1. Every draw below depends only on where the wall stands.
  rnd.set_seed(static_cast<std::int64_t>(std::trunc(x + y)));
  // 2.
  depth = -y;
  image_speed = 0;
  // 3. Map 0's look first, whatever the map: the draws of the rest follow from it.
  sprite_index = pick_look(rnd, kMapWalls[0]);
  image_index = static_cast<double>(rnd.irandom(99));
  image_xscale = rnd.irandom(1) == 0 ? -1 : 1;
  image_yscale = 1;
  // 4. and 5.
  const std::size_t map = g.map_choose >= 0 && g.map_choose < 14 ? static_cast<std::size_t>(g.map_choose) : 0;
  const WallLooks& looks = kMapWalls[map];
  if (map != 0) {
    sprite_index = pick_look(rnd, looks);
    if (looks.scaled) {
      image_xscale = rnd.random_range(0.5, 1.5);
      image_yscale = rnd.random_range(0.5, 1.5);
    }
  }
  image_blend = looks.tint;
  if (sprite_index == s_wall_4_0 || sprite_index == s_wall_4_1) depth = kFloorDepth;
  image_index = static_cast<double>(rnd.irandom(99));
  // 6. The starting spot stays clear: the distance from the box round the whole picture (not
  // only the footprint that blocks) to the origin, so the start looks as open as it is.
  const plat::Box b = g.rt.collision->picture_bbox(*this);
  const double nx = std::clamp(0.0, b.left, b.right), ny = std::clamp(0.0, b.top, b.bottom);
  const bool near_start = !b.empty() && std::hypot(nx, ny) < kClearOfStart;
  // 7.
  rnd.randomize();
  if (near_start) instance_destroy();
}
