// The 56 unlock rules against their deeds, just short of each threshold and at it, and what an
// unlock does: the target is new, offered in the running battle, announced and saved at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "assets/names.h"
#include "core/scr_save.h"
#include "core/unlock_rules.h"
#include "interface/o_hud.h"
#include "platform/audio.h"
#include "tests/core/saved_line.h"
#include "tests/world/battle_fixture.h"

namespace {

using test::QuietBattle;
using test::saved_line;

// Hands out a reference into the first spawner's clock, so assigning to it moves the run itself.
// The clock counts frames, 30 to a second. The pointer is dereferenced unchecked, so the room must
// already hold a spawner, as a running battle does.
double& run_time(Game& g) { return g.rt.first<o_spawner>()->_time; }

using Deed = std::function<void(Game&, double)>;

// Survival on a map: the run clock set to that many seconds on that map.
Deed survived(int map) {
  return [map](Game& g, double s) {
    g.map_choose = map;
    // Seconds become frames: 299.9 gives 8997 and 300 gives 9000. The low value thus sits three
    // frames short of the threshold, which leaves room for a clock that also steps during the
    // frame run after the deed.
    run_time(g) = s * 30;
  };
}
// Takes a pointer to a member, so one helper serves every double counter in Globals. The value is
// overwritten, not added to, so a case can go from 999 to 1000 in the same battle.
Deed counter(double Globals::*c) {
  return [c](Game& g, double v) { g.*c = v; };
}
// Two of the three weapons are owned whichever value is passed; only the third depends on it. With
// 0 the rule sees two of three and must stay shut, with 1 it sees the full set.
Deed diaries() {
  return [](Game& g, double v) {
    g.weapon_array[69].run_state = kWeaponOwned;
    g.weapon_array[70].run_state = kWeaponOwned;
    g.weapon_array[71].run_state = v >= 1 ? kWeaponOwned : kWeaponAvailable;
  };
}
// Sets the beaten mark of one mega_array row directly, without any fight.
Deed boss(int row) {
  return [row](Game& g, double v) { g.mega_array[static_cast<std::size_t>(row)].beaten = v; };
}

// One rule as a test case. The same battle is first given the value below and then the value at,
// so the two must differ only in crossing the threshold.
struct RuleCase {
  int rule;
  Deed deed;
  // In the unit of the deed: seconds for survived(), a plain count or a 0/1 mark for the others.
  double below, at;
  bool opens_map;
  // An index from 0, into map_array when opens_map is set and into the weapon arrays otherwise.
  int target;
};

// Written from the rules as the player reads them, not from the code's table. The maps without
// a survival rule of their own (12) keep the any-map rules apart.
const RuleCase kCases[] = {
    {1, survived(0), 299.9, 300, false, 4},
    {2, survived(13), 599.9, 600, false, 73},
    {3, survived(13), 1199.9, 1200, false, 39},
    {4, survived(4), 599.9, 600, false, 78},
    {5, survived(1), 599.9, 600, false, 14},
    {6, survived(1), 1199.9, 1200, false, 31},
    {7, survived(2), 599.9, 600, false, 34},
    {8, survived(2), 1199.9, 1200, false, 110},
    {9, survived(3), 599.9, 600, false, 46},
    {10, survived(5), 599.9, 600, false, 43},
    {11, survived(5), 1199.9, 1200, false, 63},
    {12, survived(6), 599.9, 600, false, 94},
    {13, survived(6), 1199.9, 1200, false, 50},
    {14, survived(7), 599.9, 600, false, 101},
    {15, survived(7), 1199.9, 1200, false, 87},
    {16, survived(8), 599.9, 600, false, 48},
    {17, survived(9), 599.9, 600, false, 45},
    {18, survived(9), 1199.9, 1200, false, 91},
    {19, survived(10), 779.9, 780, false, 54},
    {20, survived(11), 599.9, 600, false, 60},
    {21, counter(&Globals::_mobs_killed), 999, 1000, false, 24},
    {22, counter(&Globals::_mobs_killed), 9999, 10000, false, 25},
    {23, counter(&Globals::_mobs_killed), 99999, 100000, false, 26},
    {24, counter(&Globals::_mobs_killed), 999999, 1000000, false, 67},
    {25, counter(&Globals::_death), 0, 1, false, 56},
    {26, counter(&Globals::_death), 9, 10, false, 59},
    {27, counter(&Globals::_death), 99, 100, false, 58},
    {28, counter(&Globals::_death), 999, 1000, false, 57},
    {29, counter(&Globals::_boss_killed), 0, 1, true, 7},
    {30, counter(&Globals::_boss_killed), 9, 10, false, 65},
    {31, counter(&Globals::_boss_killed), 24, 25, false, 66},
    {32, counter(&Globals::_boss_killed), 49, 50, false, 84},
    {33, counter(&Globals::_bonus_skulls), 99, 100, false, 75},
    {34, counter(&Globals::_trade), 0, 1, false, 64},
    {36, diaries(), 0, 1, false, 72},
    {37, counter(&Globals::_gold_by_mobs), 99, 100, false, 76},
    {38, counter(&Globals::_gold_by_mobs), 999, 1000, false, 82},
    {39, counter(&Globals::_chests), 9, 10, false, 77},
    {40, counter(&Globals::_astrolog), 0, 1, false, 79},
    {41, counter(&Globals::_chests), 99, 100, false, 80},
    {42, counter(&Globals::_bonus_hearts), 99, 100, false, 81},
    {43, counter(&Globals::_lvl), 49, 50, false, 83},
    {44, counter(&Globals::_lvl), 99, 100, false, 85},
    {45, counter(&Globals::_musician), 0, 1, false, 86},
    {46, counter(&Globals::_runes), 99, 100, false, 93},
    {47, counter(&Globals::_velna), 0, 1, false, 97},
    {48, counter(&Globals::_programmer), 0, 1, false, 98},
    {49, counter(&Globals::_photographer), 0, 1, false, 100},
    {50, survived(12), 1799.9, 1800, false, 104},
    {51, survived(12), 3599.9, 3600, false, 105},
    {52, counter(&Globals::_reincarnations), 9, 10, false, 106},
    {53, counter(&Globals::_reincarnations), 99, 100, false, 108},
    {54, counter(&Globals::_guide), 0, 1, false, 109},
    {55, boss(0), 0, 1, false, 96},
    {56, boss(1), 0, 1, false, 111},
};

// Reads the lasting unlock state: 0 is locked, 1 newly opened, 2 already seen. For weapons this
// lives in weapon_array_active and is separate from run_state in weapon_array, which says whether
// the running battle may offer the weapon.
double target_state(const Game& g, const RuleCase& c) {
  return c.opens_map ? g.map_array[static_cast<std::size_t>(c.target)].unlock_state
                     : g.weapon_array_active[static_cast<std::size_t>(c.target)].unlock_state;
}

// The popup open now shows the target: its picture and, in the current language, its title, then
// for a weapon its description and unlock hint.
void expect_popup_of(Game& g, bool is_map, int target) {
  const o_hud* hud = g.rt.first<o_hud>();
  // A failed ASSERT leaves only this helper, and the calling test carries on with its next line.
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->_hud_open_popup);
  const auto lang = static_cast<std::size_t>(g.language());
  if (is_map) {
    const map_entry& m = g.map_array[static_cast<std::size_t>(target)];
    EXPECT_EQ(hud->_hud_open_popup_img, m.preview_sprite);
    EXPECT_EQ(hud->_hud_open_popup_img_ind, m.preview_frame);
    // The popup has three text slots. A map fills just the title, and comparing the whole array
    // also proves that no weapon text from an earlier popup is left in the other two.
    EXPECT_EQ(hud->_hud_open_popup_text, (std::array<std::string, 3>{m.title[lang], "", ""}));
    return;
  }
  const weapon_entry& w = g.weapon_array[static_cast<std::size_t>(target)];
  EXPECT_EQ(hud->_hud_open_popup_img, w.icon_sprite);
  EXPECT_EQ(hud->_hud_open_popup_img_ind, w.icon_frame);
  EXPECT_EQ(hud->_hud_open_popup_text,
            (std::array<std::string, 3>{w.title[lang], w.description[lang], w.unlock_hint[lang]}));
}

class EveryRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EveryRule, OpensItsTargetAtItsThresholdAndNotJustBelow) {
  const RuleCase& c = GetParam();
  QuietBattle b;
  Game& g = b.g;
  if (!c.opens_map) {
    // The weapon has to start locked in this battle, or the check for kWeaponAvailable at the end
    // would pass without any unlock.
    ASSERT_EQ(g.weapon_array[static_cast<std::size_t>(c.target)].run_state, kWeaponLocked);
  }

  // A lower rule on the same counter may open here. For rule 3, 1199.9 s on map 13 is already past
  // rule 2's 600 s, so weapon 73 opens now and the next step leaves weapon 39 as the new one,
  // whose popup is then checked.
  c.deed(g, c.below);
  b.frames(1);
  EXPECT_EQ(target_state(g, c), 0) << "rule " << c.rule << " just below its threshold";

  c.deed(g, c.at);
  b.frames(1);
  EXPECT_EQ(target_state(g, c), 1) << "rule " << c.rule;
  EXPECT_TRUE(g.rt.audio->is_playing(snd::snd_unlock_0));
  expect_popup_of(g, c.opens_map, c.target);
  // Saved at once, with every other file.
  for (const std::string& f : save_file_names()) EXPECT_TRUE(std::filesystem::exists(b.dir / f)) << f;
  const std::string file = c.opens_map ? "_maps.txt" : "_weapons.txt";
  EXPECT_EQ(saved_line(b.dir, file, c.target + 1), "1") << "rule " << c.rule;
  // Offered from the next level-up of this very battle.
  if (!c.opens_map) {
    EXPECT_EQ(g.weapon_array[static_cast<std::size_t>(c.target)].run_state, kWeaponAvailable);
  }
}

