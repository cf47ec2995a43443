// The persistent weapons' skeleton on the Cross: the instance cap, the copy chain that fills the
// set, the parity of direction, the cooldown ratio and the refresh that reaches live instances.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/weapons/battle.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"

namespace {

struct Crosses : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  static constexpr int kRow = 35;

  // The character owns the Cross from now on, fired every `period` seconds by its own loop.
  void own(double period) {
    weapon_entry& w = battle.row(kRow);
    w.run_state = kWeaponOwned;
    w.period = w.period_base = period;
    w.period_min = period / 2;
  }
  int crosses() { return static_cast<int>(battle.live<o_dmg_area_35>().size()); }
  // Runs frames and answers the most crosses seen alive after any one frame.
  int most_over(int frames) {
    int most = 0;
    for (int f = 0; f < frames; ++f) {
      battle.frames(1);
      most = std::max(most, crosses());
    }
    return most;
  }
};

TEST_F(Crosses, TheSetFillsToTheWeaponCountAndNeverBeyond) {
  struct Case {
    int count, buff;
  };
  for (const Case c : {Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{2, 2}}) {
    for (o_dmg_area_35* x : battle.live<o_dmg_area_35>()) g.rt.remove(*x);
    battle.hero()._alarm[kRow] = 0;
    battle.row(kRow).count = c.count;
    g.buff[buff_count] = c.buff;
    own(2);  // firings every 2 s, while the chain fills the set every 0.5 s
    const int cap = c.count + c.buff;
    EXPECT_EQ(most_over(300), cap) << c.count << " + " << c.buff;
    EXPECT_EQ(crosses(), cap) << c.count << " + " << c.buff;
  }
  battle.row(kRow).run_state = kWeaponAvailable;
}

TEST_F(Crosses, ARaisedCountLetsTheNextFiringAndItsSuccessorIn) {
  own(3);
  battle.frames(60);
  ASSERT_EQ(crosses(), 1);
  battle.row(kRow).count = 2;
  g.buff[buff_count] = 1;
  battle.frames(120);
  const auto set = battle.live<o_dmg_area_35>();
  ASSERT_EQ(set.size(), 3u);
  // Odd-numbered crosses turn clockwise and are drawn mirrored, even ones the other way.
  const double signs[] = {-1, 1, -1};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(set[k]->image_xscale_delta, signs[k]) << "cross " << k + 1;
    EXPECT_EQ(std::signbit(set[k]->image_xscale), signs[k] < 0) << "cross " << k + 1;
    EXPECT_GT(set[k]->image_yscale, 0);
  }
}

TEST_F(Crosses, TwoMadeBeforeADrawBothCountAndOnlyTheFirstIsLetIn) {
  battle.row(kRow).count = 2;
  own(100);
  battle.frames(1);
  ASSERT_EQ(crosses(), 1);  // the firing; its successor is 0.5 s away
  auto& a = g.rt.create<o_dmg_area_35>(0, 0);
  auto& b = g.rt.create<o_dmg_area_35>(0, 0);
  EXPECT_EQ(a._dest, 0);
  EXPECT_EQ(b._dest, 1);
  const plat::InstanceId refused = b.id;
  battle.frames(1);
  EXPECT_FALSE(g.rt.exists(refused));
  EXPECT_EQ(crosses(), 2);
}

TEST_F(Crosses, RefusedFiringsVanishInTheFrameThatMadeThem) {
  battle.row(kRow).count = 1;
  own(0.1);  // fires every 3 frames: every firing after the first is refused
  for (int f = 0; f < 90; ++f) {
    battle.frames(1);
    ASSERT_EQ(crosses(), 1) << "frame " << f;
  }
}

