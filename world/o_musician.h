#pragma once
// Not built yet: only the emitters that o_sound frees when the battle is left.
#include "core/object_types.h"
#include "core/scr_audio.h"
#include "platform/instance.h"

class o_musician : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_musician;

  AudioEmitters audio_emit;
};
