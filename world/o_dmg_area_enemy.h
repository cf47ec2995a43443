#pragma once
// Not built yet: only what the shooter that fires it sets.
#include <string>

#include "core/object_types.h"
#include "platform/instance.h"

class o_dmg_area_enemy : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_enemy;

  double _dmg = 0;  // hp taken from the character by a hit
  std::string _type;  // "fire", "poison", "light" or "stick"
};
