#pragma once
// Not built yet: only what the character reads.
#include "core/object_types.h"
#include "platform/instance.h"

class o_chest : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_chest;

  double _type = 0;  // grade 0 to 3: 1 + grade chest points
};
