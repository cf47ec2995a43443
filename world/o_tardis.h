#pragma once
// The blinking prop: when the character first comes within 96 px it hums and blinks out, five
// blinks of 2 s each, every one 0.2 dimmer, and is gone for the rest of the run. It blinks in
// real frames, also while the world stands.
#include "assets/names.h"
#include "core/object_types.h"
#include "platform/instance.h"

class o_tardis : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_tardis;
  static constexpr double kWakeDistance = 96;  // px

  o_tardis() { sprite_index = spr::s_tardis_0; }

  double _active = 0;        // 1 once the character came near
  double _active_count = 0;  // blinks done
  double _active_angle = 0;  // degrees into the current blink

  void create(Game& g) override;
  void step(Game& g) override;
};
