#pragma once
// What the ground painters share: the size of a ground cell and the rule that lets any two
// ground tiles of a map lie side by side without a seam.
//
// The rule: every tile of a map's set is one floor pattern that repeats every 32 texels, and the
// tiles differ only inside their interior, kTileRing texels clear of every edge. So the outer
// ring of every tile is the same, and wherever two tiles meet, the floor runs on as if one tile
// continued into itself.
#include "assets/painter.h"
#include "platform/sprite.h"

namespace art {

inline constexpr int kTileSize = 32;
inline constexpr int kTileRing = 3;
inline constexpr int kTileCount = 8;  // frame 0 is the empty tile (never drawn), 1 to 7 the ground
inline constexpr int kMapCount = 14;

// A map's ground tile (0 to 7), as its tile set holds it.
Image ground_tile(int map, int tile);

// The wall looks of a map: wall_looks_of(m) names from first_wall_of(m) on (s_wall_<m>_0 ...).
int wall_looks_of(int map);
plat::SpriteId first_wall_of(int map);

}  // namespace art
