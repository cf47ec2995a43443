#pragma once
// The game-wide state: plain globals with the names the game uses everywhere.
// Game derives from Globals, so every handler reads them as g._gold, g.game_speed.
#include <array>
#include <string>
#include <vector>

#include "core/enemy_table.h"
#include "core/map_table.h"
#include "core/numbers.h"
#include "core/weapon_table.h"
#include "interface/hud_text.h"
#include "world/world_globals.h"

// 0 on desktop systems (keys and mouse steer, the orientation follows the window's shape),
// 1 on touch systems (the touch joystick, the orientation is an option). Decided when the game
// is built, here and nowhere else.
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
inline constexpr int kOsKind = 1;
#else
inline constexpr int kOsKind = 0;
#endif

// The unlock state of weapon k, kept across runs in slot k of weapon_array_active.
struct weapon_unlock {
  double unlock_state = 0;  // 0 locked, 1 new (red dot), 2 seen
};

// One boss's slot of mega_array: 0 The Observer, 1 The Worm, 2 The Cultist; the rest stay 0.
struct mega_entry {
  double beaten = 0;
};

inline constexpr int kWeaponSlots = 199;  // weapon_array_active: weapons 0 to 111, the rest unused
inline constexpr int kMegaSlots = 99;

// The nine run-wide factors of buff, by slot.
enum BuffSlot : int {
  buff_scale,          // weapon size
  buff_count,          // extra copies per firing, and room under the instance caps
  buff_cooldown,       // factor of every weapon period
  buff_damage,         // factor of every weapon's damage
  buff_pickup_radius,  // factor of the pickups' magnet radius
  buff_exp,            // factor of the experience per kill
  buff_hp_max,         // factor of the character's maximum hp
  buff_hp_regen,       // extra regeneration, hp per second
  buff_speed,          // factor of the character's speed (and the enemy speeds derived from it)
  kBuffSlots
};
inline constexpr std::array<double, kBuffSlots> kBuffReset = {1, 0, 1, 1, 1, 1, 1, 0, 1};

// The core's state: everything o_globals owns. A launch starts from these values, and so does
// a game restart, when o_globals is created again (it resets this part as a whole).
struct CoreGlobals {
  // Switches of the whole launch (never saved).
  double game_speed = 1;    // the world's time scale: 1 running, 0 frozen
  double _first_start = 1;  // the first-start language choice is due
  double ads_loaded = 0;    // ads are enabled
  int _os = kOsKind;
  // Why progress isn't being kept ("" while it is), naming where it failed: the save folder
  // can't be read or written, the last save failed, or another copy of the game holds the
  // folder. The main menu shows it after its headline row (progress unsaved or unread).
  std::string _save_problem;
  int _save_problem_row = 0;
  double _save_folder_taken = 0;  // another copy holds the folder: the menu says so in the language
  double _save_blocked = 0;

  // Lifetime counters and permanent upgrades ("_save.txt").
  double _gold = 0;
  double _gold_by_mobs = 0;  // coins picked up, all time
  double _ads_gold_plus = 0;  // gold an ad reward has just granted, shown until tapped away (not saved)
  double _mobs_killed = 0;
  double _boss_killed = 0;  // Giants
  double _death = 0;
  double _chests = 0;
  double _bonus_hearts = 0;
  double _bonus_skulls = 0;
  double _runes = 0;
  double _reincarnations = 0;  // revives taken
  double _hp_up = 1;      // factor of the character's maximum hp
  double _hp_reg_up = 0;  // regeneration, hp per second
  double _dmg_up = 1;     // factor of every weapon's damage
  double _speed_up = 1;   // factor of the character's speed

  // Options ("_options.txt").
  double option_sound = 1;
  double option_controller_side = 1;  // which side of the screen the touch controls take
  double option_language = 0;         // 0 English, 1 Russian, 2 Spanish: read it through language()
  double option_hp_bars = 1;          // hp bars over regular enemies
  double option_dmg_show = 0;         // floating damage and heal numbers
  double option_orientation = 0;      // 0 landscape, 1 portrait

  // The content tables: maps (built once at start-up), enemy kinds and weapons (rebuilt at
  // every room entry).
  std::vector<map_entry> map_array;
  std::vector<enemy_entry> enemy_array;
  std::vector<weapon_entry> weapon_array;
  int map_choose = 0;  // the chosen map, 0 to 13

  // Unlocks kept across runs: boss flags ("_mega.txt") and weapon states ("_weapons.txt").
  std::vector<mega_entry> mega_array = std::vector<mega_entry>(kMegaSlots);
  std::vector<weapon_unlock> weapon_array_active = std::vector<weapon_unlock>(kWeaponSlots);

  // The current run, reset at every room entry.
  double _gameover = 0;  // the character is dead and the game-over screen is up
  double _lvl = 0;
  double _exp = 5;  // 5 at level 0: the first level-up chooses the run's first weapon
  double _mobs_killed_current = 0;
  double _gold_current = 0;
  double _gold_drop = 1;      // a killed enemy may drop a coin
  double _gold_drop_num = 0;  // coins on the ground at the last step
  std::array<double, kBuffSlots> buff = kBuffReset;

  // The view grown by 64 and by 128 px on every side, as the camera left it; kept outside battles.
  double _camera_x_0_64 = 0, _camera_y_0_64 = 0, _camera_x_1_64 = 0, _camera_y_1_64 = 0;
  double _camera_x_0_128 = 0, _camera_y_0_128 = 0, _camera_x_1_128 = 0, _camera_y_1_128 = 0;

  // The language index for the text tables: a fractional option counts by its whole part.
  int language() const { return static_cast<int>(whole_part(option_language)); }
};

// The interface's state: the UI text table it builds at its creation.
struct InterfaceGlobals {
  UiTextTable _text;  // rows by number, then entry, then language
};

struct Globals : CoreGlobals, WorldGlobals, InterfaceGlobals {};
