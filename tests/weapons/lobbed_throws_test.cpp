// The lobbed throws: the random arc, gravity and spin of each row, the flight and the hits that
// go on while the world stands, one hit per contact, and the Sack of gold hitting after the motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/weapons/battle.h"
#include "weapons/fired/lobbed_throws.h"

namespace {

struct LobbedThrows : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // Calls f(row, made throw) for every row of the family, each fired once.
  void each_row(const std::function<void(int, LobbedThrow&)>& f) {
    f(1, battle.fire<o_dmg_area_1>(1));
    f(98, battle.fire<o_dmg_area_98>(98));
    f(33, battle.fire<o_dmg_area_33>(33));
    f(30, battle.fire<o_dmg_area_30>(30));
    f(64, battle.fire<o_dmg_area_64>(64));
  }
};

TEST_F(LobbedThrows, EachRowThrowsUpWithinItsRangesAndFallsUnderGravity) {
  struct Speeds {
    int row;
    double h, v_lo, v_hi;  // px/s: |h| up to h, v in [v_lo, v_hi)
    double k;
  };
  const Speeds rows[] = {{1, 120, -320, -200, 1},
                         {98, 120, -320, 0, 1},
                         {33, 120, -320, -200, 0.75},
                         {30, 120, -320, -200, 1},
                         {64, 110, -320, -100, 1}};
  for (int round = 0; round < 20; ++round)
    each_row([&](int row, LobbedThrow& t) {
      const Speeds& c = *std::find_if(std::begin(rows), std::end(rows), [&](const Speeds& s) { return s.row == row; });
      EXPECT_LE(std::abs(t.hspeed()) * 30, c.h) << row;
      EXPECT_GE(t.vspeed() * 30, c.v_lo) << row;
      EXPECT_LT(t.vspeed() * 30, c.v_hi) << row;
      EXPECT_DOUBLE_EQ(t.image_xscale, c.k * battle.row(row).scale) << row;
      const double sense = t.hspeed() > 0 ? 1 : t.hspeed() < 0 ? -1 : 0;
      EXPECT_DOUBLE_EQ(t.image_angle, 12 * sense) << row;
    });
  battle.clear(obj::o_dmg_area_1);
  battle.clear(obj::o_dmg_area_98);
  battle.clear(obj::o_dmg_area_33);
  battle.clear(obj::o_dmg_area_30);
  battle.clear(obj::o_dmg_area_64);

  // Over 20 frames a throw falls as v0 t + g t (t + 1) / 2 with g = 1/3 px a frame squared (the
  // sack, gaining its speed after each move, as v0 t + g t (t - 1) / 2), its sideways speed never
  // changes, and it turns 12 degrees a frame the way it flies.
  each_row([&](int row, LobbedThrow& t) {
    const double x0 = t.x, y0 = t.y, h = t.hspeed(), v = t.vspeed(), a0 = t.image_angle;
    const plat::InstanceId id = t.id;
    battle.frames(20);
    ASSERT_TRUE(g.rt.exists(id));
    const double fall = 20 * v + (1.0 / 3) * 20 * (row == 64 ? 19 : 21) / 2;
    EXPECT_NEAR(t.x - x0, 20 * h, 1e-6) << row;
    EXPECT_NEAR(t.y - y0, fall, 1e-6) << row;
    EXPECT_NEAR(t.image_angle - a0, 20 * (h > 0 ? 12 : -12), 1e-9) << row;
  });
}

TEST_F(LobbedThrows, AThrowStraightUpRisesAndFallsWithoutTurning) {
  auto& ax = battle.fire<o_dmg_area_1>(1);
  ax.motion_set(0, 0);  // as a Beer drawn at 0: it falls at once
  ax.image_angle = 0;
  const double x0 = ax.x, y0 = ax.y;
  battle.frames(9);
  EXPECT_DOUBLE_EQ(ax.x, x0);
  EXPECT_DOUBLE_EQ(ax.image_angle, 0);
  EXPECT_NEAR(ax.y - y0, 15, 1e-9);  // 1/3 x (1 + 2 + ... + 9)
}

