// The splitting shots: one hurt per shot, two children per split for four generations (31 hurts
// at most from one fired shot), children that never hurt what their line has hurt, the prism's
// colour cycle, the spent shot's empty mask, and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/collision.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"
#include "world/light_holes.h"

namespace {

struct SplittingShots : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  SplitShot& fire(int row) {
    return row == 31 ? static_cast<SplitShot&>(battle.fire<o_dmg_area_31>(31))
                     : static_cast<SplitShot&>(battle.fire<o_dmg_area_76>(76));
  }
  std::vector<SplitShot*> shots(int row) {
    std::vector<SplitShot*> out;
    g.rt.each(row == 31 ? obj::o_dmg_area_31 : obj::o_dmg_area_76,
              [&](plat::Instance& i) { out.push_back(&static_cast<SplitShot&>(i)); });
    return out;
  }
};

TEST_F(SplittingShots, EachShotHurtsOnceAndSplitsIntoTwoWhileGenerationsAreLeft) {
  struct Case {
    int generations, stack;  // enemies stacked on one spot
    int hurts, shots;
  };
  const Case cases[] = {
      {0, 5, 1, 1},     // the last generation hurts and goes spent without children
      {1, 5, 3, 3},
      {4, 40, 31, 31},  // 1 + 2 + 4 + 8 + 16
      {4, 1, 1, 3},     // alone, the hurt enemy is in both children's lists: they pass through it
  };
  for (const int row : {31, 76}) {
    for (const Case& c : cases) {
      battle.clear(obj::o_enemy);
      const double px = battle.hero().x, py = battle.hero().y;
      std::vector<o_enemy*> stack;
      for (int k = 0; k < c.stack; ++k) stack.push_back(&battle.target(px + 40, py));
      SplitShot& shot = fire(row);
      shot._numb = c.generations;
      const double dmg = shot._dmg, hp = stack[0]->_hp;
      battle.frames(40);
      double hurt = 0;
      for (const o_enemy* e : stack) hurt += hp - e->_hp;
      EXPECT_DOUBLE_EQ(hurt, c.hurts * dmg) << row << ": " << c.generations << " generations, " << c.stack;
      const auto live = shots(row);
      EXPECT_EQ(live.size(), static_cast<std::size_t>(c.shots)) << row << ": " << c.generations;
      int armed = 0;
      for (const SplitShot* s : live) {
        armed += !s->spent();
        if (s != &shot) { EXPECT_EQ(s->_count_max, 0) << "children start no chain"; }
      }
      EXPECT_EQ(armed, c.shots - c.hurts) << row;
      for (SplitShot* s : live) s->instance_destroy();
      battle.frames(1);
    }
  }
}

TEST_F(SplittingShots, AChildHurtsAnotherEnemyItsMaskMeetsInItsFirstStep) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& first = battle.target(px + 40, py);
  SplitShot& shot = fire(31);
  shot.direction = shot.image_angle = 0;
  for (int f = 0; f < 20 && !shot.spent(); ++f) battle.frames(1);
  ASSERT_TRUE(shot.spent());
  o_enemy& second = battle.target(shot.x, shot.y);  // under the two children, before their first step
  const double hp = second._hp;
  battle.frames(1);
  EXPECT_DOUBLE_EQ(first._hp, hp - shot._dmg_base * battle.row(31).damage * g.buff[buff_damage]);
  EXPECT_DOUBLE_EQ(second._hp, hp - 2 * shot._dmg_base * battle.row(31).damage * g.buff[buff_damage]);
  EXPECT_EQ(shots(31).size(), 7u);  // each child hurt it once and split in turn
}

TEST_F(SplittingShots, PrismCyclesSevenColoursFiveFramesEachAndRestartsAtExactlyRed) {
  SplitShot& prism = fire(31);
  prism._alarm[kLifeTimer] = 1e6;  // two whole cycles
  for (int f = 0; f < 70; ++f) {
    battle.frames(1);
    EXPECT_GE(prism._c_id, 0);
    EXPECT_LT(prism._c_id, 7);
    if (f % 35 == 34) {
      EXPECT_EQ(prism._c_id, 0.0) << "the 35th step reaches 7: back to red";
    }
    EXPECT_EQ(prism.colour_index(), (f % 35 + 1) / 5 % 7) << "step " << f + 1;
  }
  EXPECT_EQ(prism.colour(), 255u);
}

TEST_F(SplittingShots, ASpentShotHasNoMaskNoLightAndStillMakesItsCopyOnTime) {
  battle.row(31).count = 2;
  const double px = battle.hero().x, py = battle.hero().y;
  battle.target(px + 20, py);
  SplitShot& shot = fire(31);
  shot._numb = 0;
  shot.direction = shot.image_angle = 0;
  battle.frames(5);
  ASSERT_TRUE(shot.spent());
  EXPECT_EQ(shot.image_xscale, 0);
  EXPECT_TRUE(g.rt.collision->bbox(shot).empty());
  o_enemy& under = battle.target(shot.x, shot.y);
  EXPECT_FALSE(g.rt.collision->meets(shot, shot.x, shot.y, under));
  LightHoles holes;
  light_holes(g, holes);
  for (const LightHole& h : holes) EXPECT_FALSE(h.x == shot.x && h.y == shot.y);
  battle.frames(10);  // 15 frames after the firing
  EXPECT_EQ(shots(31).size(), 2u);
}

TEST_F(SplittingShots, PausedShotsStandStillYetStillHurtWhatTheyTouch) {
  for (const int row : {31, 76}) {
    battle.clear(obj::o_enemy);
    SplitShot& shot = fire(row);
    battle.frames(2);
    battle.freeze(true);
    const double x = shot.x, y = shot.y, life = shot._alarm[kLifeTimer], c = shot._c_id;
    o_enemy& e = battle.target(x, y);
    const double hp = e._hp;
    battle.frames(20);
    EXPECT_EQ(shot.x, x) << row;
    EXPECT_EQ(shot.y, y) << row;
    EXPECT_EQ(shot._alarm[kLifeTimer], life) << row;
    EXPECT_EQ(shot._c_id, c) << row;
    EXPECT_LT(e._hp, hp) << row;
    battle.freeze(false);
    for (SplitShot* s : shots(row)) s->instance_destroy();
    battle.frames(1);
  }
}

}  // namespace
