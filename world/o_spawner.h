#pragma once
// Not built yet: only the run's minute count that the battle music follows.
#include "core/object_types.h"
#include "platform/instance.h"

class o_spawner : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_spawner;

  double _speed_up = 0;  // whole minutes of the run so far, at most 40
};
