// Steering with slowness: the goal curve, the approach, the turn and the whole step on a hunter
// that chases still targets.
#include "weapons/persistent/slowness_steering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math.h"
#include "tests/weapons/battle.h"

namespace {

TEST(SlownessSteering, TheGoalFallsSteeplyWithTheHeadingError) {
  struct Case {
    double error, goal;
  };
  for (const Case c : {Case{0, 1}, Case{1, 0.69}, Case{-1, 0.69}, Case{10, 0.46}, Case{90, 0.08}, Case{180, 0},
                       Case{350, 0.46}}) {
    EXPECT_NEAR(slowness_goal(1, c.error), c.goal, 0.006) << c.error << " degrees off";
  }
}

TEST(SlownessSteering, SlownessStepsTowardItsGoalAndMayPassItByLessThanAStep) {
  struct Case {
    double slowness, goal, koef, after;
  };
  for (const Case c : {Case{0, 1, 1, 1.0 / 30}, Case{0.5, 0, 0.3, 0.49}, Case{0.99, 1, 1, 0.99 + 1.0 / 30},
                       Case{0.4, 0.4, 1, 0.4}}) {
    EXPECT_NEAR(slowness_approach(c.slowness, c.goal, c.koef), c.after, 1e-12) << c.slowness << " -> " << c.goal;
  }
}

TEST(SlownessSteering, TurnsTheShorterWayAndHoldsNearTheBearing) {
  struct Case {
    SteerTurn kind;
    double direction, bearing, step, after;
  };
  const Case cases[] = {
      {SteerTurn::standard, 10, 0, 5, 5},      // clockwise toward a bearing on its right
      {SteerTurn::standard, 350, 0, 5, 355},   // counterclockwise across the seam
      {SteerTurn::standard, 1, 0, 5, 1},       // within about twice the step: holds
      {SteerTurn::standard, 90, 0, 0, 90},     // a stopped world: no step, no turn
      {SteerTurn::dead_zone, 2, 0, 5, 2},      // inside its dead zone
      {SteerTurn::dead_zone, 3, 0, 5, 358},    // just outside: the whole step, overshooting
      {SteerTurn::dead_zone, 200, 180, 5, 195},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(steer_turn(c.kind, c.direction, c.bearing, c.step), c.after, 1e-9)
        << c.direction << " toward " << c.bearing;
  }
}

struct Hunter : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  plat::Instance self;  // steered by hand: the test moves it as the runtime would
  SlownessSteering s;
  HitList hits;

  void step(double ratio = 1) {
    steer_with_slowness(g, self, s, ratio, SteerTurn::standard, hits);
    self.x += plat::lengthdir_x(self.speed, self.direction);
    self.y += plat::lengthdir_y(self.speed, self.direction);
  }
};

TEST_F(Hunter, AHunterOnItsBearingReachesTopSpeedInOneSecondWithoutTurning) {
  o_enemy& prey = battle.target(400, 0);
  steering_start(g, self, s);
  ASSERT_EQ(s._aim, prey.id);  // the only enemy
  for (int f = 0; f < 31; ++f) step(1.5);
  EXPECT_NEAR(s._slowness, 1, 1.0 / 30);
  EXPECT_NEAR(self.speed, 4 * s._slowness * 1.5, 1e-9);
  EXPECT_NEAR(self.direction, 0, 1e-9);
  EXPECT_NEAR(self.y, 0, 1e-9);
}

TEST_F(Hunter, AVanishedAimIsReplacedInTheSameStepAndEmptiesTheHitList) {
  o_enemy& first = battle.target(-300, 200);
  steering_start(g, self, s);
  ASSERT_EQ(s._aim, first.id);
  hits = {first.id};
  step();
  EXPECT_EQ(hits.size(), 1u) << "a live aim keeps the hit list";
  EXPECT_EQ(s._slowness_new_koef, 1);
  EXPECT_EQ(s._direction_delta, 540);

  o_enemy& next = battle.target(20, 10);
  g.rt.remove(first);
  step(7);
  EXPECT_EQ(s._aim, next.id);
  EXPECT_TRUE(hits.empty());
  EXPECT_GE(s._slowness_new_koef, 0.1);
  EXPECT_LT(s._slowness_new_koef, 1);
  // With a cooldown ratio above 6 the turn rate lies between 540 and 90 x R.
  EXPECT_GE(s._direction_delta, 540);
  EXPECT_LE(s._direction_delta, 630);

  g.rt.remove(next);
  s._slowness_new_koef = 0.5;
  step();
  EXPECT_EQ(s._aim, plat::noone) << "no enemy: it seeks";
  EXPECT_EQ(s._aim_x, battle.hero().x);
  EXPECT_EQ(s._slowness_new_koef, 0.5) << "no enemy found: nothing redrawn";
}

TEST_F(Hunter, WhileTheWorldStandsItNeitherMovesNorTurnsButItsSlownessStillFollows) {
  battle.target(0, -300);  // due north, off the heading
  steering_start(g, self, s);
  s._slowness = 0.5;
  g.game_speed = 0;
  for (int f = 0; f < 3; ++f) step();
  EXPECT_EQ(self.speed, 0);
  EXPECT_EQ(self.direction, 0);
  EXPECT_EQ(self.x, 0);
  EXPECT_LT(s._slowness, 0.5);  // the goal 90 degrees off is 0.08
  EXPECT_NEAR(s._direction, 90, 1e-9);
}

}  // namespace
