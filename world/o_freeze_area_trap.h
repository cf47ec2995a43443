#pragma once
// The freeze rune's wave: every enemy it reaches moves at half speed for 8 s.
// It grows over the whole view in 0.75 s.
#include "core/object_types.h"
#include "platform/instance.h"
#include "world/scr_area_wave.h"

class o_freeze_area_trap : public plat::Instance, public AreaWave {
 public:
  static constexpr plat::TypeId kind = obj::o_freeze_area_trap;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
