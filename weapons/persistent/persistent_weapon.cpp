/*
 * Supplies the create, step and draw stages that persistent weapons have in common. Create counts
 * the live instances and marks one beyond the cap in _dest, then fills in damage, timers and
 * counters; the first draw reads that mark and removes the instance. In between, the steps renew
 * damage and life and may make a successor, so a chained set grows one instance at a time.
 */
#include "weapons/persistent/persistent_weapon.h"

#include "core/game.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"

namespace {

constexpr double kChainDelay = 0.5;  // s between successors
constexpr double kLife = 1;          // s, re-armed at every step
// The bound of a chain beyond the weapon count; the cap always stops it first.
constexpr double kChainSlack = 111;

}  // namespace

int instance_cap(const Game& g, const PersistentWeapon& p) {
  const int n = weapon_count(g, p.row);
  switch (p.cap) {
    case Cap::weapon_count: return n;
    case Cap::one: return 1;
    case Cap::twice: return 2 * n;
    case Cap::thrice: return 3 * n;
  }
  return n;
}

int persistent_cap_test(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p) {
  const int n = g.rt.count(w.object_index);
  // n includes this instance, hence the strict comparison: with a cap of 3 the third stays and the
  // fourth is refused.
  w._dest = n > instance_cap(g, p) ? 1 : 0;
  return n;
}

void persistent_setup(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p) {
  w._dmg_base = p.base_damage * g._dmg_up;
  w._dmg = w._dmg_base * damage_factor(g, p.row);
  w._count = 0;
  w._count_max = 0;
  w._alarm[kChainTimer] = p.chain ? kChainDelay * 30 : kNoChain * 30;
  w._alarm_max[kLifeTimer] = kLife * 30;
  w._alarm[kLifeTimer] = w._alarm_max[kLifeTimer];
  w._list_enemy_done.clear();
}

double persistent_scale(const Game& g, const PersistentWeapon& p) { return p.k * weapon_size(g, p.row); }

void persistent_refresh_damage(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p) {
  switch (p.refresh) {
    case DamageRefresh::none: return;
    case DamageRefresh::every_step: w._dmg = w._dmg_base * damage_factor(g, p.row); return;
    // _dmg_base already holds _dmg_up as it stood at create, and the live value multiplies on top:
    // base 100 and _dmg_up 1.2 give 144 at damage factor 1.
    case DamageRefresh::every_step_dmg_up: w._dmg = w._dmg_base * damage_factor(g, p.row) * g._dmg_up; return;
  }
}

void persistent_keep_alive(PersistentWeaponObject& w) { w._alarm[kLifeTimer] = w._alarm_max[kLifeTimer]; }

PersistentWeaponObject* persistent_chain(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p) {
  if (!p.chain || !w._alarm.ran_out(kChainTimer)) return nullptr;
  // Parked before the bound test, so one run-out yields at most one successor.
  w._alarm[kChainTimer] = kNoChain * 30;
  w._count += 1;
  if (!num_lt(w._count, w._count_max + kChainSlack)) return nullptr;
  return &static_cast<PersistentWeaponObject&>(chain_successor(g, w));
}

bool persistent_refused_drawn(PersistentWeaponObject& w) {
  if (!truth(w._dest)) return false;
  w.rt().remove(w);
  return true;
}
