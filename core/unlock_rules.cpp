/*
 * Holds a fixed table of unlock rules and applies it to the current game state. A pass walks the
 * table, skips rules whose target is already open, tests the condition of the others and opens the
 * target of each one that holds. Opening writes a lasting unlock state, which is what keeps the
 * same rule from firing again on the next pass. Weapons also have a row in the running battle,
 * which is switched to available at the same time, so the two weapon tables stay in step.
 */
#include "core/unlock_rules.h"

#include <cstddef>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "interface/window_popup.h"
#include "platform/collision.h"
#include "core/object_types.h"
#include "world/o_spawner.h"
#include "world/scr_effects.h"

namespace {

constexpr UnlockTarget weapon(int k) { return {false, k}; }
constexpr UnlockTarget map(int k) { return {true, k}; }

// This builder and the ones below fill only the fields their test reads and leave the rest null or
// 0. The test and its fields must agree: unlock_rule_holds goes through the counter pointer
// without checking it for null.
constexpr unlock_rule survive(int on_map, double seconds, UnlockTarget t) {
  return {UnlockTest::survive_on_map, nullptr, on_map, seconds, t};
}
constexpr unlock_rule survive_any(double seconds, UnlockTarget t) {
  return {UnlockTest::survive_any_map, nullptr, 0, seconds, t};
}
constexpr unlock_rule reach(double Globals::*counter, double n, UnlockTarget t) {
  return {UnlockTest::at_least, counter, 0, n, t};
}
constexpr unlock_rule met(double Globals::*flag, UnlockTarget t) { return {UnlockTest::flag, flag, 0, 1, t}; }
constexpr unlock_rule beaten(int boss, UnlockTarget t) { return {UnlockTest::boss_beaten, nullptr, boss, 1, t}; }
constexpr unlock_rule situation(UnlockTest test, UnlockTarget t) { return {test, nullptr, 0, 1, t}; }

// The order here is the test order. Keep kUnlockRuleCount equal to the number of rows: too many
// rows do not compile, but a missing one is filled with zeros, which reads as "survive 0 seconds
// on map 0, unlock weapon 0".
constexpr std::array<unlock_rule, kUnlockRuleCount> kRules = {{
    // condition (map, seconds | counter, threshold), then what it unlocks      // rule
    survive(0, 300, weapon(4)),                                         // 1
    survive(13, 600, weapon(73)),                                       // 2
    survive(13, 1200, weapon(39)),                                      // 3
    survive(4, 600, weapon(78)),                                        // 4
    survive(1, 600, weapon(14)),                                        // 5
    survive(1, 1200, weapon(31)),                                       // 6
    survive(2, 600, weapon(34)),                                        // 7
    survive(2, 1200, weapon(110)),                                      // 8
    survive(3, 600, weapon(46)),                                        // 9
    survive(5, 600, weapon(43)),                                        // 10
    survive(5, 1200, weapon(63)),                                       // 11
    survive(6, 600, weapon(94)),                                        // 12
    survive(6, 1200, weapon(50)),                                       // 13
    survive(7, 600, weapon(101)),                                       // 14
    survive(7, 1200, weapon(87)),                                       // 15
    survive(8, 600, weapon(48)),                                        // 16
    survive(9, 600, weapon(45)),                                        // 17
    survive(9, 1200, weapon(91)),                                       // 18
    survive(10, 780, weapon(54)),                                       // 19
    survive(11, 600, weapon(60)),                                       // 20
    reach(&Globals::_mobs_killed, 1000, weapon(24)),                    // 21
    reach(&Globals::_mobs_killed, 10000, weapon(25)),                   // 22
    reach(&Globals::_mobs_killed, 100000, weapon(26)),                  // 23
    reach(&Globals::_mobs_killed, 1000000, weapon(67)),                 // 24
    reach(&Globals::_death, 1, weapon(56)),                             // 25
    reach(&Globals::_death, 10, weapon(59)),                            // 26
    reach(&Globals::_death, 100, weapon(58)),                           // 27
    reach(&Globals::_death, 1000, weapon(57)),                          // 28
    reach(&Globals::_boss_killed, 1, map(7)),                           // 29
    reach(&Globals::_boss_killed, 10, weapon(65)),                      // 30
    reach(&Globals::_boss_killed, 25, weapon(66)),                      // 31
    reach(&Globals::_boss_killed, 50, weapon(84)),                      // 32
    reach(&Globals::_bonus_skulls, 100, weapon(75)),                    // 33
    met(&Globals::_trade, weapon(64)),                                  // 34
    situation(UnlockTest::cat_meets_rat, weapon(74)),                   // 35
    situation(UnlockTest::diaries_owned, weapon(72)),                   // 36
    reach(&Globals::_gold_by_mobs, 100, weapon(76)),                    // 37
    reach(&Globals::_gold_by_mobs, 1000, weapon(82)),                   // 38
    reach(&Globals::_chests, 10, weapon(77)),                           // 39
    met(&Globals::_astrolog, weapon(79)),                               // 40
    reach(&Globals::_chests, 100, weapon(80)),                          // 41
    reach(&Globals::_bonus_hearts, 100, weapon(81)),                    // 42
    reach(&Globals::_lvl, 50, weapon(83)),                              // 43
    reach(&Globals::_lvl, 100, weapon(85)),                             // 44
    met(&Globals::_musician, weapon(86)),                               // 45
    reach(&Globals::_runes, 100, weapon(93)),                           // 46
    met(&Globals::_velna, weapon(97)),                                  // 47
    met(&Globals::_programmer, weapon(98)),                             // 48
    met(&Globals::_photographer, weapon(100)),                          // 49
    survive_any(1800, weapon(104)),                                     // 50
    survive_any(3600, weapon(105)),                                     // 51
    reach(&Globals::_reincarnations, 10, weapon(106)),                  // 52
    reach(&Globals::_reincarnations, 100, weapon(108)),                 // 53
    met(&Globals::_guide, weapon(109)),                                 // 54
    beaten(0, weapon(96)),                                              // 55: The Observer
    beaten(1, weapon(111)),                                             // 56: The Worm
}};

// Rows of the weapon table. Owning all three opens weapon 72 through rule 36.
constexpr std::array<int, 3> kDiaries = {69, 70, 71};

// The spawner's clock counts 30 ticks to the second, so 9000 ticks give 300 s, enough for rule 1
// on map 0. Without a spawner the time is 0, and no survival rule in the table holds, the lowest
// limit being 300.
double run_seconds(Game& g) {
  const o_spawner* s = g.rt.first<o_spawner>();
  return s ? s->_time / 30 : 0;
}

// A Black cat's mask, where the cat stands, overlaps a Rat.
bool cat_meets_rat(Game& g) {
  bool met = false;
  g.rt.each(obj::o_dmg_area_54, [&](plat::Instance& cat) {
    // Once one cat has matched, the short circuit skips the collision test for the cats still to
    // be visited.
    met = met || g.rt.collision->meeting(cat, cat.x, cat.y, obj::o_dmg_area_60);
  });
  return met;
}

// A diary whose row lies beyond the end of weapon_array counts as not owned, so an empty table
// gives false.
bool diaries_owned(const Globals& g) {
  for (int w : kDiaries)
    if (static_cast<std::size_t>(w) >= g.weapon_array.size() ||
        g.weapon_array[static_cast<std::size_t>(w)].run_state != kWeaponOwned)
      return false;
  return true;
}

}  // namespace

