#pragma once
// The 112 weapons: rebuilt at every room entry from the authored rows, balanced, and with the
// locked weapons out of the run. The level-up and the astrologer change rows during a run; the
// next room entry throws those changes away.
#include <vector>

#include "core/language.h"
#include "platform/types.h"

inline constexpr int kWeaponCount = 112;

// The depths at which weapons are spawned, around the two shared particle systems.
inline constexpr int kDepthOverUpperParticles = -10000001;
inline constexpr int kDepthUpperParticles = -10000000;
inline constexpr int kDepthLowerParticles = 10000000;
inline constexpr int kDepthUnderLowerParticles = 10000001;
// A number of hairs behind a depth, each far below one depth step of -y: drawn just under what
// stands there (a serpent's segments under its head, the Shadow clone under the character).
inline constexpr double hair_behind(double depth, int hairs = 1) { return depth + 1e-4 * hairs; }

// Run state of a weapon: out of this run, may be offered, fires.
inline constexpr int kWeaponLocked = -1;
inline constexpr int kWeaponAvailable = 0;
inline constexpr int kWeaponOwned = 1;

struct weapon_entry {
  // state
  int run_state = kWeaponAvailable;  // only kWeaponOwned counts as true
  // firing, in seconds
  double period = 0;
  double period_min = 0;   // floor of the cooldown upgrade
  double period_base = 0;  // the period the run started with
  // what a firing creates, and where
  plat::TypeId area_object = plat::no_type;
  double spawn_dx = 0, spawn_dy = 0;  // from the character's position
  int spawn_depth = kDepthUpperParticles;
  int count = 1, count_max = 1;
  double scale = 1, scale_max = 1;
  plat::SpriteId icon_sprite = plat::no_sprite;
  int icon_frame = 0;
  double damage = 1;
  double damage_step = 1;  // the damage factor the run started with: unit of the damage upgrade
  // where the weapon sits in the collection and where it is found
  double order_key = 0;
  LangText unlock_hint;  // empty in every language for a weapon found in weapon chests
  LangText title;
  LangText description;
};

struct Globals;
struct map_entry;

// ---- the build, at every room entry: rows, balancing pass, run-state reset ---------------------
// The 112 rows with their authored values; survival hints name the maps' titles.
std::vector<weapon_entry> weapon_rows(const std::vector<map_entry>& maps);
// Turns the authored periods and damages into the ones a run plays with.
void weapon_balance(std::vector<weapon_entry>& weapons);
// Locked weapons (by weapon_array_active) go out of the run; unlocked ones may be offered.
void weapon_run_state_reset(Globals& g);
// All three steps into weapon_array.
void weapon_table_build(Globals& g);

// ---- upgrades within a run: what may be offered, and what taking it does -----------------------
// Ten cooldown upgrades take period from period_base to period_min.
bool can_upgrade_cooldown(const weapon_entry& w);
void upgrade_cooldown(weapon_entry& w);
// Three count upgrades take count from 1 to 4 (more once the astrologer raises the cap).
bool can_upgrade_count(const weapon_entry& w);
void upgrade_count(weapon_entry& w);
// Ten scale upgrades take scale from 1 to 1.5.
bool can_upgrade_scale(const weapon_entry& w);
void upgrade_scale(weapon_entry& w);
// Each damage upgrade adds a tenth of the damage the run started with; there is no cap.
void upgrade_damage(weapon_entry& w);
// The astrologer's outcome 0: k more count, and k more room for it, on every weapon.
void raise_weapon_counts(std::vector<weapon_entry>& weapons, int k);

// ---- what the order key decides ----------------------------------------------------------------
// The collection: every weapon by ascending order_key, equal keys in row order.
std::vector<int> weapon_collection_order(const std::vector<weapon_entry>& weapons);
// A map's weapon chest may hold the still locked weapons found on it: key equal to the map's
// number and no unlock hint.
std::vector<int> weapon_chest_candidates(const Globals& g, int map);
// The still locked weapons a map yields (its chest, survival and diary weapons), in row order.
std::vector<int> weapons_of_map(const Globals& g, int map);
