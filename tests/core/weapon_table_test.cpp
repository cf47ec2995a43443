// The weapon table: the 112 rows after the balancing pass, the upgrade bounds, the run states
// and what the order keys decide.
#include "core/weapon_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/numbers.h"
#include "core/object_table.h"

namespace {

// A fresh game's tables: the maps, weapons 2 and 3 unlocked, and the weapon table built.
struct WeaponTable : ::testing::Test {
  // Built anew for each test, so a test may change rows or unlock states without affecting the
  // next one.
  Globals g;
  void SetUp() override {
    map_table_build(g);
    // The unlock states are written before weapon_table_build because the build turns them into
    // run states: 2 and 3 come out available and the other weapons locked. Setting them afterwards
    // would leave the run states as they were until another build.
    g.weapon_array_active[2].unlock_state = 1;
    g.weapon_array_active[3].unlock_state = 1;
    weapon_table_build(g);
  }
  // Returns a reference into the live table. Tests that apply upgrades copy the row into a local
  // weapon_entry first, which leaves the table untouched.
  const weapon_entry& row(int n) const { return g.weapon_array[static_cast<std::size_t>(n)]; }
};

struct AfterPass {
  int n;
  // In these rows, an authored period up to 4 s is tripled, 5 s and 6 s are multiplied by 2.5, and
  // 9 s or more stays as it is. Damage follows the same authored period: 3 up to 1 s, 6 from 1.2 s
  // to 4 s, 5 at 5 s and 6 s, and 2 from 9 s on. Row 50, for example, goes from 5 s to 12.5 s with
  // damage 5.
  double authored_period, period, damage;
  // One of four values, two for the upper particles and two for the lower ones. The final digit 1
  // moves a weapon just over the upper layer or just under the lower one.
  int spawn_depth;
  // Below 14, the whole part is a map's number and a fraction marks a survival weapon of that map:
  // 1.02 is the second one of map 1. From 90 on, the keys belong to achievement weapons.
  double order_key;
};

// N, authored period (s), period after the pass (s), damage after the pass, spawn depth, order key
const AfterPass kAfterPass[] = {
    {0, 1, 3, 3, -10000000, 11},
    {1, 2, 6, 6, -10000000, 8},
    {2, 1.2, 3.6, 6, -10000000, 0},
    {3, 1.2, 3.6, 6, -10000000, 0},
    {4, 1, 3, 3, -10000000, 0.01},
    {5, 2.5, 7.5, 6, -10000001, 7},
    {6, 1.5, 4.5, 6, -10000000, 6},
    {7, 2, 6, 6, -10000000, 8},
    {8, 1.5, 4.5, 6, -10000000, 8},
    {9, 1, 3, 3, -10000000, 11},
    {10, 1.5, 4.5, 6, -10000000, 11},
    {11, 6, 15, 5, -10000000, 4},
    {12, 1, 3, 3, -10000000, 5},
    {13, 1, 3, 3, -10000000, 5},
    {14, 1, 3, 3, 10000000, 1.01},
    {15, 0.25, 0.75, 3, -10000000, 2},
    {16, 1.5, 4.5, 6, -10000000, 2},
    {17, 1, 3, 3, -10000000, 0},
    {18, 3, 9, 6, -10000000, 13},
    {19, 1.5, 4.5, 6, -10000000, 2},
    {20, 3, 9, 6, -10000000, 8},
    {21, 6, 15, 5, -10000000, 1},
    {22, 4, 12, 6, 10000001, 6},
    {23, 9, 9, 2, 10000001, 6},
    {24, 1, 3, 3, 10000001, 90},
    {25, 1, 3, 3, 10000001, 90},
    {26, 1, 3, 3, 10000001, 90},
    {27, 0.6, 1.8, 3, -10000000, 4},
    {28, 1, 3, 3, -10000001, 4},
    {29, 1, 3, 3, -10000001, 2},
    {30, 2, 6, 6, -10000000, 9},
    {31, 4, 12, 6, -10000000, 1.02},
    {32, 1, 3, 3, -10000000, 1},
    {33, 2, 6, 6, -10000000, 3},
    {34, 1, 3, 3, 10000000, 2.01},
    {35, 1, 3, 3, -10000001, 1},
    {36, 1.5, 4.5, 6, -10000000, 5},
    {37, 0.25, 0.75, 3, -10000000, 7},
    {38, 2.5, 7.5, 6, -10000000, 7},
    {39, 12, 12, 2, 10000001, 13.02},
    {40, 1, 3, 3, -10000000, 9},
    {41, 1.5, 4.5, 6, -10000000, 3},
    {42, 1.5, 4.5, 6, -10000000, 6},
    {43, 1.5, 4.5, 6, -10000000, 5.01},
    {44, 1.5, 4.5, 6, -10000000, 9},
    {45, 3, 9, 6, -10000000, 9.01},
    {46, 1, 3, 3, -10000001, 3.01},
    {47, 1, 3, 3, -10000001, 9},
    {48, 12, 12, 2, 10000000, 8.01},
    {49, 10, 10, 2, 10000000, 10},
    {50, 5, 12.5, 5, 10000000, 6.02},
    {51, 2, 6, 6, -10000000, 6},
    {52, 1, 3, 3, -10000000, 10},
    {53, 1, 3, 3, -10000001, 10},
    {54, 5, 12.5, 5, -10000000, 10.01},
    {55, 1.5, 4.5, 6, -10000000, 0},
    {56, 2, 6, 6, -10000000, 100.01},
    {57, 1, 3, 3, -10000000, 100.04},
    {58, 5, 12.5, 5, -10000000, 100.03},
    {59, 5, 12.5, 5, -10000000, 100.02},
    {60, 3, 9, 6, -10000000, 11.01},
    {61, 0.5, 1.5, 3, -10000000, 0},
    {62, 1, 3, 3, -10000001, 11},
    {63, 1, 3, 3, -10000000, 5.02},
    {64, 2, 6, 6, -10000000, 110},
    {65, 12, 12, 2, 10000000, 120},
    {66, 12, 12, 2, 10000000, 120},
    {67, 1, 3, 3, 10000000, 90},
    {68, 3, 9, 6, -10000000, 13},
    {69, 5, 12.5, 5, -10000000, 12},
    {70, 2, 6, 6, -10000000, 12},
    {71, 2.5, 7.5, 6, -10000000, 12},
    {72, 1, 3, 3, -10000001, 12},
    {73, 1, 3, 3, -10000000, 13.01},
    {74, 1, 3, 3, -10000000, 130},
    {75, 30, 30, 2, -10000000, 200},
    {76, 4, 12, 6, -10000000, 150},
    {77, 2, 6, 6, -10000000, 140},
    {78, 6, 15, 5, -10000000, 4.01},
    {79, 1.5, 4.5, 6, -10000000, 160},
    {80, 1, 3, 3, -10000000, 140},
    {81, 1, 3, 3, -10000000, 190},
    {82, 1, 3, 3, -10000000, 150},
    {83, 1, 3, 3, -10000001, 180},
    {84, 0.5, 1.5, 3, -10000000, 120},
    {85, 2, 6, 6, -10000001, 180},
    {86, 0.8, 2.4, 3, -10000000, 210},
    {87, 0.75, 2.25, 3, -10000001, 7.02},
    {88, 5, 12.5, 5, -10000001, 5},
    {89, 1, 3, 3, -10000001, 13},
    {90, 1, 3, 3, -10000001, 13},
    {91, 1, 3, 3, -10000001, 9.02},
    {92, 1, 3, 3, 10000000, 3},
    {93, 1, 3, 3, -10000001, 250},
    {94, 1, 3, 3, -10000001, 6.01},
    {95, 4, 12, 6, -10000001, 1},
    {96, 1, 3, 3, -10000001, 310},
    {97, 1, 3, 3, 10000000, 220},
    {98, 2, 6, 6, -10000001, 230},
    {99, 1, 3, 3, -10000001, 13},
    {100, 1, 3, 3, -10000001, 240},
    {101, 1, 3, 3, -10000000, 7.01},
    {102, 1, 3, 3, -10000000, 260},
    {103, 1, 3, 3, -10000000, 270},
    {104, 1, 3, 3, -10000000, 280},
    {105, 30, 30, 2, -10000000, 290},
    {106, 1, 3, 3, 10000000, 300},
    {107, 0.9, 2.7, 3, -10000000, 260},
    {108, 1, 3, 3, -10000000, 300},
    {109, 1, 3, 3, -10000001, 245},
    {110, 5, 12.5, 5, 10000000, 2.02},
    {111, 1, 3, 3, -10000001, 320},
};

TEST_F(WeaponTable, EveryRowMatchesItsValuesAfterThePass) {
  const std::vector<plat::ObjectType> types = object_type_table();
  // Fatal on purpose, since the loop below indexes weapon_array by the row numbers of the expected
  // table.
  ASSERT_EQ(g.weapon_array.size(), std::size(kAfterPass));
  for (const AfterPass& e : kAfterPass) {
    SCOPED_TRACE("weapon " + std::to_string(e.n));
    const weapon_entry& w = row(e.n);
    EXPECT_NEAR(w.period, e.period, 1e-9);
    EXPECT_NEAR(w.period_base, e.period, 1e-9);
    // Weapons authored at 8 s or more keep a fifth of their period as the floor.
    EXPECT_NEAR(w.period_min, e.authored_period >= 8 ? e.authored_period / 5 : e.period / 1.75, 1e-9);
    EXPECT_NEAR(w.damage, e.damage, 1e-9);
    // The step holds the full starting damage; upgrade_damage adds a tenth of it each time.
    EXPECT_NEAR(w.damage_step, e.damage, 1e-9);
    EXPECT_EQ(w.spawn_depth, e.spawn_depth);
    EXPECT_DOUBLE_EQ(w.order_key, e.order_key);
    // Has to stop the test, because a negative index cast to size_t would become a huge one in the
    // next check.
    ASSERT_GE(w.area_object, 0);
    EXPECT_EQ(std::string(types[static_cast<std::size_t>(w.area_object)].name), "o_dmg_area_" + std::to_string(e.n));
    EXPECT_EQ(w.icon_frame, e.n);
    EXPECT_EQ(w.spawn_dx, 0);
    EXPECT_EQ(w.spawn_dy, e.n == 0 ? -8 : 0);  // only the phantom sword starts above the character
    EXPECT_EQ(w.count, 1);
    EXPECT_EQ(w.count_max, 4);
    EXPECT_EQ(w.scale, 1);
    EXPECT_EQ(w.scale_max, 1.5);
  }
}

TEST_F(WeaponTable, EveryRowTakesTenCooldownThreeCountAndTenScaleUpgrades) {
  for (int n = 0; n < kWeaponCount; ++n) {
    SCOPED_TRACE("weapon " + std::to_string(n));
    weapon_entry w = row(n);
    // Each loop below gives up at 100 steps, so a bound that is never reached shows as a wrong
    // count and not as a test that hangs.
    int cooldowns = 0, counts = 0, scales = 0;
    while (can_upgrade_cooldown(w) && cooldowns < 100) upgrade_cooldown(w), ++cooldowns;
    while (can_upgrade_count(w) && counts < 100) upgrade_count(w), ++counts;
    while (can_upgrade_scale(w) && scales < 100) upgrade_scale(w), ++scales;
    EXPECT_EQ(cooldowns, 10);
    EXPECT_EQ(counts, 3);
    EXPECT_EQ(scales, 10);
    // The tenth cooldown lands on the floor and the tenth scale on the cap, within the tolerance.
    EXPECT_TRUE(num_eq(w.period, w.period_min));
    EXPECT_EQ(w.count, 4);
    // Repeated fractional steps need not hit 1.5 exactly in floating point, hence the tolerant
    // comparison, while the count moves in whole steps and is compared exactly.
    EXPECT_TRUE(num_eq(w.scale, 1.5));
  }
}

TEST_F(WeaponTable, CooldownFloorsFollowTheAuthoredPeriod) {
  struct Case {
    int n;
    double floor;
  };
  // 3 s after the pass ends at 3 / 1.75; row 75 (30 s) ends at 6 s; row 23 (9 s) at 1.8 s.
  for (const Case& c : {Case{0, 3 / 1.75}, Case{75, 6}, Case{23, 1.8}, Case{50, 12.5 / 1.75}}) {
    weapon_entry w = row(c.n);
    while (can_upgrade_cooldown(w)) upgrade_cooldown(w);
    // The margin is wider than the 1e-9 used elsewhere, because the upgrades stop once the period
    // is within tolerance of its floor. Row 50 shows the usual floor for a longer weapon: 12.5 /
    // 1.75 is about 7.143 s.
    EXPECT_NEAR(w.period, c.floor, 1e-4) << "weapon " << c.n;
  }
}

TEST_F(WeaponTable, DamageUpgradesAddATenthOfTheStartingDamage) {
  weapon_entry w = row(2);  // damage 6 after the pass
  upgrade_damage(w);
  EXPECT_NEAR(w.damage, 6.6, 1e-9);
  upgrade_damage(w);
  // The step is a tenth of the starting damage and not of the current one: 6 + 0.6 + 0.6 is 7.2,
  // where compounding would give 7.26.
  EXPECT_NEAR(w.damage, 7.2, 1e-9);
  for (int k = 0; k < 30; ++k) upgrade_damage(w);  // no cap
  // Two upgrades above and thirty here make 32 steps of 0.6, so 6 + 19.2 = 25.2, which is 6 * 4.2.
  EXPECT_NEAR(w.damage, 6 * 4.2, 1e-9);

  weapon_entry slow = row(105);  // 30 s, damage 2
  upgrade_damage(slow);
  EXPECT_NEAR(slow.damage, 2.2, 1e-9);
}

TEST_F(WeaponTable, AstrologerRaisesEveryCountAndItsCap) {
  // A reference and not a copy, because the raise has to act on the whole table at once.
  std::vector<weapon_entry>& all = g.weapon_array;
  while (can_upgrade_count(all[2])) upgrade_count(all[2]);  // one weapon at 4
  raise_weapon_counts(all, 1 + 1);                           // astro grade 1
  // The raise adds 2 to the count and to the cap alike, so a weapon at 4 of 4 goes to 6 of 6 and
  // stays full.
  EXPECT_EQ(all[2].count, 6);
  EXPECT_EQ(all[2].count_max, 6);
  EXPECT_FALSE(can_upgrade_count(all[2]));
  EXPECT_EQ(all[3].count, 3);
  EXPECT_EQ(all[3].count_max, 6);
  EXPECT_EQ(all[111].count, 3);  // locked weapons too
  int steps = 0;
  while (can_upgrade_count(all[3])) upgrade_count(all[3]), ++steps;
  // Starting from 3 of 6, the weapon still has the three count upgrades it had at 1 of 4: the
  // raise uses none of them up.
  EXPECT_EQ(steps, 3);
}

TEST_F(WeaponTable, RunStatesFollowTheUnlockStates) {
  for (int n = 0; n < kWeaponCount; ++n)
    EXPECT_EQ(row(n).run_state, n == 2 || n == 3 ? kWeaponAvailable : kWeaponLocked) << "weapon " << n;

  // A seen weapon is available like a new one; an owned weapon is available again after a rebuild.
  g.weapon_array_active[17].unlock_state = 2;
  g.weapon_array[2].run_state = kWeaponOwned;
  g.weapon_array[2].period = 1;
  g.weapon_array[2].count = 4;
  // The rebuild goes by the lasting unlock states and discards what the run did to a row: the
  // period of 1 returns to 3.6, the count of 4 to 1, and the owned state to available.
  weapon_table_build(g);
  EXPECT_EQ(row(17).run_state, kWeaponAvailable);
  EXPECT_EQ(row(2).run_state, kWeaponAvailable);
  EXPECT_NEAR(row(2).period, 3.6, 1e-9);
  EXPECT_EQ(row(2).count, 1);
}

TEST_F(WeaponTable, CollectionOrdersByKeyThenRow) {
  const std::vector<int> order = weapon_collection_order(g.weapon_array);
  ASSERT_EQ(order.size(), 112u);
  // Five rows share key 0 and keep their row order; weapon 4 follows with key 0.01, ahead of the
  // weapons of map 1.
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int>{2, 3, 17, 55, 61, 4}));
  EXPECT_EQ(std::vector<int>(order.end() - 2, order.end()), (std::vector<int>{96, 111}));

  // Gives a weapon's position in the collection, not its row. A weapon missing from the list would
  // get 112, one past the last position.
  auto place = [&](int n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  const std::vector<std::vector<int>> runs = {
      {24, 25, 26, 67},  // key 90, in row order
      {56, 59, 58, 57},  // deaths: 1, 10, 100, 1000
      {102, 107},        // both key 260
  };
  // Asking for the very next position also proves that no other weapon stands between two
  // neighbours of a run.
  for (const auto& run : runs)
    for (std::size_t k = 1; k < run.size(); ++k) EXPECT_EQ(place(run[k]), place(run[k - 1]) + 1) << run[k];
}

