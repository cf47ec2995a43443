// The chasers in a quiet battle: each set fills to the weapon count, a chaser hits an enemy in
// continued contact once per hit-list period, mirrors by its heading, and in a pause stands
// while its aim, its slowness and its hits go on.
#include "weapons/persistent/chasers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"

namespace {

struct Chasers : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  void own(int row, int count, double period = 3) {
    weapon_entry& w = battle.row(row);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period = w.period_base = period;
    w.period_min = period / 2;
  }
  template <class T>
  T& one(int row) {
    own(row, 1, 100);
    battle.frames(1);
    battle.row(row).run_state = kWeaponAvailable;
    return *battle.live<T>().at(0);
  }
  // Holds a chaser on an enemy: no motion, aim kept on that enemy.
  template <class T>
  void pin(T& c, o_enemy& e) {
    c._aim = e.id;
    c.x = e.x;
    c.y = e.y;
    c._speed_base_max = 0;
  }
};

template <class T>
void expect_fills(Chasers& t, int row) {
  t.own(row, 3);
  t.battle.frames(150);
  EXPECT_EQ(t.battle.live<T>().size(), 3u) << "row " << row;
  t.battle.row(row).run_state = kWeaponAvailable;
}

TEST_F(Chasers, EachSetFillsToTheWeaponCount) {
  battle.target(150, 80);
  expect_fills<o_dmg_area_28>(*this, 28);
  expect_fills<o_dmg_area_29>(*this, 29);
  expect_fills<o_dmg_area_32>(*this, 32);
  expect_fills<o_dmg_area_46>(*this, 46);
  expect_fills<o_dmg_area_53>(*this, 53);
  expect_fills<o_dmg_area_62>(*this, 62);
  expect_fills<o_dmg_area_74>(*this, 74);
}

TEST_F(Chasers, AnEnemyInContactIsHitOncePerPeriodAndAgainAfterAStepWithoutContact) {
  o_enemy& e = battle.target(60, 0);
  auto& mask = one<o_dmg_area_28>(28);
  battle.row(28).period = battle.row(28).period_base / 2;  // R = 2 from now on
  pin(mask, e);
  const double hit = 700 * battle.row(28).damage;
  auto hits = [&] { return std::round((1e9 - e._hp) / hit); };
  // It hits at once; the first period is the plain second, the next ones half a second.
  struct Mark {
    int frame;
    double hits;
  };
  int f = 0;
  for (const Mark m : {Mark{1, 1}, Mark{28, 1}, Mark{31, 2}, Mark{44, 2}, Mark{47, 3}}) {
    for (; f < m.frame; ++f) {
      battle.frames(1);
      mask.x = e.x;
      mask.y = e.y;
    }
    EXPECT_EQ(hits(), m.hits) << "frame " << m.frame;
  }
  mask.x = e.x + 200;  // a step touching nothing empties the list
  battle.frames(1);
  mask.x = e.x;
  battle.frames(1);
  EXPECT_EQ(hits(), 4);
}

TEST_F(Chasers, MirroredMembersFaceTheWayTheyHeadAndExactlyUpOrDownIsNotLeft) {
  struct Case {
    double heading;
    bool mirrored;
  };
  auto& skull = one<o_dmg_area_29>(29);
  auto& mask = one<o_dmg_area_28>(28);
  for (const Case c : {Case{0, false}, Case{90, false}, Case{91, true}, Case{180, true}, Case{269, true},
                       Case{270, false}, Case{300, false}}) {
    skull.direction = mask.direction = c.heading;
    battle.frames(1);
    EXPECT_EQ(skull.image_xscale < 0, c.mirrored) << c.heading;
    EXPECT_GT(mask.image_xscale, 0) << c.heading;
    EXPECT_GT(skull.image_yscale, 0);
  }
}

TEST_F(Chasers, InAPauseAChaserStandsButItsAimSlownessAndHitsGoOn) {
  o_enemy& far = battle.target(300, 200);
  auto& dog = one<o_dmg_area_74>(74);
  battle.frames(20);
  battle.freeze(true);
  const double x = dog.x, y = dog.y, heading = dog.direction, slowness = dog._slowness;
  const double hit_timer = dog._alarm[kHitListTimer], frame = dog.image_index;
  o_enemy& near = battle.target(dog.x, dog.y);  // an enemy arrives on the dog while all stands
  g.rt.remove(far);
  battle.frames(5);
  EXPECT_EQ(dog.x, x);
  EXPECT_EQ(dog.y, y);
  EXPECT_EQ(dog.direction, heading);
  EXPECT_EQ(dog.speed, 0);
  EXPECT_EQ(dog._alarm[kHitListTimer], hit_timer);
  EXPECT_EQ(dog._aim, near.id) << "the re-target runs on";
  EXPECT_NE(dog._slowness, slowness) << "the slowness follows its goal";
  EXPECT_NE(dog.image_index, frame) << "the dog trots on";
  EXPECT_NEAR(1e9 - near._hp, 900 * battle.row(74).damage, 1e-6) << "hit once, then held by the hit list";
  EXPECT_EQ(dog.depth, -dog.y);
}

TEST_F(Chasers, TheSnowmanSlowsForFourSecondsAndTheOthersNotAtAll) {
  o_enemy& a = battle.target(80, 0);
  o_enemy& b = battle.target(-80, 0);
  auto& snowman = one<o_dmg_area_46>(46);
  auto& worm = one<o_dmg_area_32>(32);
  pin(snowman, a);
  pin(worm, b);
  battle.freeze(true);
  battle.frames(1);
  EXPECT_EQ(a._alarm[1], 4 * 30);
  EXPECT_EQ(b._alarm[1], 0);
  EXPECT_LT(b._hp, 1e9);
}

}  // namespace