// What goes on while a window stands the world still: for every row the throw flies, falls
// faster and turns; its timers wait, so it keeps its life and makes no copy until the world runs.
TEST_F(LobbedThrows, TheFlightGoesOnWhileTheWorldStandsAndTheTimersWait) {
  std::vector<plat::InstanceId> ids;
  each_row([&](int row, LobbedThrow& t) {
    battle.row(row).count = 2;
    t._count_max = 2;
    ids.push_back(t.id);
  });
  battle.frames(3);
  battle.freeze(true);
  struct Before {
    plat::InstanceId id;
    double x, y, v, angle, life;
  };
  std::vector<Before> before;
  for (plat::InstanceId id : ids) {
    auto& t = *static_cast<LobbedThrow*>(g.rt.find(id));
    before.push_back({t.id, t.x, t.y, t.vspeed(), t.image_angle, t._alarm[kLifeTimer]});
  }
  ASSERT_EQ(before.size(), 5u);
  battle.frames(60);  // long past the chain delay
  for (const Before& b : before) {
    auto* t = static_cast<LobbedThrow*>(g.rt.find(b.id));
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->y - b.y, 60 * b.v) << t->object_index;  // falling ever faster
    EXPECT_NEAR(t->vspeed() - b.v, 60.0 / 3, 1e-9) << t->object_index;
    if (t->hspeed() != 0) { EXPECT_NE(t->image_angle, b.angle) << t->object_index; }
    EXPECT_DOUBLE_EQ(t->_alarm[kLifeTimer], b.life) << t->object_index;
    EXPECT_EQ(g.rt.count(t->object_index), 1) << "no copy while the world stands";
  }
  battle.freeze(false);
  battle.frames(15);
  for (const Before& b : before) EXPECT_EQ(g.rt.count(g.rt.find(b.id)->object_index), 2);
}

TEST_F(LobbedThrows, ThrowsHitOncePerContactAndTheSackHitsAfterTheMotion) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& e = battle.target(px, py + 40);
  const double hp = e._hp;

  // Dropped straight onto the enemy: one hit for the whole contact, even while the world stands.
  // Lifted off it for a frame and dropped back: a second.
  auto& ax = battle.fire<o_dmg_area_1>(1);
  ax.motion_set(0, 0);
  ax.x = e.x, ax.y = e.y;
  battle.freeze(true);
  battle.frames(3);
  const double hit = ax._dmg;
  EXPECT_DOUBLE_EQ(e._hp, hp - hit);
  battle.freeze(false);
  ax.y = e.y - 200;
  battle.frames(1);
  ax.y = e.y;
  ax.motion_set(0, 0);
  battle.frames(1);
  EXPECT_DOUBLE_EQ(e._hp, hp - 2 * hit);
  ax.instance_destroy();
  battle.frames(1);

  // Two throws rise onto the enemy in the frame's motion: the ax tests before it moves
  // and misses this frame; the sack tests after and hits in the same frame.
  const double arrive = 30;
  auto& ax2 = battle.fire<o_dmg_area_1>(1);
  auto& sack = battle.fire<o_dmg_area_64>(64);
  for (LobbedThrow* t : {static_cast<LobbedThrow*>(&ax2), static_cast<LobbedThrow*>(&sack)}) {
    t->motion_set(90, arrive + 1.0 / 3);  // after the step's gravity: one move of `arrive` upward
    t->x = e.x;
    t->y = e.y + arrive;
  }
  const double hp_ax = e._hp;
  battle.frames(1);
  EXPECT_DOUBLE_EQ(e._hp, hp_ax - sack._dmg) << "only the sack hit in the frame of its arrival";
  battle.frames(1);
  EXPECT_DOUBLE_EQ(e._hp, hp_ax - sack._dmg - ax2._dmg) << "the ax hits a frame later";
}

}  // namespace
