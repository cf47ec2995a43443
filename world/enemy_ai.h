#pragma once
// How regular enemies and Giants walk and attack: the enemy pass that the spawner runs at the
// start of every battle frame, and the pieces of it that ghosts share.
#include <vector>

#include "platform/types.h"

class Game;
class o_enemy;
class o_player;

// Tints of an enemy's state.
inline constexpr plat::Colour kTintHit = 12632256;     // light grey: the hit flash
inline constexpr plat::Colour kTintStopped = 8421504;  // grey
inline constexpr plat::Colour kTintSlowed = 8421376;   // teal

// Squash and tint of the hit flash: 0.7 high just after a hit, back to 1 over 0.3 s.
void enemy_hit_flash_look(o_enemy& e);

// One step of an enemy toward a point: straight when the way is clear, else a full-speed side
// step along x or y, else none. Tests use the enemy's own mask against enemies and walls.
void enemy_step_toward(Game& g, o_enemy& e, double tx, double ty);

// An enemy in reach stands and, unless stopped, hurts the character (melee, every frame) or
// shoots when its shot timer has run out.
void enemy_attack(Game& g, o_enemy& e, o_player& player);

// The enemy pass: bosses' and ghosts' hitboxes out of play; every other enemy counts its
// timers, takes its look from them, and steps toward the character or attacks it. out_of_play
// is the caller's buffer, kept from frame to frame.
void enemy_pass(Game& g, std::vector<o_enemy*>& out_of_play);
