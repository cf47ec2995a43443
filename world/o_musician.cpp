#include "world/o_musician.h"

#include "core/game.h"
#include "world/scr_effects.h"

void o_musician::create(Game& g) {
  scr_resident_setup(g, *this);
  // 1.
  scr_audio_create_emit(g, *this, 0, x, y, 0, kHeardUpTo);
  play(g);
}

void o_musician::play(Game& g) {
  _tune = g.rt.audio->play_on(audio_emit[0], snd::snd_musician_0, {.gain = 1, .pitch = kTunePitch, .loop = true});
}

// 2. The character's death stops every sound; after a revive the tune comes back.
void o_musician::step(Game& g) {
  if (!truth(g._gameover) && !g.rt.audio->is_playing(snd::snd_musician_0) && !audio_emit.empty()) play(g);
}