const std::array<unlock_rule, kUnlockRuleCount>& unlock_rules() { return kRules; }

// Writes two tables: weapon_array_active keeps the lasting unlock, weapon_array the state in this
// battle. An index outside the weapon table does nothing at all, not even the sound.
void scr_weapon_open(Game& g, int k) {
  if (k < 0 || k >= kWeaponCount) return;
  const auto slot = static_cast<std::size_t>(k);
  // 1.
  scr_sound(g, snd::snd_unlock_0, 1);
  // 2.
  g.weapon_array_active[slot].unlock_state = 1;
  // 3. and 4. It may be offered from the next level-up of this very battle.
  if (slot >= g.weapon_array.size()) return;
  weapon_entry& w = g.weapon_array[slot];
  // Set whatever the row held before, so a weapon already owned in this battle would go back to
  // being merely on offer. unlock_rules_pass avoids that by calling only for locked targets.
  w.run_state = kWeaponAvailable;
  const auto lang = static_cast<std::size_t>(g.language());
  // Comes last because the popup saves: the unlock state has to be in place by then to be part of
  // what is written.
  scr_hud_popup_open(g, w.icon_sprite, w.icon_frame, w.title[lang], w.description[lang], w.unlock_hint[lang]);
}

// A map has one row for both its lasting state and its texts, so a single range check covers
// everything here. As with weapons, the state is set before the popup saves.
void scr_map_open(Game& g, int k) {
  if (k < 0 || k >= static_cast<int>(g.map_array.size())) return;
  map_entry& m = g.map_array[static_cast<std::size_t>(k)];
  // 1.
  scr_sound(g, snd::snd_unlock_0, 1);
  // 2.
  m.unlock_state = 1;
  // 3.
  scr_hud_popup_open(g, m.preview_sprite, m.preview_frame, m.title[static_cast<std::size_t>(g.language())], "", "");
}

