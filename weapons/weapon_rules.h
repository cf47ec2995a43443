#pragma once
// What every weapon object reads and does the same way, fired or persistent: its row's size,
// count and cooldown ratio, the copy chain and the aim rules. Glows and particle bursts are the
// world's effects (world/scr_effects.h).
#include "platform/types.h"

class Game;
class o_enemy;
class WeaponObject;
namespace plat {
class Instance;
}

struct WorldPoint {
  double x = 0, y = 0;
};

// ---- the weapon's row, read live --------------------------------------------------------------
// buff_scale x the row's scale.
double weapon_size(const Game& g, int row);
// The row's count + buff_count.
int weapon_count(const Game& g, int row);
// period_base / period / buff_cooldown: 1 at the start of a run, rising with cooldown upgrades.
double cooldown_ratio(const Game& g, int row);
// The row's damage x buff_damage: what _dmg_base is multiplied by.
double damage_factor(const Game& g, int row);

// ---- the copy chain ---------------------------------------------------------------------------
// Where a copy starts: at the player, or at a point jittered about it by a uniform [-j, j) x |s|
// on each axis (x drawn first), s the creating instance's scale.
struct CopyPoint {
  double jitter = 0;
};
inline constexpr CopyPoint kAtPlayer{};
WorldPoint copy_point(Game& g, const WeaponObject& w, CopyPoint at);
// The next instance of w's chain: the same type at the copy point (no spawn offset), at w's
// depth, with w's _count and _count_max.
WeaponObject& chain_successor(Game& g, const WeaponObject& w, CopyPoint at = kAtPlayer);

// ---- aim rules --------------------------------------------------------------------------------
// Half-widths of the box about the player in which an aim point is jittered.
struct Jitter {
  double half_w, half_h;
};
inline constexpr Jitter kAimJitter{50, 30};
// The enemy nearest a point uniform in the jitter box about the player; nullptr when none lives.
o_enemy* jittered_nearest_enemy(Game& g, Jitter box);
// The same, with the jittered point itself.
struct JitteredTarget {
  WorldPoint point;
  o_enemy* enemy;  // nullptr when none lives
};
JitteredTarget jittered_target(Game& g, Jitter box);
// Target placement, where strikes and ground zones stand: on the jittered nearest enemy, moved
// by a uniform offset in [-spread, spread) on each axis; with no enemy, on the jittered point.
WorldPoint target_placement(Game& g, double spread = 4);
// Toward the enemy nearest a point jittered about the player (50 px across x, 30 px along y);
// a random direction when there is no enemy.
double aim_jittered_nearest(Game& g, const plat::Instance& from);
// The player's facing: the direction the joystick or the mouse last gave it.
double aim_player_facing(const Game& g);
// One live enemy, chosen uniformly; nullptr when there is none.
o_enemy* aim_random_enemy(Game& g);
// The aim rules a family row names, resolved by the rule of that name.
enum class Aim {
  jittered_nearest,  // aim_jittered_nearest
  player_facing,     // aim_player_facing
};
double aim_direction(Game& g, const plat::Instance& from, Aim rule);
// A uniform point of one of the four edges of the view, the edge drawn first (top or bottom
// with chance 1/2, else left or right).
WorldPoint view_border_point(Game& g);

// A bolt out past an edge of the view turns back inward along that axis (both in a corner) and
// empties its hit list; one standing still keeps its heading.
void bounce_off_view(Game& g, WeaponObject& w);
