// The Happiness in a quiet battle: one disc per count, each hitting with count times its damage
// and sending a patch about every 6 s over the count; a patch drifts to its enemy, spreads from
// 3 to 18 x s of hit radius with its light, withers at 5 s; tufts stop being planted while the
// world stands but still rise.
#include "weapons/persistent/happiness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"
#include "world/light_holes.h"

namespace {

struct HappinessTest : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  void own(int count) {
    weapon_entry& w = battle.row(97);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period = w.period_base = 1;
    w.period_min = 0.5;
  }
};

TEST_F(HappinessTest, EachCountAddsADiscThatHitsWithCountTimesItsDamageAndSendsPatchesEverySixSecondsOverTheCount) {
  struct Case {
    int count;
    int lo, hi;  // frames between two patches of one disc
  };
  for (const Case c : {Case{1, 162, 198}, Case{3, 54, 66}}) {
    test::WeaponBattle b;
    weapon_entry& w = b.row(97);
    w.run_state = kWeaponOwned;
    w.count = c.count;
    w.period = w.period_base = 1;
    o_enemy& e = b.target(b.hero().x + 5, b.hero().y);
    b.frames(30 * c.count + 2);
    const auto discs = b.live<o_dmg_area_97>();
    ASSERT_EQ(discs.size(), static_cast<std::size_t>(c.count));
    const double hit = c.count * 125 * w.damage;
    EXPECT_NEAR(std::fmod(1e9 - e._hp, hit), 0, 1e-3) << "count " << c.count;
    // the period of one disc, read from its patch timer each time it is re-armed
    o_dmg_area_97& d = *discs[0];
    int rearmed = 0;
    for (int f = 0; f < 30 * 20; ++f) {
      const double before = d._alarm[1];
      b.frames(1);
      if (d._alarm[1] <= before) continue;
      ++rearmed;
      EXPECT_GE(d._alarm[1], c.lo) << "count " << c.count;
      EXPECT_LE(d._alarm[1], c.hi) << "count " << c.count;
    }
    EXPECT_GE(rearmed, 20 * 30 / c.hi - 1) << "count " << c.count;
  }
}

TEST_F(HappinessTest, APatchDriftsToItsEnemySpreadsWithItsLightAndWithersAtFiveSeconds) {
  g.buff[buff_scale] = 1.5;
  const double s = weapon_size(g, 97);
  o_enemy& e = battle.target(battle.hero().x + 150, battle.hero().y);
  auto& patch = g.rt.create<o_dmg_area_97_1>(battle.hero().x, battle.hero().y, 0);
  EXPECT_LE(std::abs(patch._x_end - e.x), 12);
  EXPECT_LE(std::abs(patch._y_end - e.y), 12);
  battle.frames(1);
  EXPECT_NEAR(patch.speed, 80.0 / 30, 1e-9);
  auto hole = [&] {
    LightHoles holes;
    light_holes(g, holes);
    for (const LightHole& h : holes)
      if (h.x == patch.x && h.y == patch.y) return h.diameter;
    return 0.0;
  };
  EXPECT_NEAR(hole(), 2 * 4 * s, 1e-9);
  battle.frames(100);  // 150 px at 80 px/s, then 25 frames of spreading
  EXPECT_EQ(patch.speed, 0);
  EXPECT_NEAR(patch._rad, 24, 1e-6);
  EXPECT_NEAR(hole(), 2 * 24 * s, 1e-6);
  EXPECT_LT(e._hp, 1e9) << "it hurt its enemy";
  const plat::InstanceId id = patch.id;
  battle.frames(150 - 101 - 1);
  EXPECT_TRUE(g.rt.exists(id));
  battle.frames(1);
  EXPECT_FALSE(g.rt.exists(id)) << "gone 5 s after it set out";
}

TEST_F(HappinessTest, WhileTheWorldStandsNoTuftIsPlantedButPlantedOnesStillRise) {
  own(4);
  battle.frames(150);
  const auto tufts = battle.live<o_dmg_area_97_2>();
  ASSERT_FALSE(tufts.empty());
  o_dmg_area_97_2& young = *tufts.back();
  const double height = young.image_yscale;
  ASSERT_LT(height, 1);
  battle.freeze(true);
  const std::size_t before = battle.live<o_dmg_area_97_2>().size();
  battle.frames(2);
  EXPECT_LE(battle.live<o_dmg_area_97_2>().size(), before);
  EXPECT_GT(young.image_yscale, height);
  EXPECT_EQ(young.image_xscale, 1);
}

}  // namespace
