/*
 * Builds the run's weapon table and answers what may be upgraded or found. The build makes fresh
 * rows, balances them and then takes locked weapons out, in that order. Upgrades later change
 * those rows in place, using the base period, floor and damage step that balancing left behind.
 * The searches at the end combine a row's order key with the lasting unlock state.
 */
#include "core/weapon_table.h"

#include <algorithm>
#include <numeric>

#include "assets/names.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/weapon_rows.h"

namespace {

const Words& survival_prefix(int minutes) {
  for (const SurvivalPrefix& p : kSurvivalPrefixes)
    if (p.minutes == minutes) return p.prefix;
  return kSurvivalPrefixes[0].prefix;  // every survival row names one of the four times
}

// "Survive at least 10 minutes in " and the title of the map the key names, per language.
LangText survival_hint(int minutes, const map_entry& map) {
  const LangText prefix = survival_prefix(minutes).text();
  LangText hint;
  for (int lang = 0; lang < kLanguageCount; ++lang) hint[lang] = prefix[lang] + map.title[lang];
  return hint;
}

// A weapon with no unlock slot counts as locked.
bool still_locked(const Globals& g, int n) {
  return n >= static_cast<int>(g.weapon_array_active.size()) || num_eq(g.weapon_array_active[n].unlock_state, 0);
}

}  // namespace

// For a survival weapon the whole part of the order key is the map index: 13.02 takes its title
// from map 13. The maps must therefore be loaded first; at() throws if that row is missing.
std::vector<weapon_entry> weapon_rows(const std::vector<map_entry>& maps) {
  std::vector<weapon_entry> rows(kWeaponCount);
  for (int n = 0; n < kWeaponCount; ++n) {
    const WeaponRow& r = kWeaponRows[n];
    const WeaponTexts& t = kWeaponTexts[n];
    weapon_entry& w = rows[n];
    w.run_state = kWeaponAvailable;
    w.period = w.period_base = r.period;
    w.period_min = r.period_min;
    w.area_object = r.area_object;
    w.spawn_dx = 0;
    w.spawn_dy = n == 0 ? -8 : 0;  // the phantom sword appears a little above the character
    w.spawn_depth = r.spawn_depth;
    w.count = 1;
    w.scale = 1;
    w.damage = 1;
    w.icon_sprite = spr::s_weapon_icon_0;
    w.icon_frame = n;
    w.order_key = r.order_key;
    w.title = t.title.text();
    w.description = t.description.text();
    w.unlock_hint = r.survive_minutes > 0
                        ? survival_hint(r.survive_minutes, maps.at(static_cast<std::size_t>(whole_part(r.order_key))))
                        : t.unlock_hint.text();
  }
  return rows;
}

// Run it once on fresh rows, since a second pass would multiply again. A 2 s weapon becomes 6 s
// with a floor of about 3.43 s; its damage goes from 1 to 3, then doubles to 6 because 6 is above
// 3.
void weapon_balance(std::vector<weapon_entry>& weapons) {
  for (weapon_entry& w : weapons) {
    // Holds the authored damage for now; the last line of the loop divides by it to get the total
    // factor.
    w.damage_step = w.damage;
    // Quick weapons fire three times slower and hit three times harder; middling ones 2.5 times.
    // Weapons of 8 s or more keep their authored period and floor.
    if (num_lt(w.period, 5)) {
      w.period *= 3;
      w.period_min = w.period / 1.75;
      w.period_base = w.period;
      w.damage *= 3;
    } else if (num_lt(w.period, 8)) {
      w.period *= 2.5;
      w.period_min = w.period / 1.75;
      w.period_base = w.period;
      w.damage *= 2.5;
    }
    if (num_gt(w.period, 3)) w.damage *= 2;  // strictly: a weapon left at 3 s is not doubled
    w.count_max = 4;
    w.scale_max = 1.5;
    w.damage_step = w.damage / w.damage_step;
  }
}

void weapon_run_state_reset(Globals& g) {
  for (int n = 0; n < static_cast<int>(g.weapon_array.size()); ++n)
    g.weapon_array[n].run_state = still_locked(g, n) ? kWeaponLocked : kWeaponAvailable;
}

// The reset must come last: weapon_rows marks every weapon as available, locked ones included.
void weapon_table_build(Globals& g) {
  g.weapon_array = weapon_rows(g.map_array);
  weapon_balance(g.weapon_array);
  weapon_run_state_reset(g);
}

bool can_upgrade_cooldown(const weapon_entry& w) { return num_gt(w.period, w.period_min); }
// The step is a tenth of the original span, not of what is left, so all steps are equal. It does
// not test the floor; ask can_upgrade_cooldown first.
void upgrade_cooldown(weapon_entry& w) { w.period -= 0.1 * (w.period_base - w.period_min); }

bool can_upgrade_count(const weapon_entry& w) { return w.count < w.count_max; }
void upgrade_count(weapon_entry& w) { w.count += 1; }

bool can_upgrade_scale(const weapon_entry& w) { return num_lt(w.scale, w.scale_max); }
void upgrade_scale(weapon_entry& w) { w.scale += 0.05; }

void upgrade_damage(weapon_entry& w) { w.damage += 0.1 * w.damage_step; }

// Raising both by the same amount leaves the number of count upgrades still to be taken unchanged.
void raise_weapon_counts(std::vector<weapon_entry>& weapons, int k) {
  for (weapon_entry& w : weapons) {
    w.count += k;
    w.count_max += k;
  }
}

std::vector<int> weapon_collection_order(const std::vector<weapon_entry>& weapons) {
  std::vector<int> order(weapons.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return num_lt(weapons[a].order_key, weapons[b].order_key); });
  return order;
}

std::vector<int> weapon_chest_candidates(const Globals& g, int map) {
  std::vector<int> found;
  for (int n = 0; n < static_cast<int>(g.weapon_array.size()); ++n) {
    const weapon_entry& w = g.weapon_array[n];
    // The key must equal the map number itself: 1 matches map 1, while 1.01, a survival weapon,
    // does not.
    if (num_eq(w.order_key, map) && w.unlock_hint[0].empty() && still_locked(g, n)) found.push_back(n);
  }
  return found;
}

std::vector<int> weapons_of_map(const Globals& g, int map) {
  std::vector<int> found;
  for (int n = 0; n < static_cast<int>(g.weapon_array.size()); ++n)
    if (whole_part(g.weapon_array[n].order_key) == map && still_locked(g, n)) found.push_back(n);
  return found;
}
