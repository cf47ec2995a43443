// The Black hole: its grinding core at a steady tick, the pull on enemies (straight, sliding
// along an axis, never into a wall), the shots it swallows, and what stands with the world.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/names.h"
#include "platform/collision.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/black_hole.h"
#include "world/o_dmg_area_enemy.h"

namespace {

struct BlackHoles : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // A hole opened at (x, y), whatever target placement chose.
  BlackHole& hole_at(double x, double y) {
    auto& h = battle.fire<o_dmg_area_39>(39);
    h.x = x;
    h.y = y;
    return h;
  }
};

TEST_F(BlackHoles, AnEnemyHeldAtTheCoreForTheWholeLifeIsHit54Times) {
  const double px = battle.hero().x + 60, py = battle.hero().y;
  o_enemy& e = battle.target(px, py);
  BlackHole& h = hole_at(px, py);  // right on it: nothing to pull
  const plat::InstanceId id = h.id;
  const double hp = e._hp, hit = h._dmg;
  int frames = 0;
  while (g.rt.exists(id) && frames < 500) {
    battle.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 375);
  EXPECT_DOUBLE_EQ((hp - e._hp) / hit, 54);
  EXPECT_DOUBLE_EQ(e.x, px);
  EXPECT_DOUBLE_EQ(e.y, py);
}

TEST_F(BlackHoles, ThePullFallsFromTheCentreToTheRimAndPushesALittleBeyondIt) {
  struct Case {
    double size, distance;
    double per_frame;  // toward the centre; negative: outward
  };
  const Case cases[] = {{1, 16, 0.25}, {1, 8, 0.375}, {1, 24, 0.125}, {1, 36, -0.0625}, {2, 32, 0.25}};
  for (const Case& c : cases) {
    battle.row(39).scale = c.size;
    const double hx = battle.hero().x + 100, hy = battle.hero().y - 80;
    o_enemy& e = battle.target(hx + c.distance, hy);
    e._alarm[2] = 1e6;  // stopped: only the hole moves it
    BlackHole& h = hole_at(hx, hy);
    battle.frames(1);
    EXPECT_NEAR(hx + c.distance - e.x, c.per_frame, 1e-9) << c.size << " at " << c.distance;
    EXPECT_DOUBLE_EQ(e.y, hy);
    EXPECT_NEAR(e.image_speed, 8.0 / 30, 1e-12) << "a pulled enemy walks, stopped or not";
    h.instance_destroy();
    g.rt.remove(e);
    battle.frames(1);
  }
}

TEST_F(BlackHoles, ABlockedEnemySlidesAlongTheFreeAxisAndNeverIntoAWall) {
  const double hx = battle.hero().x + 100, hy = battle.hero().y;
  o_enemy& e = battle.target(hx + 24, hy + 12);
  e._alarm[2] = 1e6;
  // A wall right against the enemy's left side, between it and the hole.
  auto& wall = g.rt.create<o_wall>(hx, hy, 0);
  wall.sprite_index = spr::s_chest_0;  // a plain box of a wall
  wall.image_yscale = 4;
  const plat::Box eb = g.rt.collision->bbox(e), wb0 = g.rt.collision->bbox(wall);
  wall.x += eb.left - wb0.right;
  wall.y += (eb.top + eb.bottom) / 2 - (wb0.top + wb0.bottom) / 2;
  g.rt.collision->moved(wall);
  ASSERT_FALSE(g.rt.collision->meeting(e, e.x, e.y, obj::o_wall));
  hole_at(hx, hy);
  const double x0 = e.x, y0 = e.y;
  for (int f = 0; f < 90; ++f) {
    battle.frames(1);
    ASSERT_FALSE(g.rt.collision->meeting(e, e.x, e.y, obj::o_wall)) << "frame " << f;
  }
  EXPECT_DOUBLE_EQ(e.x, x0);
  EXPECT_LT(e.y, y0 - 5) << "slid up along the wall toward the centre's row";
}

TEST_F(BlackHoles, ShotsInsideTheDiscAreSwallowedAndTheOthersDrawnIn) {
  // The hole lies between the shot and the character it flies at: its pull adds to the flight.
  const double hx = battle.hero().x + 60, hy = battle.hero().y;
  BlackHole& h = hole_at(hx, hy);
  auto& inside = g.rt.create<o_dmg_area_enemy>(hx + 10, hy, 0);
  auto& outside = g.rt.create<o_dmg_area_enemy>(hx + 28, hy, 0);
  inside._type = outside._type = "fire";
  const plat::InstanceId in_id = inside.id, out_id = outside.id;
  battle.frames(1);
  EXPECT_FALSE(g.rt.exists(in_id));
  ASSERT_TRUE(g.rt.exists(out_id));
  const double flight = 80.0 / 30, pull = 3.5 * (1 - 28.0 / 32);
  EXPECT_NEAR(hx + 28 - outside.x, flight + pull, 0.02) << "drawn toward the centre";
  // Late in the hole's life the disc is small: a shot circles in the pull before it vanishes.
  h._alarm[kLifeTimer] = 375 * 0.05;
  auto& late = g.rt.create<o_dmg_area_enemy>(hx + 4, hy, 0);
  late._type = "fire";
  const plat::InstanceId late_id = late.id;
  battle.frames(1);
  EXPECT_TRUE(g.rt.exists(late_id)) << "outside a disc of 0.8 px";
}

TEST_F(BlackHoles, WhileTheWorldStandsNothingIsPulledAndTheCoreWaitsForItsTick) {
  const double hx = battle.hero().x + 100, hy = battle.hero().y;
  o_enemy& at_core = battle.target(hx, hy);
  o_enemy& pulled = battle.target(hx + 20, hy + 8);
  BlackHole& h = hole_at(hx, hy);
  auto& shot = g.rt.create<o_dmg_area_enemy>(hx, hy - 28, 0);
  shot._type = "fire";
  battle.frames(2);
  const double hp = at_core._hp, x = pulled.x, y = pulled.y, life = h._alarm[kLifeTimer];
  const double sx = shot.x, sy = shot.y;
  battle.freeze(true);
  battle.frames(60);
  EXPECT_DOUBLE_EQ(at_core._hp, hp);
  EXPECT_DOUBLE_EQ(pulled.x, x);
  EXPECT_DOUBLE_EQ(pulled.y, y);
  EXPECT_DOUBLE_EQ(shot.x, sx);
  EXPECT_DOUBLE_EQ(shot.y, sy);
  EXPECT_DOUBLE_EQ(h._alarm[kLifeTimer], life);
  battle.freeze(false);
  battle.frames(8);
  EXPECT_LT(at_core._hp, hp) << "the tick comes once the world runs";
}

}  // namespace
