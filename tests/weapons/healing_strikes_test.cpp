// The strikes that heal: the bites hurt a small circle once and heal per enemy hurt, the drains
// hurt one enemy and heal on coming back; the character's end step caps every heal.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"

namespace {

struct HealingStrikes : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  double px = battle.hero().x, py = battle.hero().y;

  HealingStrikes() {
    battle.hero()._hp_max = 1e6;
    battle.hero()._hp = battle.hero()._hp_prev = 100;
  }
};

// The bite is stood on the character, over the first enemy; its circle meets the others' boxes
// or not by its radius, the same for either facing.
TEST_F(HealingStrikes, ABiteHurtsItsCircleOnceAndHealsPerEnemyHurt) {
  struct Case {
    int row, enemies;
    double mirror;  // the bite's facing
    int hurt;       // how many of the enemies its circle meets
  };
  // Three bitten enemies at damage 6 are the worked heal: 3 x 700 x 6 x 0.0003 = 3.78.
  const Case cases[] = {
      {16, 0, 1, 0}, {16, 1, 1, 1}, {16, 3, 1, 3}, {16, 3, -1, 3}, {16, 5, 1, 5}, {17, 1, 1, 1}, {17, 5, 1, 1},
  };
  for (const Case& c : cases) {
    battle.clear(obj::o_enemy);
    battle.row(c.row).damage = 6;
    std::vector<o_enemy*> hit;
    // One under the character, the rest beside it, their boxes 9 to 10 px away: inside the
    // fang's 12 px, outside the hand's 8.
    constexpr double kRing[5][2] = {{0, 0}, {14, 0}, {-17, 0}, {14, -4}, {-17, 4}};
    for (int k = 0; k < c.enemies; ++k) hit.push_back(&battle.target(px + kRing[k][0], py + kRing[k][1]));
    const double hp0 = battle.hero()._hp;
    WeaponObject* bite = c.row == 16 ? static_cast<WeaponObject*>(&battle.fire<o_dmg_area_16>(16))
                                     : static_cast<WeaponObject*>(&battle.fire<o_dmg_area_17>(17));
    const double base = c.row == 16 ? 700 : 500;
    EXPECT_DOUBLE_EQ(bite->_dmg, base * 6);
    if (c.enemies > 0) {  // stand it exactly on the first enemy, facing as the case says
      bite->x = px, bite->y = py;
      bite->image_xscale = c.mirror * std::fabs(bite->image_xscale);
    }
    battle.frames(20);
    int hurt = 0;
    for (o_enemy* e : hit) hurt += e->_hp < 1e9;
    EXPECT_EQ(hurt, c.hurt) << "row " << c.row << ", " << c.enemies << " enemies";
    for (o_enemy* e : hit) EXPECT_TRUE(e->_hp == 1e9 || e->_hp == 1e9 - base * 6) << "hurt once only";
    EXPECT_NEAR(battle.hero()._hp - hp0, c.hurt * base * 6 * 0.0003, 1e-9) << "row " << c.row;
  }
}

TEST_F(HealingStrikes, TheCharacterIsNeverHealedAboveItsMaximum) {
  o_player& hero = battle.hero();
  hero._hp_max = 100;
  hero._hp = hero._hp_prev = 99;
  battle.row(16).damage = 6;
  for (double dx : {0.0, 6.0, -6.0}) battle.target(px + dx, py);
  auto& fang = battle.fire<o_dmg_area_16>(16);
  fang.x = px, fang.y = py;
  battle.frames(1);
  EXPECT_DOUBLE_EQ(hero._hp, 100);
}

TEST_F(HealingStrikes, ABitePlaysItsFramesThenHoldsTheLastAndFadesInItsLastFifth) {
  struct Case {
    int row;
    int held;
    int life;  // frames
  };
  for (const Case c : {Case{16, 3, 105}, Case{17, 2, 45}}) {
    WeaponObject* bite = c.row == 16 ? static_cast<WeaponObject*>(&battle.fire<o_dmg_area_16>(16))
                                     : static_cast<WeaponObject*>(&battle.fire<o_dmg_area_17>(17));
    const plat::InstanceId id = bite->id;
    int highest = 0;
    for (int f = 1; f < c.life; ++f) {
      battle.frames(1);
      ASSERT_TRUE(g.rt.exists(id)) << "row " << c.row << ", frame " << f;
      highest = std::max(highest, static_cast<int>(bite->image_index));
      if (f < c.life * 4 / 5) {
        EXPECT_GE(bite->image_alpha, 1) << f;
      }
    }
    // The frame after the held one repeats it: it shows for one frame before the hold comes back.
    EXPECT_GE(static_cast<int>(bite->image_index), c.held);
    EXPECT_LE(highest, c.held + 1);
    EXPECT_LT(bite->image_alpha, 5.0 / c.life + 1e-9);
    battle.frames(1);
    EXPECT_FALSE(g.rt.exists(id));
  }
}

