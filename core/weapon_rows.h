#pragma once
// The authored rows of the weapon table and their texts, as data. The row build reads them.
#include "core/language.h"
#include "core/weapon_table.h"

// The values that differ between weapons before the balancing pass.
struct WeaponRow {
  plat::TypeId area_object;  // created at each firing
  double period;             // s
  double period_min;         // s; authored only for periods of 8 s or more, else the pass sets it
  int spawn_depth;
  double order_key;
  int survive_minutes;  // a survival weapon's time limit; its hint is composed from it
};

struct WeaponTexts {
  Words title;
  Words description;
  Words unlock_hint;  // empty for chest weapons and for survival weapons (composed)
};

// The start of a survival hint; the map's title follows.
struct SurvivalPrefix {
  int minutes;
  Words prefix;
};

extern const WeaponRow kWeaponRows[kWeaponCount];
extern const WeaponTexts kWeaponTexts[kWeaponCount];
extern const SurvivalPrefix kSurvivalPrefixes[4];
