/*
 * Gives a weapon its size, damage and timers from its row, then lets its step end it, chain a
 * successor and hit enemies. The tests read the timers loaded at setup, and both hit loops share
 * one scratch vector.
 */
#include "weapons/fired/fired_weapon.h"

#include "core/game.h"
#include "core/object_types.h"
#include "core/scr_view.h"
#include "platform/collision.h"
#include "weapons/weapon_rules.h"

void fired_setup(Game& g, WeaponObject& w, const FiredWeapon& f) {
  const double s = f.k * weapon_size(g, f.row);
  w.image_xscale = w.image_yscale = s;

  w._dmg_base = f.base_damage * g._dmg_up;
  w._dmg = w._dmg_base * damage_factor(g, f.row);

  w._count = 0;
  w._count_max = 0;
  // Timers count 30 to the second, so a 0.5 s delay loads 15.
  w._alarm[kChainTimer] = f.chain_s * 30;
  w._alarm_max[kLifeTimer] = f.life_s * 30;
  w._alarm[kLifeTimer] = w._alarm_max[kLifeTimer];
  w._list_enemy_done.clear();
}

bool fired_end_test(Game& g, WeaponObject& w, End rule) {
  const bool ends =
      w._alarm.ran_out(kLifeTimer) || (rule == End::life_or_view && !scr_in_view_64(g, w.x, w.y));
  if (ends) w.instance_destroy();
  return ends;
}

WeaponObject* fired_chain_test(Game& g, WeaponObject& w, CopyPoint at) {
  if (!w._alarm.ran_out(kChainTimer)) return nullptr;
  // Parked before the count test, so an instance makes at most one successor.
  w._alarm[kChainTimer] = kNoChain * 30;
  w._count += 1;
  // With _count_max 3, counts 1 and 2 each make a copy and 3 stops: three instances in all.
  if (!num_lt(w._count, w._count_max)) return nullptr;
  return &chain_successor(g, w, at);
}

double life_fraction(const WeaponObject& w) {
  const double full = w._alarm_max[kLifeTimer];
  // A life loaded as 0 yields 0 instead of dividing by it.
  return full > 0 ? w._alarm[kLifeTimer] / full : 0;
}

void manual_hit_circle(Game& g, WeaponObject& w, double r) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_circle(w.x, w.y, r, obj::o_enemy, found);
  if (!found.empty()) dmg_apply(g, found, w._dmg, w._list_enemy_done, 0, 0);
}

void manual_hit_sprite(Game& g, WeaponObject& w) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->all_meeting(w, w.x, w.y, obj::o_enemy, found);
  if (!found.empty()) dmg_apply(g, found, w._dmg, w._list_enemy_done, 0, 0);
}
