#pragma once
// An unfinished patch of ground far out, under everything else of the world; the HUD writes its
// excuse over it.
#include "assets/names.h"
#include "core/object_types.h"
#include "platform/instance.h"

class o_no_money : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_no_money;
  static constexpr double kDepth = 16777210;

  o_no_money() { sprite_index = spr::s_no_money_0; }

  void create(Game& g) override;
};
