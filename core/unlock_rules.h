#pragma once
// Most weapons and one map are earned by deeds: 56 rules, tested by o_globals in every frame of
// a battle (also while the world stands still), compare the lifetime counters, the run clock,
// the characters met in this run and a few weapon situations against fixed thresholds. A rule
// whose target is still locked and whose condition holds unlocks it for good through
// scr_weapon_open or scr_map_open, which also serve the weapon chests and dated presents.
#include <array>

class Game;
struct Globals;

// Plays the unlock call, marks weapon k new, makes it available in the running battle and shows
// its popup (icon, title, description, unlock hint), which saves every file.
void scr_weapon_open(Game& g, int k);
// Plays the unlock call, marks map k new and shows its popup (preview and title), which saves.
void scr_map_open(Game& g, int k);

// What a rule compares.
enum class UnlockTest {
  survive_on_map,   // the run time on map `row` reaches `at_least` seconds
  survive_any_map,  // the run time on any map reaches `at_least` seconds
  at_least,         // a lifetime counter or the run's level reaches `at_least`
  flag,             // a character of this run has been met (an NPC flag is 1)
  cat_meets_rat,    // a Black cat in the world overlaps a Rat
  diaries_owned,    // the three diaries are owned together in this battle
  boss_beaten,      // the boss of mega_array row `row` has been beaten
};

struct UnlockTarget {
  bool is_map;  // a map row, else a weapon row
  int index;
};

struct unlock_rule {
  UnlockTest test;
  double Globals::*value;  // the counter or flag read (at_least, flag)
  int row;                 // survive_on_map: the map; boss_beaten: the boss's mega_array row
  double at_least;         // seconds, or the counter's threshold
  UnlockTarget target;
};

inline constexpr int kUnlockRuleCount = 56;
// The rules in the order they are tested: rule n is entry n - 1.
const std::array<unlock_rule, kUnlockRuleCount>& unlock_rules();

// Whether a rule's condition holds now (whatever its target's state).
bool unlock_rule_holds(Game& g, const unlock_rule& rule);
// Whether a rule's target is still locked.
bool unlock_target_locked(const Globals& g, UnlockTarget target);
// Every rule in order: each one whose target is locked and whose condition holds opens it.
void unlock_rules_pass(Game& g);
