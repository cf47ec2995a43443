#pragma once
// The 45 enemy kinds: rebuilt at every room entry, so every run starts from the same numbers.
// In every room but the first each kind also gets a hit sprite, freed when the room is left.
#include <string>
#include <vector>

#include "platform/types.h"

class Game;
struct Globals;

inline constexpr int kEnemyKindCount = 45;

struct enemy_entry {
  plat::SpriteId sprite = plat::no_sprite;  // worn for movement and drawing
  double hp = 0;      // before the spawner's hp factor
  double damage = 0;  // melee: hp taken per frame in reach; shooter: damage of one shot
  double speed = 0;   // px per frame
  double reach = 0;   // px between the enemy's and the character's origins; times the enemy's scale
  // The shot: whether the kind shoots instead of hitting, how often and what.
  bool shooter = false;
  double shot_period = 0;  // s; 0 for melee kinds
  std::string shot_type;   // "fire", "poison", "light" or "stick"; "" for melee kinds
  // A copy of sprite with one rectangle mask over all frames: what weapons hit. None in the first room.
  plat::SpriteId hit_sprite = plat::no_sprite;
};

// The 45 rows as authored, without hit sprites.
std::vector<enemy_entry> enemy_rows();
// At every room entry, after the run reset: the rows anew, each with its hit sprite unless the
// room entered is the first one.
void enemy_table_build(Game& g);
// At every room exit, after the save: frees every hit sprite the entry made (none in the first room).
void enemy_table_free_hit_sprites(Game& g);
// The astrologer's blessing or curse on the enemies spawned from now on in this run.
void enemy_table_scale_hp(Globals& g, double factor);
