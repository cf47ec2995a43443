#pragma once
// Blades that leave the character fast and curl away on arcs of their own, slowing or fading:
// the Phantom sword, the Card deck and the Rainbow glaive fly at an enemy near the character,
// turning and spinning by factors each draws for itself, so the blades of one firing fan out;
// the Musical instrument throws notes along the character's facing that glide to a stop on a
// gently bending path, gliding on even while the world stands.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct SwirlingBladeRow;

class SwirlingBlade : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  double _speed_delta = 1;  // speed factor, 0.7 to 1.3
  double _dir_delta = 1;    // turning factor, +-(0.7 to 1.3); positive turns counterclockwise
  double _angle_delta = 0;  // a note's bend over its whole life, -90 to 90 degrees
  plat::Colour _col = 0;    // a card's glow: red under red cards, black under black ones

  static constexpr const char* kFamily = "swirling blades";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const SwirlingBladeRow* row_ = nullptr;
};

// A note flying strictly between straight up and straight down, that is leftward, is mirrored.
bool note_mirrored(double direction);

struct o_dmg_area_0 final : Member<SwirlingBlade, obj::o_dmg_area_0> {};    // Phantom sword
struct o_dmg_area_79 final : Member<SwirlingBlade, obj::o_dmg_area_79> {};  // Card deck
struct o_dmg_area_85 final : Member<SwirlingBlade, obj::o_dmg_area_85> {};  // Rainbow glaive
struct o_dmg_area_86 final : Member<SwirlingBlade, obj::o_dmg_area_86> {};  // Musical instrument
