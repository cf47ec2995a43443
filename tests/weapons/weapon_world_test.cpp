// What the battle world knows of the weapon types, joined from the family rows: which types are
// weapons, which end enemy shots, which shine in the darkness; and that every row of the weapon
// table is carried out by its own weapon type, in a family.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/all_objects.h"
#include "core/game.h"
#include "core/weapon_rows.h"
#include "tests/support.h"

namespace {

// The result is a set, so a type listed twice collapses into one name. The tests that care about
// duplicates compare sizes as well.
std::set<std::string> names_of(const Game& g, const std::vector<plat::TypeId>& types) {
  std::set<std::string> out;
  for (plat::TypeId t : types) out.insert(g.rt.type_info(t).name);
  return out;
}

// Lets the lists below hold only the tail of each name: "78_1" becomes "o_dmg_area_78_1".
std::set<std::string> with_prefix(const char* prefix, const std::vector<std::string>& suffixes) {
  std::set<std::string> out;
  for (const std::string& s : suffixes) out.insert(prefix + s);
  return out;
}

// A bare game with no battle entered, as these tests read only its type tables. `dir` must stay
// declared before `g`: the game is built with its path and is destroyed before it.
struct WeaponWorldTables : ::testing::Test {
  test::ScratchDir dir;
  Game g{GameConfig{.save_dir = dir.str(), .headless = true}};
};

TEST_F(WeaponWorldTables, ShotBlockersAreExactlyTheListedWeapons) {
  // Compared as a whole set, so both a missing blocker and an extra one fail. A weapon that gains
  // or loses this trait needs its entry changed here too.
  const auto blockers = with_prefix(
      "o_dmg_area_",
      {// fired
       "0", "1", "2", "3", "6", "8", "10", "19", "20", "27", "30", "31", "33", "36", "41", "44", "45", "50", "55", "58",
       "59", "61", "69", "75", "76", "77", "78_1", "79", "85", "86", "95", "98", "107",
       // persistent
       "4", "9", "12", "13", "14", "28", "29", "32", "35", "40", "40_1", "46", "47", "52", "53", "57", "57_1", "62",
       "63", "72", "73", "74", "80", "80_1", "81", "81_1", "83", "89", "89_1", "90", "90_1", "91", "91_1", "92", "93",
       "93_1", "94", "94_1", "96", "99", "99_1", "100", "100_1", "101", "101_1", "104", "108"});
  const auto joined = g.weapon_world.shot_blockers();
  EXPECT_EQ(names_of(g, {joined.begin(), joined.end()}), blockers);
  // The names above would hide a repeat, since both sides are sets; the raw length does not.
  EXPECT_EQ(joined.size(), blockers.size()) << "a type listed twice";
}

TEST_F(WeaponWorldTables, LightHolesAreExactlyTheListedWeapons) {
  // Every lit weapon of the darkness overlay.
  const auto lit = with_prefix("o_dmg_area_", {"3",  "5",    "12", "18",   "22", "24",   "31",  "32",  "37",   "38",
                                               "43", "45",   "53", "66",   "67", "70",   "72",  "72_1", "75",  "84",
                                               "85", "87",   "88", "40",   "40_1", "89", "89_1", "90",  "90_1", "91",
                                               "91_1", "94", "94_1", "97", "97_1", "99_1", "100_1", "101", "101_1",
                                               "102_1", "106"});
  const std::set<std::string> expected(lit.begin(), lit.end());

  std::vector<plat::TypeId> types;
  // Only the type of each light source is checked here, not the rest of its entry.
  for (const LightSource& s : g.weapon_world.light_sources()) types.push_back(s.type);
  const std::set<std::string> joined = names_of(g, types);
  EXPECT_EQ(joined, expected);
  EXPECT_EQ(types.size(), joined.size()) << "a type listed twice";
}

TEST_F(WeaponWorldTables, EveryRowIsCarriedOutByItsOwnWeaponTypeInAFamily) {
  for (int r = 0; r < kWeaponCount; ++r) {
    const plat::TypeId type = kWeaponRows[r].area_object;
    // Asserted rather than expected, so the test stops at the first row whose type is no weapon
    // instead of going on to ask for its family.
    ASSERT_TRUE(g.weapon_world.is_weapon(type)) << "row " << r;
    // The row number is part of the type's name: row 59 must name "o_dmg_area_59".
    EXPECT_EQ(g.rt.type_info(type).name, "o_dmg_area_" + std::to_string(r));
    EXPECT_NE(g.weapon_world.family(type), nullptr) << "row " << r << " is not built";
  }
}

TEST_F(WeaponWorldTables, EveryWeaponObjectTypeAndNoOtherIsAWeapon) {
  // Walks every object type id, so a weapon left out of the families fails just as a stranger let
  // in does.
  for (plat::TypeId t = 0; t < obj::count; ++t) {
    const std::string name = g.rt.type_info(t).name;
    // The prefix also takes in companions such as "o_dmg_area_109_1". The three names ruled out
    // share the prefix but must not count as weapons.
    const bool weapon = name.starts_with("o_dmg_area_") && name != "o_dmg_area_enemy" && name != "o_dmg_area_bonus" &&
                        name != "o_dmg_area_trap";
    EXPECT_EQ(g.weapon_world.is_weapon(t), weapon || name.starts_with("o_weapon_")) << name;
  }
}

}  // namespace
