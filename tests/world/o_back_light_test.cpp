#include <cmath>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "tests/world/battle_fixture.h"
#include "world/o_back_light.h"
#include "world/o_dmg_area_enemy.h"
#include "world/o_mega_cultist_dmg_area_0.h"

namespace {

using test::QuietBattle;

// A quiet battle that draws, so that the darkness layer is painted every frame.
struct DarkBattle : QuietBattle {
  DarkBattle() { g.rt.drawing_enabled = true; }
  o_back_light& light() { return *g.rt.first<o_back_light>(); }
  plat::Canvas& canvas() { return *g.rt.canvas; }
  // The darkness at a world point, as the layer holds it after the last frame.
  double opacity_at(double wx, double wy) {
    const plat::View& v = canvas().view;
    return canvas().surface_point(light().light_surf, static_cast<int>(wx - v.x), static_cast<int>(wy - v.y)).a;
  }
  o_mega_cultist_dmg_area_0& fire_pool(double x, double y, double grown, double life_left) {
    auto& pool = g.rt.create<o_mega_cultist_dmg_area_0>(x, y, 10000000);
    pool._radius_max = 24;
    pool._radius = 24 * grown;
    // A life so long that its light does not visibly fade while the test runs.
    pool._alarm_max[0] = 9e6;
    pool._alarm[0] = 9e6 * life_left;
    return pool;
  }
  o_dmg_area_enemy& shot(double x, double y, const char* type, double scale = 0.7) {
    auto& s = g.rt.create<o_dmg_area_enemy>(x, y, 0);
    s._type = type;
    s.image_xscale = s.image_yscale = scale;
    return s;
  }
};

TEST(Darkness, SettlesAtFortyFivePercentFromAFreshLayerAndReturnsWhereALightLeft) {
  DarkBattle b;
  const plat::View v = b.canvas().view;
  const double far_x = v.x + 2, far_y = v.y + 2;  // a corner, far from the character's light
  // The platform dropped the layer: the next frame makes a new, transparent one.
  b.canvas().surface_free(b.light().light_surf);
  // opacity' = 0.45 x 0.45 + 0.55 x opacity
  const double settle[] = {0.2025, 0.313875, 0.37513, 0.40882, 0.42735, 0.43754};
  for (double want : settle) {
    b.frames(1);
    EXPECT_NEAR(b.opacity_at(far_x, far_y), want, 1e-3);
  }
  b.frames(30);
  EXPECT_NEAR(b.opacity_at(far_x, far_y), 0.45, 1e-3);

  // A fire pool lights the corner fully; once it is gone the darkness comes back the same way.
  o_mega_cultist_dmg_area_0& pool = b.fire_pool(far_x, far_y, 1, 1);
  b.frames(3);
  EXPECT_NEAR(b.opacity_at(far_x, far_y), 0, 1e-3);
  b.g.rt.remove(pool);
  for (double want : settle) {
    b.frames(1);
    EXPECT_NEAR(b.opacity_at(far_x, far_y), want, 1e-3);
  }
}

TEST(Darkness, AHoleClearsItsCentreAndFadesToTheFullDarknessAtItsEdge) {
  DarkBattle b;
  o_player& hero = b.hero();
  const double px = hero.x, py = hero.y;
  b.fire_pool(px + 120, py, 1, 0.5);  // 128 px across at half strength
  b.frames(40);
  // Settled under a hole of strength s at a point where the light image is opaque:
  // o = 0.2025 (1 - s) / (1 - 0.55 (1 - s)).
  struct Case {
    const char* where;
    double dx, dy;
    double lo, hi;
  } cases[] = {
      {"the character's centre", 0, 0, 0, 0.01},
      {"inside the character's light", 40, 0, 0.01, 0.44},
      {"past the character's 164 px", 0, 84, 0.449, 0.451},
      {"a half-strength pool's centre", 120, 0, 0.1396 - 0.01, 0.1396 + 0.01},
      {"past the pool's 128 px", 120, 66, 0.449, 0.451},
  };
  double inside = 0;
  for (const Case& c : cases) {
    const double a = b.opacity_at(px + c.dx, py + c.dy);
    EXPECT_GE(a, c.lo) << c.where;
    EXPECT_LE(a, c.hi) << c.where;
    if (c.dx == 40) inside = a;
  }
  EXPECT_LT(b.opacity_at(px + 20, py), inside) << "the light fades outwards";
}

TEST(LightHoles, FollowTheirSourcesAsTheTableSays) {
  DarkBattle b;
  o_player& hero = b.hero();
  hero.image_xscale = 2;  // the character's light does not grow with it
  b.shot(10, 0, "fire");
  b.shot(20, 0, "stick");
  b.shot(30, 0, "light", 0);  // size 0: no hole
  b.fire_pool(40, 0, 0.5, 0.25);
  LightHoles holes;
  light_holes(b.g, holes);
  ASSERT_EQ(holes.size(), 3u);
  EXPECT_EQ(holes[0].x, hero.x);
  EXPECT_EQ(holes[0].diameter, 164);
  EXPECT_EQ(holes[0].strength, 1);
  EXPECT_EQ(holes[1].x, 10) << "a stick is not lit, the fire shot is";
  EXPECT_NEAR(holes[1].diameter, 64 * 0.7, 1e-9);
  EXPECT_EQ(holes[2].x, 40);
  EXPECT_NEAR(holes[2].diameter, 64, 1e-9) << "the pool's light grows with it";
  EXPECT_NEAR(holes[2].strength, 0.25, 1e-9) << "and fades with its life";
}

TEST(Darkness, TheLayerIsMadeForTheViewDrawnOverEveryDepthAndFreedWithTheRoom) {
  DarkBattle b;
  o_back_light& light = b.light();
  EXPECT_EQ(light.depth, -100000000);
  b.frames(1);
  const plat::SurfaceId layer = light.light_surf;
  ASSERT_TRUE(b.canvas().surface_exists(layer));
  EXPECT_EQ(b.canvas().surface_width(layer), static_cast<int>(std::ceil(b.canvas().view.w)));
  EXPECT_EQ(b.canvas().surface_height(layer), static_cast<int>(std::ceil(b.canvas().view.h)));
  b.g.rt.room_goto(room::r_menu);
  b.frames(1);
  EXPECT_FALSE(b.canvas().surface_exists(layer));
}

}  // namespace
