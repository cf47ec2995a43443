#pragma once
// The black wave of a skull picked up, of every boss's defeat and of the revive: it kills
// every ordinary enemy it reaches and makes every other one flash.
// It grows over the whole view in 0.75 s.
#include "core/object_types.h"
#include "platform/instance.h"
#include "world/scr_area_wave.h"

class o_dmg_area_bonus : public plat::Instance, public AreaWave {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_bonus;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
