#pragma once
// A prop that only stands, somewhere within 15,000 px of the start.
#include "assets/names.h"
#include "core/object_types.h"
#include "platform/instance.h"

class o_rocky : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_rocky;

  o_rocky() { sprite_index = spr::s_rocky_0; }

  void create(Game& g) override;
};
