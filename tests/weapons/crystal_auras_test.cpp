// The crystal-ball auras in a quiet battle: damage grows with the weapon count, each enemy
// inside is hit once per hit-list period, the Dazzling ball's radius pulses twice a turn, and in
// a pause the auras follow the character and hit while their timers and phase stand.
#include "weapons/persistent/crystal_auras.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"

namespace {

struct Auras : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // The character owns the row at the count; `firings` firings a second apart.
  template <class T>
  std::vector<T*> own(int row, int count, int firings) {
    weapon_entry& w = battle.row(row);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period = w.period_base = 1;
    w.period_min = 0.5;
    battle.frames(30 * (firings - 1) + 1);
    w.run_state = kWeaponAvailable;
    return battle.live<T>();
  }
  double lost(const o_enemy& e) { return 1e9 - e._hp; }
};

// Four firings at weapon count 2: how many balls, and the damage of each per hit over the row's.
template <class T>
void expect_balls(Auras& t, int row, std::size_t instances, double per_hit) {
  const auto balls = t.own<T>(row, 2, 4);
  EXPECT_EQ(balls.size(), instances) << "row " << row;
  for (T* b : balls) EXPECT_NEAR(b->_dmg, per_hit * t.battle.row(row).damage, 1e-9) << "row " << row;
}

TEST_F(Auras, DamageGrowsWithTheCountAndEachFiringAddsAtMostOneBall) {
  expect_balls<o_dmg_area_24>(*this, 24, 1, 2 * 90);  // one Hot ball, whatever the count
  expect_balls<o_dmg_area_25>(*this, 25, 2, 2 * 60);
  expect_balls<o_dmg_area_26>(*this, 26, 2, 2 * 125);
  expect_balls<o_dmg_area_67>(*this, 67, 2, 110);  // no factor n
}

TEST_F(Auras, AnEnemyInsideIsHitOncePerPeriodAndAgainOnReentryIntoAnEmptyDisc) {
  auto& cold = *own<o_dmg_area_25>(25, 1, 1).at(0);
  battle.row(25).period = 0.5;  // R = 2 after the first period: 15 frames, then 7.5 (every 7)
  o_enemy& e = battle.target(cold.x + 10, cold.y);
  const double hit = 60 * battle.row(25).damage;
  struct Mark {
    int frame;
    double hits;
  };
  int f = 0;
  for (const Mark m : {Mark{1, 1}, Mark{14, 1}, Mark{15, 2}, Mark{21, 2}, Mark{22, 3}}) {
    battle.frames(m.frame - f);
    f = m.frame;
    EXPECT_NEAR(lost(e) / hit, m.hits, 1e-9) << "frame " << m.frame;
  }
  e.x += 100;  // out: the empty disc empties the list, and back in it is hit at once
  g.rt.collision->moved(e);
  battle.frames(1);
  e.x -= 100;
  g.rt.collision->moved(e);
  battle.frames(1);
  EXPECT_NEAR(lost(e) / hit, 4, 1e-9);
}

TEST_F(Auras, TheDazzlingRadiusPulsesTwiceATurnAndItsDiscCoversWhatItsSizeCovers) {
  auto& ball = *own<o_dmg_area_67>(67, 1, 1).at(0);
  struct Case {
    double phase, radius;
  };
  for (const Case c : {Case{0, 0}, Case{30, 12}, Case{90, 24}, Case{180, 0}, Case{270, -24}}) {
    ball._xscale = c.phase;
    EXPECT_NEAR(ball.radius(g), c.radius, 1e-9) << c.phase;
  }
  // A whole turn at pace 1 takes 11.25 s.
  ball._xscale = 0;
  ball._xscale_delta = 1;
  battle.frames(30);
  EXPECT_NEAR(ball._xscale, 32, 1e-9);
  // At phase 270 an enemy 20 px away is inside the disc of radius |-24|.
  ball._xscale = 270;
  ball._list_enemy_done.clear();
  o_enemy& e = battle.target(ball.x - 20, ball.y);
  battle.frames(1);
  EXPECT_GT(lost(e), 0);
  EXPECT_NEAR(ball.image_xscale, -2, 1e-9) << "the light hole reads 64 x |q|";
}

TEST_F(Auras, InAPauseAurasFollowTheCharacterAndHitWhileTimersAndPhaseStand) {
  auto& dark = *own<o_dmg_area_26>(26, 1, 1).at(0);
  auto& dazzle = *own<o_dmg_area_67>(67, 1, 1).at(0);
  battle.frames(20);
  battle.freeze(true);
  const double timer = dark._alarm[0], phase = dazzle._xscale;
  battle.hero().x += 50;
  o_enemy& e = battle.target(battle.hero().x + 5, battle.hero().y);
  battle.frames(1);
  const double first = lost(e);
  battle.frames(19);
  EXPECT_EQ(dark._alarm[0], timer);
  EXPECT_EQ(dazzle._xscale, phase);
  EXPECT_EQ(dark.x, battle.hero().x);
  EXPECT_EQ(dazzle.x, battle.hero().x);
  EXPECT_GE(first, 125 * battle.row(26).damage);
  EXPECT_EQ(lost(e), first) << "hit once, then held by the hit lists";
}

}  // namespace
