#pragma once
// A bonus on the ground, dropped by a dying enemy: a heart (25 hp) or a skull (the black area
// wave). The magnet flight brings it to the character, whose touch collects it. The enemy that
// drops it sets the kind and its look.
#include "core/object_types.h"
#include "platform/instance.h"

class o_bonus : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_bonus;

  double _type = 0;  // 0 a heart, 2 a skull
  double _magnit = 0;
  double _magnit_delta = -1;
  double _dist = 0;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
