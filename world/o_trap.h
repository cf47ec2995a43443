#pragma once
// Not built yet: only what the character reads and writes.
#include "core/object_types.h"
#include "platform/instance.h"

class o_trap : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_trap;

  double _active = 0;  // 1 once touched: the rune acts
};
