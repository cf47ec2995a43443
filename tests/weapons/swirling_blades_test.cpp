// Blades that leave the character fast, curl away on arcs of their own and slow down or fade;
// and the notes that glide along the character's facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/fired/swirling_blades.h"

namespace {

struct SwirlingBlades : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  // Minutes of flights: no unlock for time survived may bring a popup that stops the world.
  SwirlingBlades() { battle.all_unlocked(); }
};

// What one blade did while it lived: the path it covered and the angle it turned through.
struct Arc {
  double path = 0, turn = 0;
};
template <class T>
Arc fly(test::WeaponBattle& b, int row) {
  T& t = b.fire<T>(row);
  const plat::InstanceId id = t.id;
  Arc a;
  double x = t.x, y = t.y, dir = t.direction;
  while (b.g.rt.exists(id)) {
    b.frames(1);
    if (!b.g.rt.exists(id)) break;
    a.path += std::hypot(t.x - x, t.y - y);
    a.turn += std::fabs(plat::angle_difference(t.direction, dir));
    x = t.x, y = t.y, dir = t.direction;
  }
  return a;
}

// Over many blades, each on its own draws: every arc lies within the weapon's range, and the
// arcs spread over most of it. (Its last step turns it but no longer moves it: the turns fall
// short of the full range by one step.)
TEST_F(SwirlingBlades, EachBladeDrawsItsOwnArcWithinTheWeaponsRange) {
  struct Case {
    int row;
    double path_lo, path_hi, turn_lo, turn_hi;
    double life_frames;
  };
  const Case cases[] = {{0, 59, 109, 98, 182, 21}, {79, 252, 468, 283, 527, 90}, {85, 168, 312, 280, 520, 60}};
  for (const Case& c : cases) {
    double path_min = 1e9, path_max = 0, turn_min = 1e9, turn_max = 0;
    for (int n = 0; n < 80; ++n) {
      const Arc a = c.row == 0    ? fly<o_dmg_area_0>(battle, 0)
                    : c.row == 79 ? fly<o_dmg_area_79>(battle, 79)
                                  : fly<o_dmg_area_85>(battle, 85);
      const double turn = a.turn * c.life_frames / (c.life_frames - 1);
      path_min = std::min(path_min, a.path), path_max = std::max(path_max, a.path);
      turn_min = std::min(turn_min, turn), turn_max = std::max(turn_max, turn);
    }
    // "About": the path of a blade slowing to a stop is a little shorter than the nominal one.
    EXPECT_GE(path_min, c.path_lo * 0.94) << "row " << c.row;
    EXPECT_LE(path_max, c.path_hi * 1.001) << "row " << c.row;
    EXPECT_GE(turn_min, c.turn_lo - 1e-6) << "row " << c.row;
    EXPECT_LE(turn_max, c.turn_hi + 1e-6) << "row " << c.row;
    const double spread = (c.path_hi - c.path_lo) * 0.7;
    EXPECT_GT(path_max - path_min, spread) << "row " << c.row;
    EXPECT_GT(turn_max - turn_min, (c.turn_hi - c.turn_lo) * 0.7) << "row " << c.row;
  }
}

TEST_F(SwirlingBlades, SwordsOfOneFiringCurveToBothSides) {
  int left = 0, right = 0;
  for (int n = 0; n < 40; ++n) {
    auto& s = battle.fire<o_dmg_area_0>(0);
    (s._dir_delta > 0 ? left : right) += 1;
    EXPECT_GE(std::fabs(s._dir_delta), 0.7);
    EXPECT_LE(std::fabs(s._dir_delta), 1.3);
    g.rt.remove(s);
  }
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
}

TEST_F(SwirlingBlades, ACardStaysOpaqueUntilAThirdOfASecondBeforeItsEnd) {
  auto& card = battle.fire<o_dmg_area_79>(79);
  for (int f = 1; f < 90; ++f) {
    battle.frames(1);
    EXPECT_TRUE(f >= 80 || card.image_alpha >= 1) << f;
  }
  EXPECT_LT(card.image_alpha, 0.2);
}

TEST_F(SwirlingBlades, ANoteGlidesAbout96UnitsAndIsMirroredOnlyFlyingLeft) {
  auto& note = battle.fire<o_dmg_area_86>(86);
  const double x0 = note.x, y0 = note.y;
  battle.frames(59);
  EXPECT_NEAR(std::hypot(note.x - x0, note.y - y0), 96, 1);
  struct Case {
    double direction;
    bool mirrored;
  };
  for (const Case c : {Case{0, false}, Case{89.9, false}, Case{90, false}, Case{90.1, true}, Case{180, true},
                       Case{269.9, true}, Case{270, false}, Case{300, false}})
    EXPECT_EQ(note_mirrored(c.direction), c.mirrored) << c.direction;
}

// The pause table: swords, cards and glaives stand with their life and speed; a note glides
// on and slows; the timers of all stand; the glaive's particles keep coming.
TEST_F(SwirlingBlades, WhatRunsWhileTheWorldStands) {
  auto& glaive = battle.fire<o_dmg_area_85>(85);
  auto& note = battle.fire<o_dmg_area_86>(86);
  battle.frames(3);
  const double gx = glaive.x, gy = glaive.y, gdir = glaive.direction, glife = glaive._alarm[kLifeTimer];
  const double nx = note.x, ny = note.y, nspeed = note.speed, ndir = note.direction, nlife = note._alarm[kLifeTimer];
  battle.freeze(true);
  battle.frames(5);
  EXPECT_DOUBLE_EQ(glaive.x, gx);
  EXPECT_DOUBLE_EQ(glaive.y, gy);
  EXPECT_DOUBLE_EQ(glaive.direction, gdir);
  EXPECT_DOUBLE_EQ(glaive._alarm[kLifeTimer], glife);
  EXPECT_GT(std::hypot(note.x - nx, note.y - ny), 0);  // glides on
  EXPECT_NEAR(note.speed, nspeed * std::pow(0.9, 5), 1e-9);
  EXPECT_DOUBLE_EQ(note.direction, ndir);  // but its path no longer bends
  EXPECT_DOUBLE_EQ(note._alarm[kLifeTimer], nlife);
  // A note made while the world stands starts still and stays where it was made.
  auto& still = battle.fire<o_dmg_area_86>(86);
  const double sx = still.x, sy = still.y;
  battle.frames(5);
  EXPECT_DOUBLE_EQ(still.x, sx);
  EXPECT_DOUBLE_EQ(still.y, sy);
  battle.freeze(false);
  battle.frames(1);
  EXPECT_NE(glaive.x, gx);
}

}  // namespace
