#pragma once
// The game-wide state: plain globals with the names the game uses everywhere.
// Game derives from Globals, so every handler reads them as g._gold, g.game_speed.
#include <vector>

#include "core/enemy_table.h"
#include "core/map_table.h"
#include "core/weapon_table.h"

// The unlock state of weapon k, kept across runs in slot k of weapon_array_active.
struct weapon_unlock {
  int unlock_state = 0;  // 0 locked, 1 new (red dot), 2 seen
};

struct Globals {
  double game_speed = 1;  // the world's time scale: 1 running, 0 frozen

  // Unlock state of every weapon, kept across runs: slot k is weapon k (112 to 198 stay unused).
  std::vector<weapon_unlock> weapon_array_active = std::vector<weapon_unlock>(199);

  // The content tables: maps (built once at start-up), enemy kinds and weapons (rebuilt at
  // every room entry).
  std::vector<map_entry> map_array;
  std::vector<enemy_entry> enemy_array;
  std::vector<weapon_entry> weapon_array;
};
