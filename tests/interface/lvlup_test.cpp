// The level-up: the first weapon of a run, the rules of the roll, what each card does, the
// reroll of level 0, and the window's behaviour under the pause and with nothing to offer.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "interface/lvlup_offers.h"
#include "interface/window_lvlup.h"
#include "tests/interface/battle.h"

namespace {

using test::Battle;

// Tests the level-up window in a running battle and the roll behind it on its own. The LevelUp
// fixture enters the battle room, where the first level-up is already due; its tests mostly tap
// cards, then compare level, experience, chest points and game_speed at set frames. The
// LevelUpRoll tests need no game: they call the roll thousands of times on a hand-built Globals
// with a seeded generator and check single rolls or overall shares. The last test applies cards
// directly, without the window.
struct LevelUp : ::testing::Test {
  test::ScratchDir dir;
  Battle b{dir.str()};
  Game& g = b.g();
  void SetUp() override { b.enter(room::r_game); }
  // The box comes from the window's own layout function and the current GUI, so taps follow the
  // cards when the layout changes.
  GuiBox card(int i) { return lvlup_card_box(b.hud()._gui, i); }
  void tap_card(int i) { b.tap(card(i).cx(), card(i).cy()); }
};

TEST_F(LevelUp, TheFirstRunOpensAtOnceWithNewWeaponsAndATapMakesOneFire) {
  b.frames(1);
  o_hud& hud = b.hud();
  ASSERT_TRUE(hud._hud_open_lvlup);
  // Four slots share two open weapons, so the same weapon can stand on several cards.
  for (const hud_offer& o : hud._r) {
    EXPECT_EQ(o.offer_kind, offer::new_weapon);
    EXPECT_TRUE(o.offer_target == 2 || o.offer_target == 3) << o.offer_target;  // the two open at first
  }
  b.frames(1);
  EXPECT_EQ(g.game_speed, 0);

  // The target is read before the tap, since a later roll can replace the offers in _r.
  const int chosen = hud._r[1].offer_target;
  const plat::TypeId weapon = g.weapon_array[static_cast<std::size_t>(chosen)].area_object;
  EXPECT_EQ(g.rt.count(weapon), 0);
  tap_card(1);  // it acts on the release, in the second frame
  EXPECT_EQ(g.weapon_array[static_cast<std::size_t>(chosen)].run_state, kWeaponOwned);
  EXPECT_EQ(g._lvl, 1);
  EXPECT_EQ(g._exp, 0);
  EXPECT_FALSE(hud._hud_open_lvlup);
  EXPECT_EQ(g.game_speed, 1);
  b.frames(1);  // the character's next end step fires it
  EXPECT_EQ(g.rt.count(weapon), 1);
}

TEST_F(LevelUp, ExperienceForTwoLevelsReopensOneFrameLaterWithANewRoll) {
  b.frames(2);
  // Level 0 costs 5 and the next level 29, so the first card leaves 34 - 5 = 29, just enough to
  // open the window again.
  g._exp = 5 + 29;  // this level and the next
  tap_card(0);
  EXPECT_EQ(g._lvl, 1);
  EXPECT_EQ(g._exp, 29);
  EXPECT_EQ(g.game_speed, 1);  // the one frame in between runs
  b.frames(1);
  EXPECT_TRUE(b.hud()._hud_open_lvlup);
  EXPECT_EQ(g.game_speed, 0);
}

TEST_F(LevelUp, ChestPointsPayFirstOpenDuringAWaveAndKeepTheLevel) {
  b.frames(2);
  tap_card(0);  // the first weapon
  g._chest = 2;
  g.rt.create<o_dmg_area_bonus>(0, 0);  // a wave holds experience back, not chest points
  // Far more than a level costs, so if experience were spent or the wave ignored, the checks below
  // would show it.
  g._exp = 1000;
  b.frames(2);
  ASSERT_TRUE(b.hud()._hud_open_lvlup);
  tap_card(0);
  // A card taken on a chest point uses up that point only: chest goes from 2 to 1 while level and
  // experience stand.
  EXPECT_EQ(g._chest, 1);
  EXPECT_EQ(g._lvl, 1);
  EXPECT_EQ(g._exp, 1000);
  b.frames(1);
  tap_card(0);
  EXPECT_EQ(g._chest, 0);
  b.frames(2);
  EXPECT_FALSE(b.hud()._hud_open_lvlup);  // the wave still holds the experience back
}

TEST_F(LevelUp, TheRerollOfLevelZeroClosesForOneFrameAndRollsAgain) {
  b.frames(2);
  const GuiBox r = lvlup_reroll_box(b.hud()._gui);
  b.tap(r.cx(), r.cy());
  EXPECT_FALSE(b.hud()._hud_open_lvlup);
  EXPECT_EQ(g.game_speed, 1);
  // A reroll is not a choice: the level is not gained, so the level-up is still due and opens
  // again on the next frame.
  EXPECT_EQ(g._lvl, 0);
  b.frames(1);
  EXPECT_TRUE(b.hud()._hud_open_lvlup);
  EXPECT_TRUE(b.hud()._r_rolled);
  EXPECT_EQ(b.hud()._hud_alpha, 0);  // the fade starts again
}

TEST_F(LevelUp, ALevelUpDueUnderThePauseIsRolledWhenFirstShown) {
  o_hud& hud = b.hud();
  // The pause is set before the window has opened, so the level-up falls due underneath it.
  hud._paused = true;
  // Row 50 is not open at the start of a run, so this leftover cannot be mistaken for a fresh
  // roll.
  hud._r = {hud_offer{offer::new_weapon, 50, -1}, {}, {}, {}};  // what an earlier run left
  b.frames(2);
  EXPECT_TRUE(hud._hud_open_lvlup);
  EXPECT_EQ(hud._r[0].offer_target, 50);  // not rolled, not shown
  b.press(plat::Key::Esc);
  for (const hud_offer& o : hud._r) EXPECT_TRUE(o.offer_target == 2 || o.offer_target == 3);
  tap_card(0);
  // The tap must take a rolled card, never the leftover.
  EXPECT_NE(g.weapon_array[50].run_state, kWeaponOwned);
}

TEST_F(LevelUp, AWindowWithNothingToOfferDoesNotFreezeTheWorld) {
  // With no weapon owned or available the roll has nothing to give. A frozen world would then wait
  // for a card that is not there.
  for (weapon_entry& w : g.weapon_array) w.run_state = kWeaponLocked;  // a damaged save locked all
  b.frames(3);
  EXPECT_TRUE(b.hud()._hud_open_lvlup);
  EXPECT_TRUE(lvlup_offers_empty(b.hud()._r));
  EXPECT_EQ(g.game_speed, 1);
  // A weapon unlocked meanwhile is offered at once.
  g.weapon_array[9].run_state = kWeaponAvailable;
  b.frames(2);
  EXPECT_EQ(b.hud()._r[0].offer_target, 9);
  EXPECT_EQ(g.game_speed, 0);
}

// ---- the roll on a seeded generator ----------------------------------------------------------

struct RollCase {
  const char* name;
  // Null leaves the state as run_start made it.
  std::function<void(Globals&)> set_up;
  std::function<void(const hud_offers&, const Globals&)> check;  // each roll
};

// Counts are a subset of upgrades. An empty slot, as asserted below, has the kind upgrade_weapon
// with target -1, so it would be tallied as an upgrade too.
struct Tally {
  int slots = 0, new_weapons = 0, buffs = 0, counts = 0, upgrades = 0;
};

Tally roll_many(Globals& g, int rolls, const std::function<void(const hud_offers&, const Globals&)>& check) {
  plat::Random rng(1);
  // The fixed seed makes every run draw the same sequence, so the share checks cannot pass once
  // and fail the next time.
  rng.set_seed(12345);
  Tally t;
  for (int k = 0; k < rolls; ++k) {
    const hud_offers r = scr_hud_lvlup_roll(g, rng);
    if (check) check(r, g);
    for (const hud_offer& o : r) {
      ++t.slots;
      t.new_weapons += o.offer_kind == offer::new_weapon;
      t.buffs += o.offer_kind == offer::global_buff;
      t.upgrades += o.offer_kind == offer::upgrade_weapon;
      t.counts += o.offer_kind == offer::upgrade_weapon && o.offer_upgrade == offer::upgrade_count;
    }
  }
  return t;
}

// Builds the weapon rows by hand instead of from the game's table, so the rolls depend on known
// numbers. Every weapon has room to grow in each way: period 2 down to 1, count 1 up to 4, scale 1
// up to 1.5. Only rows 2 and 3 are available, and nothing is owned.
Globals run_start() {
  Globals g;
  g.weapon_array.resize(kWeaponCount);
  for (weapon_entry& w : g.weapon_array) {
    w.run_state = kWeaponLocked;
    w.period = w.period_base = 2;
    w.period_min = 1;
    w.count = 1;
    w.count_max = 4;
    w.scale = 1;
    w.scale_max = 1.5;
  }
  g.weapon_array[2].run_state = g.weapon_array[3].run_state = kWeaponAvailable;
  return g;
}

// Overwrites the state of the given rows only; with row 2 owned, row 3 stays on offer as a new
// weapon.
void own(Globals& g, std::initializer_list<int> rows) {
  for (int r : rows) g.weapon_array[static_cast<std::size_t>(r)].run_state = kWeaponOwned;
}

TEST(LevelUpRoll, FollowsItsRules) {
  const RollCase cases[] = {
      {"level 0, nothing owned: four new weapons of the open ones", nullptr,
       [](const hud_offers& r, const Globals&) {
         for (const hud_offer& o : r) {
           EXPECT_EQ(o.offer_kind, offer::new_weapon);
           EXPECT_TRUE(o.offer_target == 2 || o.offer_target == 3);
         }
       }},
      {"above level 0 a fourth new weapon after three is no card", [](Globals& g) { g._lvl = 3; },
       [](const hud_offers& r, const Globals&) {
         // With nothing owned each draw is a new weapon, so three fill the first slots and the
         // fourth draw is the one turned into an empty slot.
         EXPECT_EQ(r[2].offer_kind, offer::new_weapon);
         EXPECT_EQ(r[3].offer_kind, offer::upgrade_weapon);
         EXPECT_EQ(r[3].offer_target, -1);
       }},
      {"nothing owned or open: no card at all",
       [](Globals& g) { g.weapon_array[2].run_state = g.weapon_array[3].run_state = kWeaponLocked; },
       [](const hud_offers& r, const Globals&) { EXPECT_TRUE(lvlup_offers_empty(r)); }},
      {"upgrades only of owned weapons, and only those that can still grow",
       [](Globals& g) {
         // Row 40 is then put at its period, scale and count limits, leaving damage as its one
         // upgrade, while row 2 can still get any kind.
         own(g, {2, 40});
         weapon_entry& w = g.weapon_array[40];
         w.period = w.period_min;
         w.scale = w.scale_max;
         w.count = w.count_max;
       },
       [](const hud_offers& r, const Globals&) {
         for (const hud_offer& o : r) {
           if (o.offer_kind != offer::upgrade_weapon) continue;
           EXPECT_TRUE(o.offer_target == 2 || o.offer_target == 40);
           if (o.offer_target == 40) {
             EXPECT_EQ(o.offer_upgrade, offer::upgrade_damage);
           }
         }
       }},
      {"buffs at their limits and the pickup radius are never offered",
       [](Globals& g) {
         // A weapon must be owned for the roll to get past new weapons. With one owned, 500 rolls
         // give 2000 slots, of which about 2000 * 4/5 * 1/25 = 64 are buffs.
         own(g, {2});
         g.buff[buff_scale] = 1.5;
         g.buff[buff_cooldown] = 0.67;
         g.buff[buff_count] = 3;
         g.buff[buff_exp] = 1.25;
         g.buff[buff_speed] = 2;
       },
       [](const hud_offers& r, const Globals&) {
         for (const hud_offer& o : r) {
           if (o.offer_kind != offer::global_buff) continue;
           EXPECT_TRUE(o.offer_target == buff_damage || o.offer_target == buff_hp_max ||
                       o.offer_target == buff_hp_regen)
               << o.offer_target;
         }
       }},
  };
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh state, so limits set by one do not leak into the next.
    Globals g = run_start();
    if (c.set_up) c.set_up(g);
    roll_many(g, 500, c.check);
  }
}

