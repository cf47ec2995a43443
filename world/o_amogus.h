#pragma once
// A prop to be found far out, with no behaviour at all: it stands where it was made, at depth 0,
// playing its look at the look's own rate.
#include "assets/names.h"
#include "core/object_types.h"
#include "platform/instance.h"

class o_amogus : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_amogus;

  o_amogus() { sprite_index = spr::s_amogus_0; }
};
