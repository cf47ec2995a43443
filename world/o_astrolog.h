#pragma once
// The astrologer: touched by the character, it opens the astrologer's window and goes. Without
// code of its own: it stands where it was made, at depth 0, playing its look at the look's own rate.
#include "assets/names.h"
#include "core/object_types.h"
#include "platform/instance.h"

class o_astrolog : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_astrolog;

  o_astrolog() { sprite_index = spr::s_astrolog_0; }
};