TEST(LevelUpRoll, NewWeaponsGrowRareWithEveryWeaponOwnedAndChestPointsBringBuffsAndCounts) {
  struct Odds {
    const char* name;
    std::initializer_list<int> owned;
    double chest;
    // The three shares have different bases: all slots, the slots that are not new weapons, and
    // the upgrades alone.
    double new_share, buff_share_of_rest, count_share_of_upgrades;
  };
  // Expected shares: new 1 in 4n^4 + 1; buffs 1 in 25 (9 with chest points) of the rest; count
  // upgrades pass 0.5 / 7 (0.5 / 1.15) of their draws among four kinds.
  const Odds odds[] = {
      {"one weapon", {2}, 0, 1.0 / 5, 1.0 / 25, (0.5 / 7) / (3 + 0.5 / 7)},
      {"two weapons", {2, 3}, 0, 1.0 / 65, 1.0 / 25, (0.5 / 7) / (3 + 0.5 / 7)},
      {"one weapon, chest points", {2}, 1, 1.0 / 5, 1.0 / 9, (0.5 / 1.15) / (3 + 0.5 / 1.15)},
  };
  for (const Odds& o : odds) {
    SCOPED_TRACE(o.name);
    Globals g = run_start();
    // Opens 26 more weapons, so there are still new ones to offer when both 2 and 3 are owned.
    for (int k = 4; k < 30; ++k) g.weapon_array[static_cast<std::size_t>(k)].run_state = kWeaponAvailable;
    for (int r : o.owned) g.weapon_array[static_cast<std::size_t>(r)].run_state = kWeaponOwned;
    g._chest = o.chest;
    // For one weapon without chest points, 80000 slots should give about 16000 new weapons, 2560
    // buffs and 61440 upgrades, some 1430 of them counts.
    const Tally t = roll_many(g, 20000, nullptr);
    const double rest = t.slots - t.new_weapons;
    // The fixed 0.002 gives the rare case room: for two weapons the share is 1/65, about 0.0154,
    // and the allowed error about 0.0058.
    EXPECT_NEAR(static_cast<double>(t.new_weapons) / t.slots, o.new_share, 0.25 * o.new_share + 0.002);
    EXPECT_NEAR(t.buffs / rest, o.buff_share_of_rest, 0.2 * o.buff_share_of_rest);
    EXPECT_NEAR(static_cast<double>(t.counts) / t.upgrades, o.count_share_of_upgrades,
                0.2 * o.count_share_of_upgrades);
  }
}