// Looks only at the condition, so a rule goes on holding after its target is open; callers that
// want to act once must also ask unlock_target_locked.
bool unlock_rule_holds(Game& g, const unlock_rule& rule) {
  switch (rule.test) {
    case UnlockTest::survive_on_map:
      // Both parts are needed: 600 s on map 13 satisfies rule 2, while the same time on map 4
      // satisfies rule 4 instead.
      return g.map_choose == rule.row && num_ge(run_seconds(g), rule.at_least);
    case UnlockTest::survive_any_map:
      return num_ge(run_seconds(g), rule.at_least);
    case UnlockTest::at_least:
      return num_ge(g.*rule.value, rule.at_least);
    case UnlockTest::flag:
      return truth(g.*rule.value);
    case UnlockTest::cat_meets_rat:
      return cat_meets_rat(g);
    case UnlockTest::diaries_owned:
      return diaries_owned(g);
    case UnlockTest::boss_beaten:
      // A negative row turns into a huge unsigned number in the cast, so this one comparison
      // rejects indexes off either end before the array is read.
      return static_cast<std::size_t>(rule.row) < g.mega_array.size() &&
             truth(g.mega_array[static_cast<std::size_t>(rule.row)].beaten);
  }
  // Reached only by a value that is none of the enumerators; such a rule never holds.
  return false;
}

// An index past the end of its table counts as not locked, so the pass leaves that rule alone.
// weapon_table.cpp takes the opposite view for its own purposes: there a weapon without an unlock
// slot is locked.
bool unlock_target_locked(const Globals& g, UnlockTarget target) {
  const auto k = static_cast<std::size_t>(target.index);
  if (target.is_map) return k < g.map_array.size() && num_eq(g.map_array[k].unlock_state, 0);
  return k < g.weapon_array_active.size() && num_eq(g.weapon_array_active[k].unlock_state, 0);
}

// Several rules may hold in one frame: each opens its target in table order, each popup
// replacing the one before, and each saves.
void unlock_rules_pass(Game& g) {
  for (const unlock_rule& rule : kRules) {
    // The lock is tested first because it is a plain lookup, while a condition may search the
    // world for cats and rats. Thresholds are minimums, so one pass can open several steps of a
    // series: at 10000 mobs killed, rules 21 and 22 both hold.
    if (!unlock_target_locked(g, rule.target) || !unlock_rule_holds(g, rule)) continue;
    if (rule.target.is_map)
      scr_map_open(g, rule.target.index);
    else
      scr_weapon_open(g, rule.target.index);
  }
}
