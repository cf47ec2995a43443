/*
 * Keeps an instance's emitters in a vector indexed by slot, with no_emitter marking the gaps.
 */
#include "core/scr_audio.h"

#include "core/game.h"

void audio_create_emit(Game& g, AudioEmitters& emit, int slot, double x, double y, double falloff_ref,
                       double falloff_max) {
  if (slot < 0) return;
  plat::Audio& audio = *g.rt.audio;
  const plat::EmitterId e = audio.emitter_create();
  // Slot 2 on an empty list grows it to three entries, leaving 0 and 1 as no_emitter.
  if (static_cast<std::size_t>(slot) >= emit.size()) emit.resize(static_cast<std::size_t>(slot) + 1, plat::no_emitter);
  // A slot made again lets its old emitter go, so none outlives the room unheard and unfreed.
  plat::EmitterId& in_slot = emit[static_cast<std::size_t>(slot)];
  if (in_slot != plat::no_emitter) audio.emitter_free(in_slot);
  in_slot = e;
  audio.set_falloff_model(plat::Falloff::LinearClamped);
  audio.emitter_position(e, x, y, 0);
  audio.emitter_falloff(e, falloff_ref, falloff_max, 1);
}

void audio_free_emit(Game& g, AudioEmitters& emit) {
  for (plat::EmitterId e : emit)
    if (e != plat::no_emitter) g.rt.audio->emitter_free(e);
  // Dropping the freed ids keeps a second call from freeing them again.
  emit.clear();
}