// ---- what a card does --------------------------------------------------------------------------

TEST_F(LevelUp, EachCardDoesWhatItSays) {
  b.frames(2);
  tap_card(0);  // past the first weapon
  o_player& p = *g.rt.first<o_player>();
  weapon_entry& w = g.weapon_array[2];
  // The first card may have been weapon 2 or 3, so row 2 is made owned either way for the upgrade
  // cards below.
  w.run_state = kWeaponOwned;
  g.weapon_array[9].run_state = kWeaponAvailable;
  // The value is a function because it is read both before and after the card; the change is a
  // number fixed while the array is built, before any card is taken.
  struct Take {
    hud_offer card;
    std::function<double()> value;
    double change;
  };
  const Take takes[] = {
      {{offer::upgrade_weapon, 2, offer::upgrade_cooldown}, [&] { return w.period; },
       -0.1 * (w.period_base - w.period_min)},
      {{offer::upgrade_weapon, 2, offer::upgrade_count}, [&] { return double(w.count); }, 1},
      {{offer::upgrade_weapon, 2, offer::upgrade_scale}, [&] { return w.scale; }, 0.05},
      {{offer::upgrade_weapon, 2, offer::upgrade_damage}, [&] { return w.damage; }, 0.1 * w.damage_step},
      {{offer::new_weapon, 9, -1}, [&] { return double(g.weapon_array[9].run_state); }, 1},
      {{offer::global_buff, buff_cooldown, -1}, [&] { return g.buff[buff_cooldown]; }, -0.033},
      {{offer::global_buff, buff_hp_regen, -1}, [&] { return g.buff[buff_hp_regen]; }, 1},
      {{offer::global_buff, buff_hp_max, -1}, [&] { return p._hp_max; }, 0.1 * p._hp_base},
  };
  for (const Take& t : takes) {
    const double before = t.value(), lvl = g._lvl;
    // Exactly the price of the current level, so 0 must remain afterwards. It is asked for anew
    // each time because every card raises the level.
    g._exp = lvlup_threshold(g);
    // The card is applied without a roll or a tap, so cards the window might rarely offer are
    // tested too.
    scr_hud_lvlup_take(g, t.card);
    EXPECT_NEAR(t.value() - before, t.change, 1e-9) << t.card.offer_kind << " " << t.card.offer_target;
    EXPECT_EQ(g._lvl, lvl + 1);
    EXPECT_EQ(g._exp, 0);
  }
  EXPECT_DOUBLE_EQ(p._hp, p._hp_max);  // at full health a max-hp buff keeps it full
}

}  // namespace
