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

// Time a newcomer has to come within the view widened by 64 px, in frames of world time. A crowd
// made at one point beyond the view pushes its members apart, some of them past that margin; they
// are not taken for strays until they have walked in once or this time has run out.
inline constexpr double kWalkInFrames = 300;

// Whether an enemy or a ghost at (x, y) has strayed from the view for good: it lies outside the
// view widened by 64 px, and it has been inside once or its walk_in time (frames) has run out.
// Counts walk_in down while it stays outside and clears it once it is inside.
bool enemy_strayed(Game& g, double x, double y, double& walk_in);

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