// Names each case after its rule number. GoogleTest needs these names to be unique, so two rows in
// kCases cannot share a number.
INSTANTIATE_TEST_SUITE_P(Cases, EveryRule, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Rule" + std::to_string(info.param.rule); });

TEST(UnlockTable, HasOneRuleForEachOf55WeaponsAndMap7) {
  int maps = 0, weapons = 0;
  std::array<int, kWeaponCount> seen{};
  for (const unlock_rule& r : unlock_rules()) {
    if (r.target.is_map) {
      ++maps;
      EXPECT_EQ(r.target.index, 7);
    } else {
      ++weapons;
      // The old count is compared before it goes up, so a second rule for the same weapon fails
      // here. Together with the total of 55 this proves 55 different weapons.
      EXPECT_EQ(seen[static_cast<std::size_t>(r.target.index)]++, 0) << "weapon " << r.target.index;
      EXPECT_FALSE(r.target.index == 2 || r.target.index == 3);
    }
  }
  EXPECT_EQ(maps, 1);
  EXPECT_EQ(weapons, 55);
}

TEST(SurvivalRules, HoldOnlyOnTheirOwnMap) {
  QuietBattle b;
  Game& g = b.g;
  g.map_choose = 12;
  // 36000 frames reach the longest own-map threshold, 1200 s, but stay under the 1800 s of rule
  // 50, the first any-map rule.
  run_time(g) = 1200 * 30;  // every survival threshold but the any-map ones
  b.frames(1);
  for (const RuleCase& c : kCases) {
    // Relies on the numbering: rules 1 to 20 are the ones tied to a map.
    if (c.rule > 20) continue;
    EXPECT_EQ(target_state(g, c), 0) << "rule " << c.rule;
  }
}

TEST(UnlockPass, SeveralRulesInOneFrameAllOpenInTableOrder) {
  QuietBattle b;
  Game& g = b.g;
  // The deeds are set in a different order from their rules, which are 34, 40 and 25. If the order
  // of the deeds decided, weapon 56 would have the last popup; by the table it is 79.
  g._trade = 1;
  g._astrolog = 1;
  g._death = 1;
  b.frames(1);
  EXPECT_EQ(g.weapon_array_active[56].unlock_state, 1);
  EXPECT_EQ(g.weapon_array_active[64].unlock_state, 1);
  EXPECT_EQ(g.weapon_array_active[79].unlock_state, 1);
  for (int w : {56, 64, 79}) EXPECT_EQ(saved_line(b.dir, "_weapons.txt", w + 1), "1");
  expect_popup_of(g, false, 79);  // each popup replaced the one before

}

TEST(UnlockPass, AnOpenTargetIsNeverOpenedAgain) {
  QuietBattle b;
  Game& g = b.g;
  // The state is set to 2 by hand while the deed of rule 25 is also met. Opening the weapon again
  // would put it back to 1, as new.
  g.weapon_array_active[56].unlock_state = 2;  // seen in an earlier battle
  g.weapon_array[56].run_state = kWeaponAvailable;
  g._death = 1;
  b.frames(3);
  EXPECT_EQ(g.weapon_array_active[56].unlock_state, 2);
}

TEST(UnlockPass, RunsWhileTheWorldStandsButOnlyInABattle) {
  QuietBattle b;
  Game& g = b.g;
  b.freeze(true);
  b.frames(1);
  g._trade = 1;
  b.frames(1);
  EXPECT_EQ(g.weapon_array_active[64].unlock_state, 1);
  b.freeze(false);

  // A second game with its own save folder. The folder is declared first so that it outlives the
  // game using it.
  test::ScratchDir dir;
  test::Launch menu{dir.str()};
  menu.enter(room::r_menu);
  // Five deaths are well past rule 25's threshold of 1, so only the room can keep weapon 56 shut.
  menu.g()._death = 5;
  menu.frames(3);
  EXPECT_EQ(menu.g().weapon_array_active[56].unlock_state, 0);
}

// Weapon 74 has no row in kCases, since its deed is a meeting of two instances and not one value
// that can be set just short of a threshold.
TEST(UnlockPass, TheBlackCatMeetingTheRatOpensTheFaithfulDog) {
  QuietBattle b;
  Game& g = b.g;
  // The two start 400 px apart, so the first frame has both present but not touching.
  auto& cat = g.rt.instance_create(200, 0, 0, obj::o_dmg_area_54);
  auto& rat = g.rt.instance_create(-200, 0, 0, obj::o_dmg_area_60);
  b.frames(1);
  EXPECT_EQ(g.weapon_array_active[74].unlock_state, 0);  // both owned is not enough
  // The cat's position is read after that frame, so the rat lands on it even if the cat has moved
  // meanwhile.
  rat.x = cat.x;
  rat.y = cat.y;
  b.frames(1);
  EXPECT_EQ(g.weapon_array_active[74].unlock_state, 1);
}

}  // namespace
