#pragma once
// The sources of light in the darkness of a battle, as tables: which object types cut a hole
// into the darkness overlay, how wide and how strong. The world's sources stand here, the
// weapons' come from their family rows (weapons/weapon_world.h).
#include <span>
#include <vector>

#include "platform/instance.h"
#include "platform/types.h"

class Game;

// One hole: the light image drawn `diameter` world units wide at (x, y) with alpha `strength`.
struct LightHole {
  double x, y, diameter, strength;
};
using LightHoles = std::vector<LightHole>;

enum class HoleSize { fixed, scaled };          // scaled: times the source's |image_xscale|
enum class HoleStrength { full, image_alpha };  // image_alpha: as strong as the source is opaque

struct LightSource {
  plat::TypeId type;
  double diameter;  // world units, at size 1 when scaled
  HoleSize size = HoleSize::scaled;
  HoleStrength strength = HoleStrength::full;
  // A source whose light depends on fields of its own adds its holes itself (null: one hole as
  // the row says, at its position).
  void (*holes)(const plat::Instance& source, const LightSource& row, LightHoles& out) = nullptr;
};

// The character, the enemy shots and the Cultist's fire pools.
std::span<const LightSource> world_light_sources();

// The hole a row gives a plain source.
LightHole light_hole(const plat::Instance& source, const LightSource& row);

// Appends the holes of every live instance of the rows' types. Holes of size or strength 0 cut
// nothing and are left out.
void add_light_holes(Game& g, std::span<const LightSource> rows, LightHoles& out);

// Every hole of this frame, the world's and the weapons' (out is cleared first).
void light_holes(Game& g, LightHoles& out);
