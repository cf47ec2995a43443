#pragma once
// What the battle world reads of the weapon objects: which of them end the enemy shots that
// touch them, and the light holes they cut in the darkness overlay.
#include <span>
#include <vector>

#include "platform/types.h"

class Game;

// The weapon object types whose masks end an enemy shot on touch.
std::span<const plat::TypeId> weapon_shot_blockers();
bool weapon_blocks_shots(plat::TypeId type);

// One hole in the darkness: centred on x, y, diameter px across, at a strength of 0 to 1.
struct LightHole {
  double x, y, diameter, alpha;
};
// Appends the hole of every live lit weapon instance, as it stands now.
void weapon_light_holes(Game& g, std::vector<LightHole>& out);
