#pragma once
// Not built yet: only what the spawner sets.
#include "core/object_types.h"
#include "platform/instance.h"

class o_chest_weapon : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_chest_weapon;

  int _weapon = 0;  // the weapon it unlocks
};
