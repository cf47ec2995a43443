#pragma once
// The 14 maps a battle is fought on: built once when o_globals is created, before the load, and
// kept across rooms so that purchases, unlocks and records stay in memory.
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/types.h"

inline constexpr int kMapCount = 14;

struct map_entry {
  double unlock_state = 0;  // 0 locked, 1 new (red dot), 2 seen
  plat::SpriteId preview_sprite = plat::no_sprite;
  int preview_frame = 0;  // the map's index
  std::string tile_layer;
  int wall_rarity = 0;  // a ground cell carries a wall with chance 1 in wall_rarity + 1
  LangText title;
  bool buyable = false;
  int price = 0;       // gold
  LangText hint;       // shown in place of a price on a map that cannot be bought
  double best_time = 0;  // frames
};

struct Globals;

// The 14 rows with their values at first start.
std::vector<map_entry> map_rows();
// Fills map_array; called once, at the creation of o_globals, before the save files are read.
void map_table_build(Globals& g);
