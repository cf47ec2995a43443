#pragma once
// Not built yet: only what the spawner sets.
#include "core/object_types.h"
#include "platform/instance.h"

class o_mega_observer : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_observer;

  double _hp_max = 100, _hp = 100, _hp_prev = 100;
  double _dmg = 1;
};
