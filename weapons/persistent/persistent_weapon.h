#pragma once
// The skeleton every persistent weapon shares. The firing loop goes on making an instance at
// every period, as for a fired weapon; the instance cap decides in each new instance's create
// whether it joins the set or is refused, and a refused one vanishes at its first draw. The set
// fills itself through the copy chain (one successor every 0.5 s until one is refused), nothing
// ends by time, and every step reads size, damage and the cooldown ratio from the live row, so
// an upgrade reaches the whole set at once.
//
// A persistent weapon's handlers read in this order:
//   create: persistent_cap_test first, then its own set-up with persistent_setup;
//   step:   scr_alarm_count, persistent_refresh_damage, instance scale, particles,
//           persistent_keep_alive, persistent_chain, motion, hits;
//   draw:   persistent_refused_drawn first (nothing more when it answers true).
//
// The crystal-ball auras and the Happiness's grass use timer slot 0 as their hit-list period
// instead of a life: they re-arm it themselves when it runs out and never call
// persistent_keep_alive, which would hold their period full for ever.
#include "weapons/weapon_object.h"

class Game;

// How many live instances a weapon's set may hold.
enum class Cap {
  weapon_count,  // count + buff_count
  one,           // 1, whatever the weapon count
  twice,         // 2 x weapon count
  thrice,        // 3 x weapon count
};

// How a weapon refreshes _dmg at every step.
enum class DamageRefresh {
  none,                // keeps the damage of its create
  every_step,          // _dmg_base x damage x buff_damage
  every_step_dmg_up,   // that times _dmg_up once more
};

// A companion, segment or tendril states its carrier's row: it reads that row's size, damage
// and cooldown ratio, never a row of its own.
struct PersistentWeapon {
  int row;             // its row of weapon_array (for a companion, its carrier's)
  double base_damage;  // B: _dmg_base = B x _dmg_up
  Cap cap;
  bool chain;          // makes successors every 0.5 s until one is refused
  DamageRefresh refresh;
  double k = 1;        // size factor
};

// The allowed number of live instances, read from the live row and buff.
int instance_cap(const Game& g, const PersistentWeapon& p);

// Create step 1: n, the live instances of the type with this one, against the cap; sets _dest
// (1: refused) and returns n. A refused instance counts until its first draw removes it.
int persistent_cap_test(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p);

// The direction sign of the n-th instance of a type: -1 for odd n, +1 for even n.
inline double parity_sign(int n) { return n % 2 == 1 ? -1 : 1; }

// Damage, chain counters, chain timer (0.5 s), life timer (1 s) and an empty hit list.
void persistent_setup(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p);

// The weapon size times the size factor: the instance scale before any direction sign.
double persistent_scale(const Game& g, const PersistentWeapon& p);

// _dmg again from the live row and buff, as the weapon's refresh rule says.
void persistent_refresh_damage(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p);

// The life timer back to its full second: a persistent weapon never ends by time.
void persistent_keep_alive(PersistentWeaponObject& w);

// Once the chain timer runs out it is parked and _count rises; while _count is below
// _count_max + 111 a successor of the same type is made at the player at this depth, with this
// instance's _count and _count_max. Returns the successor, or nullptr.
PersistentWeaponObject* persistent_chain(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p);

// Draw step 1: a refused instance leaves at once, without any handler, and draws nothing.
bool persistent_refused_drawn(PersistentWeaponObject& w);
