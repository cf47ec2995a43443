#pragma once
// Not built yet: a weapon that does nothing and removes itself, so the firing loop runs.
#include "core/object_types.h"
#include "weapons/weapon_object.h"

class o_dmg_area_0 : public WeaponObject {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_0;
  void create(Game&) override { instance_destroy(); }
};
