#pragma once
// The master volume and the battle music, whose pitch rises with every minute of a run.
#include "core/object_types.h"
#include "platform/instance.h"

class o_sound : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_sound;
  static constexpr double kMusicGain = 0.5;
  static constexpr double kPitchPerMinute = 0.04;

  void step(Game& g) override;
  void room_start(Game& g) override;
  void room_end(Game& g) override;
};
