#pragma once
// The fields every weapon object type shares: what the firing loop hands over (the copy chain's
// counters), the damage it deals, its own timers, its hit list and its trail. The loop creates a
// weapon's object and sets _count_max right after its create.
#include "core/scr_alarm.h"
#include "core/scr_dmg.h"
#include "core/scr_trace.h"
#include "platform/instance.h"

// The four weapon timer slots of _alarm.
enum WeaponTimer : int {
  kLifeTimer = 0,
  kChainTimer = 1,
  kHitListTimer = 2,
  kCompanionTimer = 3,
};

class WeaponObject : public plat::Instance {
 public:
  double _count = 0;      // place in the copy chain: 0 for the instance the firing loop made
  double _count_max = 0;  // length of the chain: the weapon count at the firing
  double _dmg_base = 0;   // the weapon's base damage times _dmg_up
  double _dmg = 0;        // damage per hit
  Alarms _alarm, _alarm_max;
  HitList _list_enemy_done;
  TraceBody _trace_body;
};

// A persistent weapon also knows whether the instance cap refused it, and which way it turns.
class PersistentWeaponObject : public WeaponObject {
 public:
  double _dest = 0;                // 1: refused by the cap, gone at its first draw
  double image_xscale_delta = 1;   // -1 for the odd-numbered instances of its type, else +1
};
