#pragma once
// The musician plays a looped tune from where it stands, heard fully at its feet and fading to
// silence 300 px away. The tune stops with the character's death and starts again after a revive.
#include "assets/names.h"
#include "core/object_types.h"
#include "core/scr_audio.h"
#include "platform/audio.h"
#include "platform/instance.h"

class o_musician : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_musician;
  static constexpr double kHeardUpTo = 300;  // px
  static constexpr double kTunePitch = 1.35;

  o_musician() { sprite_index = spr::s_musician_0; }

  AudioEmitters audio_emit;  // slot 0: the tune's
  plat::VoiceId _tune = plat::no_voice;  // the last start of the tune

  void create(Game& g) override;
  void step(Game& g) override;

 private:
  void play(Game& g);
};
