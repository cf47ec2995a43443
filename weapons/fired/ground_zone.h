#pragma once
// What every ground zone shares: it stands where target placement puts it (weapon_rules.h) and
// hits at a steady tick. The tick empties the hit list whenever the hit-list timer runs out and
// re-arms it with the same period, before the step's hits: an enemy inside is hit on the first
// step of every period it spends there, and not again within it. (scr_dmg_circle still empties
// the list on any step that touches no enemy at all.)
#include "weapons/weapon_object.h"

// At creation: the first tick comes one period after the first step's hits.
void zone_arm_tick(WeaponObject& w, double period_s);
// Every step, before the hits.
void zone_tick(WeaponObject& w, double period_s);
