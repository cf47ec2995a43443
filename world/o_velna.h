#pragma once
// An NPC met once per run: the character's touch sets its run flag. Without code of its own: it
// stands where it was made, at depth 0, playing its look at the look's own rate.
#include "assets/names.h"
#include "core/object_types.h"
#include "platform/instance.h"

class o_velna : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_velna;

  o_velna() { sprite_index = spr::s_velna_0; }
};
