#pragma once
// Not built yet: only what the enemy that drops it sets.
#include "core/object_types.h"
#include "platform/instance.h"

class o_bonus : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_bonus;

  double _type = 0;  // 0 a heart, 2 a skull
};
