// The beams in a quiet battle: a whip's lashes, each starting at the nearest enemy's bearing,
// the whips' turn rule, the sets by count, the Light ray's sweep and hits, and what a pause holds.
#include "weapons/persistent/beams.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"

namespace {

// Enough hp to outlast the tests; damage is read back as kHp minus the enemy's remaining hp.
constexpr double kHp = 1e9;

struct Beams : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  // For tests that leave the firing to the game's own loop: the row is marked owned and the
  // instances appear as frames run, with no call to fire().
  void own(int row, int count) {
    weapon_entry& w = battle.row(row);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period = w.period_base = 3;
    w.period_min = 1.5;
  }
};

TEST(WhipTurn, TurnsOneStepAlongTheShorterArcOnceFurtherThanAStep) {
  struct Case {
    double angle, bearing, expected;
  };
  const Case cases[] = {
      {10, 50, 11},    {50, 10, 49},  {10, 10.5, 10},  // within a step: held
      {350, 10, 351},  // the plain difference is 340: the shorter way is up, past 360
      {10, 350, 9},    {0, 180, 1},   {180, 0, 179},   // a half-turn apart: toward the bearing's value
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(whip_turn(c.angle, c.bearing, 1), c.expected) << c.angle << " " << c.bearing;
}

TEST_F(Beams, EachLashStartsAtTheNearestEnemysBearingAndLastsOneHundredEightyDegreesOfPhase) {
  struct Case {
    int row;
    int frames;  // per lash at a lash factor of 1
  };
  const Case cases[] = {{14, 30}, {92, 20}};
  // Up and to the right by equal amounts, so the bearing is 45 degrees: y grows downward.
  const o_enemy& e = battle.target(battle.hero().x + 60, battle.hero().y - 60, kHp);
  const double bearing = plat::point_direction(battle.hero().x, battle.hero().y, e.x, e.y);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    auto& whip = static_cast<Beam&>(battle.fire(c.row));
    battle.frames(1);
    int starts = 0, last = -1;
    for (int f = 1; f <= 100; ++f) {
      // Set again before each frame, so that every step runs at the lash factor the expected frame
      // counts assume.
      whip._scale_delta = 1;
      const double phase = whip._scale;
      battle.frames(1);
      // The phase only falls when it wraps. The first wrap seen just sets last, as that lash began
      // before the loop; later ones are measured from wrap to wrap.
      if (whip._scale < phase) {  // a new lash
        EXPECT_NEAR(whip.image_angle, bearing, 1e-9);
        if (last >= 0) { EXPECT_EQ(f - last, c.frames); }
        last = f;
        ++starts;
      }
    }
    EXPECT_GE(starts, 3);
    // One step is 180 / 30 = 6 degrees for row 14 and 9 for row 92. A phase of 60 after a row 14
    // step means the length came from 54, about 0.81.
    EXPECT_NEAR(whip.image_xscale, std::abs(plat::dsin(whip._scale - 180.0 / c.frames)), 1e-9)
        << "its length follows the phase of the step's start";
    g.rt.remove(whip);
  }
}

TEST_F(Beams, TheKrampusHornKeepsThriceTheCountAndTheRaysSweepOppositeWays) {
  battle.target(battle.hero().x + 80, battle.hero().y, kHp);
  own(92, 2);
  own(14, 2);
  own(63, 2);
  battle.frames(150);
  EXPECT_EQ(battle.live<o_dmg_area_92>().size(), 6u);
  EXPECT_EQ(battle.live<o_dmg_area_14>().size(), 2u);
  const auto rays = battle.live<o_dmg_area_63>();
  ASSERT_EQ(rays.size(), 2u);
  EXPECT_EQ(rays[0]->image_xscale_delta, -1) << "the first clockwise";
  EXPECT_EQ(rays[1]->image_xscale_delta, 1);
  for (o_dmg_area_63* r : rays) {
    // Read inside the loop because each pass runs a frame that turns both rays.
    const double a = r->image_angle;
    battle.frames(1);
    const double turned = r->image_angle - a;
    EXPECT_EQ(turned > 0, r->image_xscale_delta > 0);
    // 18 degrees a second at 30 frames a second is 0.6 a frame, times the ray's own factor.
    EXPECT_NEAR(std::abs(turned), 18.0 / 30 * r->_angle_delta, 1e-9);
    EXPECT_NEAR(std::hypot(r->x - battle.hero().x, r->y - battle.hero().y), 8, 1e-9) << "its base beside the hero";
  }
}

TEST_F(Beams, ARayCoveringAnEnemyHitsItOncePerHitListPeriod) {
  auto& ray = static_cast<Beam&>(battle.fire(63));
  battle.frames(1);
  ray._angle_delta = 0;  // held on the enemy
  // Placed 40 px out along the ray, from the position and angle it has after its first frame.
  o_enemy& e = battle.target(ray.x + 40 * plat::dcos(ray.image_angle), ray.y - 40 * plat::dsin(ray.image_angle), kHp);
  battle.frames(60);
  const double per_hit = 150 * battle.row(63).damage * g._dmg_up * g._dmg_up;
  // The slack of one hit allows for where the first falls within a period.
  EXPECT_NEAR((kHp - e._hp) / per_hit, 8, 1) << "2 s at 0.25 s a period";
}

TEST_F(Beams, InAPauseTheWhipTurnsOnWhileItsPhaseAndTheRaysSweepStand) {
  battle.target(battle.hero().x, battle.hero().y - 80, kHp);  // at 90 degrees
  auto& whip = static_cast<Beam&>(battle.fire(14));
  auto& ray = static_cast<Beam&>(battle.fire(63));
  battle.frames(2);
  battle.freeze(true);
  // Turned 90 degrees away from the enemy. Ten frames at 0.75 degrees cover 7.5 at a factor of 1,
  // so the whip is still turning when checked.
  whip.image_angle = 0;
  const double phase = whip._scale, sweep = ray.image_angle;
  battle.frames(10);
  EXPECT_EQ(whip._scale, phase);
  EXPECT_EQ(ray.image_angle, sweep);
  EXPECT_NEAR(whip.image_angle, 10 * 22.5 / 30 * whip._angle_delta, 1e-9) << "turning toward the enemy";
}

}  // namespace
