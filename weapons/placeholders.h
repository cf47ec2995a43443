#pragma once
// The weapon object types not built yet (weapons/placeholders.def): each does nothing and
// removes itself in its create, so the firing loop and the cap of a refused set run as for any
// weapon, while the world still knows whether it ends enemy shots and where it shines.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class Game;

class Placeholder : public WeaponObject {
 public:
  void create(Game&) override { instance_destroy(); }
  static constexpr const char* kFamily = nullptr;  // not built
  static WeaponFacts facts(plat::TypeId kind);
};

#define PLACEHOLDER(name, shots, diameter, size, strength) \
  struct name final : Member<Placeholder, obj::name> {};
#include "weapons/placeholders.def"
#undef PLACEHOLDER
