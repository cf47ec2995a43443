// The chasers with drawn bodies in a quiet battle: the worm samples its path in every running
// step and none while the world stands, hits only with its head and lets enemy shots by; the
// Observer grows its tentacles one point a running step, shows no piece before its second step
// and four per strand from its fifth, fanned 72 degrees apart and shortened by the cooldown ratio.
#include "weapons/persistent/drawn_chasers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"

namespace {

struct DrawnChasers : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  template <class T>
  T& one(int row) {
    return battle.fire<T>(row);
  }
};

TEST_F(DrawnChasers, TheWormSamplesEveryRunningStepAndNoneWhileTheWorldStands) {
  battle.target(300, 0);
  auto& worm = one<o_dmg_area_34>(34);
  const BodyPoint start{worm.x, worm.y};
  for (const auto& p : worm._body) EXPECT_EQ(p.x, start.x);
  battle.frames(10);
  // samples 0 and 1 hold the last step's position, sample i + 1 the one i running steps before
  EXPECT_EQ(worm._body[0].x, worm._body[1].x);
  EXPECT_NE(worm._body[1].x, worm._body[10].x) << "ten running steps of its path";
  EXPECT_EQ(worm._body[12].x, start.x) << "not yet reached";
  const auto body = worm._body;
  battle.freeze(true);
  battle.frames(5);
  for (std::size_t i = 0; i < body.size(); ++i) EXPECT_EQ(worm._body[i].x, body[i].x) << i;
  EXPECT_EQ(worm.image_angle, worm.direction);
  // piece 2 lies at sample 2, off the line, yet faces the head from sample 1, straight behind it
  worm._body[1] = {worm.x - 10, worm.y};
  worm._body[2] = {worm.x - 10, worm.y - 10};
  EXPECT_NEAR(worm.piece_angle(2), 0, 1e-9);
}

TEST_F(DrawnChasers, OnlyTheWormsHeadHitsAndItLetsShotsBy) {
  o_enemy& under_body = battle.target(battle.hero().x, battle.hero().y + 200);
  auto& worm = one<o_dmg_area_34>(34);
  worm._aim = under_body.id;
  worm._speed_base_max = 0;
  worm._body.fill({under_body.x, under_body.y});
  battle.freeze(true);
  battle.frames(3);
  EXPECT_EQ(under_body._hp, 1e9);
  EXPECT_FALSE(DrawnChaser::facts(obj::o_dmg_area_34).shots == Shots::blocked);
  EXPECT_TRUE(DrawnChaser::facts(obj::o_dmg_area_96).shots == Shots::blocked);
}

TEST_F(DrawnChasers, TheObserversTentaclesGrowOnePointARunningStepFannedAndShortenedByTheCooldownRatio) {
  auto& eye = one<o_dmg_area_96>(96);
  eye._speed_base_max = 0;  // standing still it shows five spokes
  struct Mark {
    int step, points;
  };
  int f = 0;
  for (const Mark m : {Mark{1, 2}, Mark{2, 3}, Mark{4, 5}, Mark{5, 6}, Mark{9, 6}}) {
    for (; f < m.step; ++f) battle.frames(1);
    EXPECT_EQ(eye._points, m.points) << "step " << m.step;
  }
  const double s = weapon_size(g, 96);
  for (int j = 0; j < DrawnChaser::kTentacles; ++j) {
    const auto& t = eye._tentacles[static_cast<std::size_t>(j)];
    EXPECT_NEAR(plat::point_distance(t[0].x, t[0].y, t[1].x, t[1].y), 3 * s * (1 - 1.0 / 6), 1e-9);
    EXPECT_NEAR(plat::point_direction(t[0].x, t[0].y, t[1].x, t[1].y), 72.0 * j, 1e-6) << j;
  }
  battle.freeze(true);
  battle.frames(3);
  EXPECT_EQ(eye._points, 6) << "still while the world stands";
  battle.freeze(false);
  battle.row(96).period = battle.row(96).period_base / 2;  // R = 2
  battle.frames(1);
  const auto& t = eye._tentacles[0];
  EXPECT_NEAR(plat::point_distance(t[0].x, t[0].y, t[1].x, t[1].y), 3 * s * (1 - 1.0 / 6) / 2, 1e-9);
}

}  // namespace