TEST_F(Crosses, TheCooldownRatioSpeedsUpOnlyOrbitsDrawnAfterTheUpgrade) {
  struct Case {
    int upgrades;
    double buff_cooldown;
  };
  own(100);
  battle.frames(1);
  o_dmg_area_35& old = *battle.live<o_dmg_area_35>()[0];
  const double old_pace = old._angle_delta;
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 1}, Case{10, 1}, Case{0, 0.8}, Case{10, 0.8}}) {
    weapon_entry& w = battle.row(kRow);
    w.period = w.period_base;
    for (int k = 0; k < c.upgrades; ++k) upgrade_cooldown(w);
    g.buff[buff_cooldown] = c.buff_cooldown;
    // period falls by a tenth of (base - min) per upgrade: base 100, min 50
    const double ratio = 100 / (100 - 5.0 * c.upgrades) / c.buff_cooldown;
    EXPECT_NEAR(cooldown_ratio(g, kRow), ratio, 1e-12) << c.upgrades << " upgrades, buff " << c.buff_cooldown;
    for (int k = 0; k < 20; ++k) {
      auto& fresh = g.rt.create<o_dmg_area_35>(0, 0);
      EXPECT_GE(fresh._angle_delta, 0.7 * ratio - 1e-12);
      EXPECT_LT(fresh._angle_delta, 1.3 * ratio);
      g.rt.remove(fresh);
    }
  }
  battle.frames(1);
  EXPECT_EQ(old._angle_delta, old_pace);  // a live cross keeps its pace until it draws anew
}

TEST_F(Crosses, SizeAndDamageUpgradesReachEveryLiveCrossAtItsNextStep) {
  battle.row(kRow).count = 2;
  own(100);
  battle.frames(30);
  ASSERT_EQ(crosses(), 2);
  g._dmg_up = 1.2;  // twice in the damage: once at creation, once again at every step
  battle.frames(1);
  weapon_entry& w = battle.row(kRow);
  for (o_dmg_area_35* c : battle.live<o_dmg_area_35>()) EXPECT_NEAR(c->_dmg, 500 * 1.2 * w.damage, 1e-9);
  w.damage *= 2;
  g.buff[buff_damage] = 1.5;
  w.scale = 1.2;
  g.buff[buff_scale] = 1.25;
  battle.frames(1);
  for (o_dmg_area_35* c : battle.live<o_dmg_area_35>()) {
    EXPECT_NEAR(c->_dmg, 500 * 1.2 * w.damage * 1.5, 1e-9);
    EXPECT_NEAR(std::abs(c->image_xscale), 1.5, 1e-12);
    EXPECT_NEAR(c->image_yscale, 1.5, 1e-12);
  }
}

TEST_F(Crosses, OrbitAroundThePlayerStandsStillInAPauseWhileTheRadiusDrifts) {
  own(100);
  battle.frames(30);
  o_dmg_area_35& c = *battle.live<o_dmg_area_35>()[0];
  const o_player& p = battle.hero();
  EXPECT_NEAR(std::hypot(c.x - p.x, c.y - p.y), c._radius, 1e-6);
  EXPECT_NEAR(c._radius, std::min(c._radius_new, 3.0), 0.11);  // 3 px per second, from 0
  battle.freeze(true);
  const double angle = c._image_angle, radius = c._radius;
  battle.frames(10);
  EXPECT_EQ(c._image_angle, angle);
  EXPECT_NEAR(c._radius, radius + 1, 1e-9);
  battle.freeze(false);
  battle.frames(1);
  EXPECT_NEAR(std::abs(c._image_angle - angle), 6 * c._angle_delta, 1e-9);  // 180 degrees per second
}

TEST_F(Crosses, AnEnemyOnTheOrbitIsHitOncePerOrbit) {
  own(100);
  battle.frames(1);
  o_dmg_area_35& c = *battle.live<o_dmg_area_35>()[0];
  c._radius = c._radius_new = 20;
  c._angle_delta = 1;  // two seconds an orbit
  const o_player& p = battle.hero();
  o_enemy& e = battle.target(p.x - 20, p.y);  // half an orbit from the start
  const double hp = e._hp, hit = 500 * battle.row(kRow).damage;
  int orbits = 0;
  for (int f = 0; f < 5 * 60; ++f) {
    const double before = c._image_angle;
    battle.frames(1);
    if (std::abs(c._image_angle) < std::abs(before)) ++orbits;
    c._radius = c._radius_new = 20;  // undo any redraw at the end of an orbit
    c._angle_delta = 1;
  }
  EXPECT_EQ(orbits, 5);
  EXPECT_NEAR((hp - e._hp) / hit, 5, 1e-9);
}

}  // namespace
