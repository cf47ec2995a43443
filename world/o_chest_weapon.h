#pragma once
// A weapon chest: it holds one weapon, which the character's touch unlocks for good (with its
// popup, which saves). The spawner sets the weapon right after making it; a chest left without
// one removes itself at its first step.
#include "core/object_types.h"
#include "platform/instance.h"

class o_chest_weapon : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_chest_weapon;

  int _weapon = -1;  // the weapon row it unlocks; -1 none

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
