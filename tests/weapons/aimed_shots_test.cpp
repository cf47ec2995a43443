// The aimed and thrown shots: where they fly with and without enemies, when they end, how the
// dagger's copies spread, what spins and turns, what they hit, and what stands while frozen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/particles.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/aimed_shots.h"

namespace {

struct AimedShots : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
};

constexpr int kShots[] = {10, 44, 27, 61, 87};

bool thrown_along_facing(int row) { return row == 27 || row == 61; }

TEST_F(AimedShots, WithNoEnemyThrownShotsFollowTheFacingAndAimedOnesFlyAnywhere) {
  for (double facing : {0.0, 123.0}) {  // 0: a player who never steered
    battle.hero().direction = facing;
    for (int row : kShots) {
      SCOPED_TRACE(row);
      double lo = 360, hi = 0;
      for (int k = 0; k < 24; ++k) {
        const double d = battle.fire(row).direction;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
      }
      if (thrown_along_facing(row)) {
        EXPECT_DOUBLE_EQ(lo, facing);
        EXPECT_DOUBLE_EQ(hi, facing);
      } else {
        EXPECT_GT(hi - lo, 180);  // 24 uniform directions spread over more than half a turn
      }
    }
  }
}

TEST_F(AimedShots, ArrowsEndPastTheViewOrAfterTheirLifeAndTheTorchOnlyAfterItsLife) {
  struct Case {
    int row;
    bool walk_along;  // the character walks with the shot, so the view keeps it in sight
    int frames;       // frames it lives
    double distance;  // px from where it started when it ends (0: not checked)
  };
  const plat::View& v = g.rt.canvas->view;
  const double to_edge = v.x + v.w + 64 - battle.hero().x;  // px from the character to where arrows end
  const int arrow_frames = static_cast<int>(std::ceil(to_edge / (160.0 / 30)));
  const Case cases[] = {
      {10, false, arrow_frames, 0}, {10, true, 90, 480}, {44, false, arrow_frames, 0}, {87, false, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    battle.clear(obj::o_enemy);
    battle.target(battle.hero().x + 5000, battle.hero().y);
    WeaponObject& shot = battle.fire(c.row);
    const plat::InstanceId id = shot.id;
    const double x0 = shot.x, y0 = shot.y;
    double last_x = x0, last_y = y0;
    int alive = 0;
    while (g.rt.exists(id) && alive < 200) {
      last_x = shot.x;
      last_y = shot.y;
      if (c.walk_along) battle.hero().x += 160.0 / 30;
      battle.frames(1);
      ++alive;
    }
    EXPECT_NEAR(alive, c.frames, 1);
    if (c.distance > 0) { EXPECT_NEAR(std::hypot(last_x - x0, last_y - y0), c.distance, 6); }
    if (c.row != 87 && !c.walk_along) { EXPECT_LT(alive, 90); }
  }
}

TEST_F(AimedShots, DaggerAndStakeCopiesStartWithinEightTimesTheirScaleOfThePlayer) {
  struct Case {
    int row;
    double size;
    double bound;  // 8 x s on each axis
  };
  const Case cases[] = {{27, 1, 10}, {27, 2, 20}, {61, 1, 8}, {61, 1.5, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    g.buff[buff_scale] = c.size;
    g.buff[buff_count] = 11;
    double widest = 0;
    for (const test::Made& m : battle.chain_of_one_firing(c.row, 12 * 15)) {
      EXPECT_LE(std::abs(m.x - battle.hero().x), c.bound);
      EXPECT_LE(std::abs(m.y - battle.hero().y), c.bound);
      widest = std::max({widest, std::abs(m.x - battle.hero().x), std::abs(m.y - battle.hero().y)});
    }
    EXPECT_GT(widest, c.bound / 2);  // twelve copies: some lie well away from the middle
  }
}

TEST_F(AimedShots, TheShurikenSpinsAndTheTorchTurnsWhileTheOthersFlyStraight) {
  struct Case {
    int row;
    double spin_per_s;  // of the drawn angle
    bool turns;         // its flight, at a steady rate within 55 degrees a second either way
  };
  const Case cases[] = {{10, 0, false}, {44, 360, false}, {61, 0, false}, {87, 0, true}};
  battle.target(battle.hero().x + 3000, battle.hero().y);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    WeaponObject& shot = battle.fire(c.row);
    const double angle = shot.image_angle, dir = shot.direction;
    battle.frames(15);
    EXPECT_NEAR(shot.image_angle - angle, c.spin_per_s / 2, 1e-6);
    if (c.turns) {
      const double rate = static_cast<AimedShot&>(shot)._dir_delta;
      EXPECT_LE(std::abs(rate), 55);
      EXPECT_NEAR(shot.direction - dir, rate / 2, 1e-6);
    } else {
      EXPECT_DOUBLE_EQ(shot.direction, dir);
    }
  }
}

TEST_F(AimedShots, EveryShotPiercesHittingEachEnemyInItsWayOnce) {
  battle.hero().direction = 0;
  for (int row : kShots) {
    SCOPED_TRACE(row);
    battle.clear(obj::o_enemy);
    o_enemy& near = battle.target(battle.hero().x + 24, battle.hero().y);
    o_enemy& far = battle.target(battle.hero().x + 48, battle.hero().y);
    WeaponObject& shot = battle.fire(row);
    static_cast<AimedShot&>(shot)._dir_delta = 0;  // the Torch flies straight here
    const double dmg = shot._dmg;
    battle.frames(40);
    EXPECT_DOUBLE_EQ(near._hp_max - near._hp, dmg);
    EXPECT_DOUBLE_EQ(far._hp_max - far._hp, dmg);
  }
}

TEST_F(AimedShots, WhileFrozenTheyStandStillAndOnlyTheTorchsFireKeepsComing) {
  battle.target(battle.hero().x + 3000, battle.hero().y);
  plat::Particles& parts = *g.rt.particles;
  for (int row : kShots) {
    SCOPED_TRACE(row);
    WeaponObject& shot = battle.fire(row);
    battle.frames(2);
    battle.freeze(true);
    battle.frames(1);
    const double x = shot.x, y = shot.y, angle = shot.image_angle, dir = shot.direction;
    const double life = shot._alarm[kLifeTimer];
    battle.frames(20);
    EXPECT_DOUBLE_EQ(shot.x, x);
    EXPECT_DOUBLE_EQ(shot.y, y);
    EXPECT_DOUBLE_EQ(shot.image_angle, angle);
    EXPECT_DOUBLE_EQ(shot.direction, dir);
    EXPECT_DOUBLE_EQ(shot._alarm[kLifeTimer], life);
    EXPECT_EQ(parts.count(g._ps[kParticlesAbove]) > 0, row == 87);  // the Torch comes last
    battle.freeze(false);
    battle.clear(shot.object_index);
  }
}

}  // namespace