TEST_F(WeaponTable, WeaponChestsHoldOnlyLockedChestWeaponsOfTheirMap) {
  // Weapons 2 and 3 share key 0 but are already unlocked, and weapon 4 has the survival key 0.01,
  // so none of the three can come from a chest.
  EXPECT_EQ(weapon_chest_candidates(g, 0), (std::vector<int>{17, 55, 61}));
  EXPECT_EQ(weapon_chest_candidates(g, 12), (std::vector<int>{69, 70, 71}));  // not the diary weapon 72
  // No rebuild follows, so the candidates have to come from the current unlock states and not from
  // the run states set when the table was built.
  g.weapon_array_active[55].unlock_state = 1;
  EXPECT_EQ(weapon_chest_candidates(g, 0), (std::vector<int>{17, 61}));

  // The map screen lists what a map still yields: chest, survival and diary weapons.
  EXPECT_EQ(weapons_of_map(g, 0), (std::vector<int>{4, 17, 61}));
  EXPECT_EQ(weapons_of_map(g, 12), (std::vector<int>{69, 70, 71, 72}));
  // The list is in row order and not key order: weapon 39 with key 13.02 comes before weapon 68
  // with key 13.
  EXPECT_EQ(weapons_of_map(g, 13), (std::vector<int>{18, 39, 68, 73, 89, 90, 99}));
}

