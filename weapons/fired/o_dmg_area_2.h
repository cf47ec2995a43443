#pragma once
// The Ice staff: a frost bolt that flies at the enemy nearest the player and through every
// enemy in its way, hitting each once and slowing it for 4 s.
#include "core/object_types.h"
#include "weapons/weapon_object.h"

class o_dmg_area_2 : public WeaponObject {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_2;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
