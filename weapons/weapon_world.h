#pragma once
// What the battle world reads of the weapon objects: which of them end the enemy shots that
// touch them, and the light holes they cut in the darkness overlay.
#include <span>
#include <vector>

#include "platform/types.h"
#include "world/light_holes.h"

class Game;

// The weapon object types whose masks end an enemy shot on touch.
std::span<const plat::TypeId> weapon_shot_blockers();
bool weapon_blocks_shots(plat::TypeId type);

// The weapons that shine in the darkness, one row per lit object type (world/light_holes.h).
std::span<const LightSource> weapon_light_sources();
