// The drifting orbiters in a quiet battle: each set fills to its cap with alternating turns and
// mirrors and orbits at its row's rate, the scythe pointing along its path, upgrades reach live
// orbiters, the radius drifts 0.1 px a frame, on through a pause while the orbit stands, the
// Morgenshtern's chain grows with its radius, and the Ice manuscript slows.
#include "weapons/persistent/orbiters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"

namespace {

struct Orbiters : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // The character owns the row from now on, fired every `period` seconds by its own loop.
  void own(int row, double period) {
    weapon_entry& w = battle.row(row);
    w.run_state = kWeaponOwned;
    w.period = w.period_base = period;
    w.period_min = period / 2;
  }
  template <class T>
  std::vector<T*> fill(int row, int count, int frames = 300) {
    battle.row(row).count = count;
    own(row, 3);
    battle.frames(frames);
    return battle.live<T>();
  }
};

// Per row: the cap at count 2, the signs of (x scale, y scale) for the sign -1 and +1, the base
// orbit rate (degrees per second at a pace of 1), and whether the sprite points along its path.
struct Mirror {
  int cap_at_2;
  int x_minus, y_minus, x_plus, y_plus;
  double orbit;
  bool along_path = false;
};

template <class T>
void expect_set(Orbiters& t, int row, Mirror m) {
  const auto set = t.fill<T>(row, 2);
  ASSERT_EQ(static_cast<int>(set.size()), m.cap_at_2) << "row " << row;
  for (std::size_t k = 0; k < set.size(); ++k) {
    const double d = k % 2 == 0 ? -1 : 1;  // the first, third ... turn clockwise
    EXPECT_EQ(set[k]->image_xscale_delta, d) << "row " << row << " orbiter " << k + 1;
    EXPECT_EQ(set[k]->image_xscale > 0 ? 1 : -1, d < 0 ? m.x_minus : m.x_plus) << "row " << row;
    EXPECT_EQ(set[k]->image_yscale > 0 ? 1 : -1, d < 0 ? m.y_minus : m.y_plus) << "row " << row;
  }
  // Clockwise orbiters turn the orbit angle down, counterclockwise ones up.
  for (T* o : set) EXPECT_EQ(o->orbit_angle() * o->image_xscale_delta >= 0, true) << "row " << row;
  // One more step: the orbit turns at the row's rate and the radius drifts 0.1 px toward its goal.
  std::vector<double> angle, radius;
  for (T* o : set) {
    o->_radius_new = o->_radius + 10;
    angle.push_back(o->orbit_angle());
    radius.push_back(o->_radius);
  }
  t.battle.frames(1);
  for (std::size_t k = 0; k < set.size(); ++k) {
    const T& o = *set[k];
    const double turn = m.orbit / 30 * o._angle_delta * o.image_xscale_delta;
    if (std::abs(angle[k] + turn) < 360) {  // not at the end of its orbit
      EXPECT_NEAR(o.orbit_angle() - angle[k], turn, 1e-9) << "row " << row;
    }
    EXPECT_NEAR(o._radius - radius[k], 0.1, 1e-9) << "row " << row;
    if (m.along_path) {
      EXPECT_NEAR(o.image_angle, angle[k] + 90 * o.image_xscale_delta, 1e-9) << "row " << row;
    }
  }
  t.battle.row(row).run_state = kWeaponAvailable;
}

TEST_F(Orbiters, EachSetFillsToItsCapWithAlternatingTurnsMirrorsAndRates) {
  expect_set<o_dmg_area_4>(*this, 4, {2, 1, 1, 1, -1, 180, true});  // the scythe points along its path
  expect_set<o_dmg_area_9>(*this, 9, {2, -1, -1, 1, -1, 180});
  expect_set<o_dmg_area_12>(*this, 12, {2, -1, -1, 1, -1, 180});
  expect_set<o_dmg_area_13>(*this, 13, {2, -1, -1, 1, -1, 180});
  expect_set<o_dmg_area_47>(*this, 47, {2, -1, -1, 1, -1, 90});
  expect_set<o_dmg_area_52>(*this, 52, {2, -1, -1, 1, 1, 180});   // the odd brooms turned half a turn
  expect_set<o_dmg_area_108>(*this, 108, {4, 1, 1, 1, -1, 140});  // twice the weapon count
}

TEST_F(Orbiters, TwoInOneFrameShareTheLastPlaceAndAGiftOfCountsRaisesTheCapAtOnce) {
  ASSERT_EQ(fill<o_dmg_area_4>(4, 1, 120).size(), 1u);
  battle.row(4).count = 2;  // one place free
  auto& a = g.rt.create<o_dmg_area_4>(0, 0);
  auto& b = g.rt.create<o_dmg_area_4>(0, 0);
  EXPECT_EQ(a._dest, 0);
  EXPECT_EQ(b._dest, 1);
  battle.frames(1);
  EXPECT_EQ(battle.live<o_dmg_area_4>().size(), 2u);
  g.buff[buff_count] = 5;  // an astrologer's gift of five counts
  EXPECT_EQ(g.rt.create<o_dmg_area_4>(0, 0)._dest, 0);
}

