/*
 * Paces a zone's repeat hits by periodically forgetting which enemies it has hit.
 */
#include "weapons/fired/ground_zone.h"

// A 0.5 s period arms 15.
void zone_arm_tick(WeaponObject& w, double period_s) { w._alarm[kHitListTimer] = period_s * 30; }

void zone_tick(WeaponObject& w, double period_s) {
  if (!w._alarm.ran_out(kHitListTimer)) return;
  w._list_enemy_done.clear();
  zone_arm_tick(w, period_s);
}
