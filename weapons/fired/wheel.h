#pragma once
// The Samsara wheel rolls in from beyond the left or right edge of the view along the row of an
// enemy and across the crowd, hurting once every enemy whose feet stand in a flat band about the
// spot where it touches the ground. Its position is that spot: it is drawn upright above it, its
// shadow under it.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class RollingWheel : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  int _side = 1;  // +1 enters from the right and rolls leftwards, -1 the other way

  static constexpr const char* kFamily = "the rolling wheel";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void hit_band(Game& g);
};

struct o_dmg_area_59 final : Member<RollingWheel, obj::o_dmg_area_59> {};  // Samsara wheel