TEST_F(WeaponTable, DerivedCountsOfTheRows) {
  int chest = 0, survival = 0, diary = 0, achievement = 0, at_one_second = 0;
  std::vector<int> at_five_seconds;
  int by_depth[4] = {};
  for (int n = 0; n < kWeaponCount; ++n) {
    const weapon_entry& w = row(n);
    const double key = w.order_key;
    // Compares the key with its whole part: 13.02 differs from 13 by 0.02 and counts as a
    // fraction, while 13 does not. The tolerance absorbs rounding in the stored key.
    const bool fraction = !num_eq(key, static_cast<double>(whole_part(key)));
    if (key < 14 && !fraction && w.unlock_hint[0].empty()) ++chest;
    if (key < 14 && fraction) ++survival;
    // A whole map key together with a hint is what sets the diary weapon, row 72 with key 12,
    // apart from the chest weapons 69, 70 and 71 of the same map.
    if (key < 14 && !fraction && !w.unlock_hint[0].empty()) ++diary;
    if (key >= 90) ++achievement;
    // A weapon without a hint is found on a map: its key is a map's number.
    if (w.unlock_hint[0].empty()) {
      EXPECT_TRUE(!fraction && key >= 0 && key <= 13) << n;
    }
    // Taken from the expected table because the pass has already overwritten both period and
    // period_base. Indexing by n works only while kAfterPass lists its rows in order from 0
    // without gaps.
    const double authored = kAfterPass[n].authored_period;
    if (authored == 1) ++at_one_second;
    if (authored == 5) at_five_seconds.push_back(n);
    // There is no default branch: a row with some other depth would be counted nowhere, and the
    // four totals below would no longer add up to 112.
    switch (w.spawn_depth) {
      case kDepthUpperParticles: ++by_depth[0]; break;
      case kDepthOverUpperParticles: ++by_depth[1]; break;
      case kDepthLowerParticles: ++by_depth[2]; break;
      case kDepthUnderLowerParticles: ++by_depth[3]; break;
    }
  }
  EXPECT_EQ(chest, 54);
  EXPECT_EQ(survival, 20);
  EXPECT_EQ(diary, 1);
  // The four groups add up to the whole table, 54 + 20 + 1 + 37 = 112, so no key falls between 14
  // and 90.
  EXPECT_EQ(achievement, 37);
  EXPECT_EQ(at_one_second, 49);
  EXPECT_EQ(at_five_seconds, (std::vector<int>{50, 54, 58, 59, 69, 88, 110}));
  EXPECT_EQ(by_depth[0], 69);
  EXPECT_EQ(by_depth[1], 25);
  EXPECT_EQ(by_depth[2], 12);
  EXPECT_EQ(by_depth[3], 6);
}