TEST_F(Orbiters, TargetRadiiScaleTheirWholeRangeWithTheSize) {
  battle.row(47).scale = 1.5;
  battle.row(4).scale = 1.5;
  for (int k = 0; k < 50; ++k) {
    auto& petals = g.rt.create<o_dmg_area_47>(0, 0);
    EXPECT_GE(petals._radius_new, 6 * 1.5);
    EXPECT_LT(petals._radius_new, 48 * 1.5);
    auto& scythe = g.rt.create<o_dmg_area_4>(0, 0);
    EXPECT_GE(scythe._radius_new, 16 * 1.5);
    EXPECT_LT(scythe._radius_new, 32 * 1.5);
    g.rt.remove(petals);
    g.rt.remove(scythe);
  }
}

TEST_F(Orbiters, UpgradesReachLiveOrbitersAtTheirNextStep) {
  struct Case {
    int row;
    double base;
    bool dmg_up_again;
  };
  auto scythes = fill<o_dmg_area_4>(4, 1, 30);
  auto stars = fill<o_dmg_area_9>(9, 1, 30);
  ASSERT_EQ(scythes.size(), 1u);
  ASSERT_EQ(stars.size(), 1u);
  g._dmg_up = 1.2;
  for (int row : {4, 9}) battle.row(row).scale = 1.4;
  g.buff[buff_damage] = 2;
  battle.frames(1);
  for (const Case c : {Case{4, 190, true}, Case{9, 400, false}}) {
    Orbiter& o = c.row == 4 ? static_cast<Orbiter&>(*scythes[0]) : *stars[0];
    // created at _dmg_up 1; the scythe multiplies by _dmg_up again at every step
    EXPECT_NEAR(o._dmg, c.base * battle.row(c.row).damage * 2 * (c.dmg_up_again ? 1.2 : 1), 1e-9) << c.row;
    EXPECT_NEAR(std::abs(o.image_xscale), 1.4, 1e-12) << c.row;
  }
}

TEST_F(Orbiters, InAPauseTheRadiusDriftsOnWhileOrbitTimersAndSpinStand) {
  auto scythes = fill<o_dmg_area_108>(108, 1, 10);  // one reaper's blade, its successor due at 0.5 s
  ASSERT_EQ(scythes.size(), 1u);
  o_dmg_area_108& o = *scythes[0];
  o._radius_new = 30;
  battle.freeze(true);
  const double angle = o.orbit_angle(), spin = o.image_angle, radius = o._radius, chain = o._alarm[kChainTimer];
  battle.frames(45);
  EXPECT_EQ(o.orbit_angle(), angle);
  EXPECT_EQ(o.image_angle, spin);
  EXPECT_EQ(o._alarm[kChainTimer], chain);
  EXPECT_NEAR(o._radius, radius + 4.5, 1e-9);  // 0.1 px a frame
  EXPECT_EQ(battle.live<o_dmg_area_108>().size(), 1u);
  battle.freeze(false);
  battle.frames(1);
  EXPECT_NEAR(o.orbit_angle() - angle, 140.0 / 30 * o._angle_delta * o.image_xscale_delta, 1e-9);
  EXPECT_NEAR(o.image_angle - spin, 400.0 / 30 * o._angle_delta * o.image_xscale_delta, 1e-9);
}

TEST_F(Orbiters, TheMorgenshternsChainHasALinkEveryFourPixelsTimesTheSize) {
  struct Case {
    double length, size;
    int links;
  };
  for (const Case c : {Case{0, 1, 0}, Case{24, 1, 6}, Case{24.5, 1, 7}, Case{24, 2, 3}, Case{30, 1.5, 5}})
    EXPECT_EQ(chain_link_count(c.length, c.size), c.links) << c.length << " at size " << c.size;
}

TEST_F(Orbiters, TheIceManuscriptSlowsForFourSecondsAndNeverShortensALongerSlow) {
  auto set = fill<o_dmg_area_13>(13, 1, 2);
  ASSERT_EQ(set.size(), 1u);
  o_dmg_area_13& ice = *set[0];
  o_enemy& fresh = battle.target(ice.x + 200, ice.y);
  o_enemy& slowed = battle.target(ice.x + 200, ice.y + 1);
  slowed._alarm[1] = 6 * 30;
  battle.freeze(true);  // the manuscript stands; the enemies are moved onto it
  for (o_enemy* e : {&fresh, &slowed}) {
    e->x = ice.x;
    e->y = ice.y;
    g.rt.collision->moved(*e);
  }
  battle.frames(1);
  EXPECT_EQ(fresh._alarm[1], 4 * 30);
  EXPECT_EQ(slowed._alarm[1], 6 * 30);
}

}  // namespace
