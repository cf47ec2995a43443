#pragma once
// Not built yet: an empty object type.
#include "core/object_types.h"
#include "platform/instance.h"

class o_trader : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_trader;
};