TEST_F(WeaponTable, SurvivalHintsNameTheirMapInEveryLanguage) {
  struct Case {
    int n;
    LangText hint;
  };
  // The map in each hint follows from the weapon's key and the minutes from its rule: weapon 54
  // has key 10.01, so map 10, and its 13 minutes are the 780 s of the survival rule.
  const Case cases[] = {
      {4, {"Survive at least 5 minutes in Cursed forest", "Выжить 5 минут в Проклятый лес",
           "Sobrevive al menos 5 minutos en Bosque maldito"}},
      {54, {"Survive at least 13 minutes in Evil Spirits sanctuary", "Выжить 13 минут в Святилище злых духов",
            "Sobrevive al menos 13 minutos en Santuario de los malos espíritus"}},
      {14, {"Survive at least 10 minutes in Peaceful forest", "Выжить 10 минут в Мирный лес",
            "Sobrevive al menos 10 minutos en Bosque pacífico"}},
      {39, {"Survive at least 20 minutes in Desert planet", "Выжить 20 минут в Пустынная планета",
            "Sobrevive al menos 20 minutos en Planeta desierto"}},
  };
  for (const Case& c : cases) EXPECT_EQ(row(c.n).unlock_hint, c.hint) << "weapon " << c.n;
}

}  // namespace