TEST_F(HealingStrikes, ADrainStrikesItsTargetFliesBackAndHealsOnArrival) {
  struct Case {
    int row;
    double speed;  // units per second
  };
  for (const Case c : {Case{15, 80}, Case{37, 160}}) {
    battle.clear(obj::o_enemy);
    o_enemy& e = battle.target(px + 100, py);
    WeaponObject* drain = c.row == 15 ? static_cast<WeaponObject*>(&battle.fire<o_dmg_area_15>(15))
                                      : static_cast<WeaponObject*>(&battle.fire<o_dmg_area_37>(37));
    const double dmg = drain->_dmg, hp0 = battle.hero()._hp;
    EXPECT_DOUBLE_EQ(drain->x, e.x);  // starts on its target's exact position
    battle.frames(1);
    EXPECT_DOUBLE_EQ(e._hp, 1e9 - dmg);
    EXPECT_EQ(e._alarm[0], 0);  // struck directly: no hit flash
    const int frames = static_cast<int>(std::ceil(100 / (c.speed / 30)));
    battle.frames(frames - 3);
    EXPECT_DOUBLE_EQ(battle.hero()._hp, hp0) << "row " << c.row << ": still on its way";
    battle.frames(3);
    EXPECT_NEAR(battle.hero()._hp - hp0, dmg * 0.0003, 1e-9) << "row " << c.row;
    EXPECT_EQ(drain->image_xscale, 0);
    battle.frames(30);
    EXPECT_DOUBLE_EQ(e._hp, 1e9 - dmg);  // struck once only
  }
}

TEST_F(HealingStrikes, DrainsWithoutATargetStillComeBackAndHeal) {
  // No enemy at all: it starts on the character and heals at its first step.
  const double hp0 = battle.hero()._hp;
  auto& lone = battle.fire<o_dmg_area_15>(15);
  const double heal = lone._heal;
  EXPECT_GT(heal, 0);
  battle.frames(1);
  EXPECT_NEAR(battle.hero()._hp - hp0, heal, 1e-9);
  // A target gone before the first step: nothing is hurt, the drain flies back all the same.
  o_enemy& e = battle.target(px + 40, py);
  auto& drain = battle.fire<o_dmg_area_15>(15);
  g.rt.remove(e);
  const double hp1 = battle.hero()._hp;
  battle.frames(20);
  EXPECT_NEAR(battle.hero()._hp - hp1, heal, 1e-9);
  EXPECT_EQ(drain.image_xscale, 0);
}

// While the world stands: the bites' animation goes on, a drain waits on its target (its strike
// has landed), and the timers stand.
TEST_F(HealingStrikes, WhatRunsWhileTheWorldStands) {
  o_enemy& e = battle.target(px + 60, py);
  battle.freeze(true);
  auto& drain = battle.fire<o_dmg_area_15>(15);
  auto& fang = battle.fire<o_dmg_area_16>(16);
  const double x0 = drain.x, hp0 = battle.hero()._hp;
  battle.frames(40);
  EXPECT_LT(e._hp, 1e9);                          // struck at its first step
  EXPECT_DOUBLE_EQ(drain.x, x0);                  // waits on its target
  EXPECT_DOUBLE_EQ(drain._alarm[kLifeTimer], 150);  // its life stands
  EXPECT_DOUBLE_EQ(fang._alarm[kLifeTimer], 105);
  EXPECT_GE(fang.image_index, 3);  // the bite still played to its held frame
  battle.freeze(false);
  battle.frames(30);
  EXPECT_GT(battle.hero()._hp, hp0);
}

}  // namespace
