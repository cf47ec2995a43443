#pragma once
// Positional audio emitters owned by an instance.
//
// A caller is any object type with the field
//     AudioEmitters audio_emit;  // its emitters by slot
// It makes them with scr_audio_create_emit(g, *this, slot, x, y, reference, maximum) and they
// live until scr_audio_free_emit(g, *this) frees them all (o_sound does that at every room exit).
#include <vector>

#include "platform/audio.h"

class Game;

using AudioEmitters = std::vector<plat::EmitterId>;

// A new emitter in the slot at (x, y), heard fully up to the reference distance and fading
// linearly to nothing at the maximum; it switches all positional sound to that linear falloff.
void audio_create_emit(Game& g, AudioEmitters& emit, int slot, double x, double y, double falloff_ref,
                       double falloff_max);
void audio_free_emit(Game& g, AudioEmitters& emit);

template <class Self>
void scr_audio_create_emit(Game& g, Self& self, int slot, double x, double y, double falloff_ref, double falloff_max) {
  audio_create_emit(g, self.audio_emit, slot, x, y, falloff_ref, falloff_max);
}

template <class Self>
void scr_audio_free_emit(Game& g, Self& self) {
  audio_free_emit(g, self.audio_emit);
}
