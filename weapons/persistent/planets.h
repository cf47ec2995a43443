#pragma once
// The Solar sistem: a small model of a planetary system around the player. Each firing adds one
// planet until the weapon count is reached (no copy chain); the k-th planet drifts out to its own
// ring of 11 x k px and circles counterclockwise at a k-th of the first one's pace, the cooldown
// ratio read at every step. Its hit list empties every quarter second (divided by the ratio)
// and whenever it touches nothing.
#include <array>

#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class Planet : public PersistentWeaponObject {
 public:
  double _image_angle = 0;  // orbit angle, degrees, counterclockwise
  double _radius = 0;       // px from the player
  double _radius_new = 0;   // its ring, 11 x its ordinal, whatever the size
  double _angle_delta = 1;  // pace factor, without the cooldown ratio
  std::array<plat::Colour, 10> _col{};
  std::array<double, 10> _scale_array{};  // glow diameters at size 1

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "planet rings";
  static WeaponFacts facts(plat::TypeId kind);
};

// The glow table row of a planet frame on a sheet of `frames` pictures: the drawn frame, then
// modulo (frames - 1).
int planet_glow_index(int frame, int frames);

struct o_dmg_area_73 final : Member<Planet, obj::o_dmg_area_73> {};  // Solar sistem
