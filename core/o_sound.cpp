/*
 * Steers the battle track from the game state read each frame: mute, pitch, stop and restart.
 * Leaving a room frees the musicians' emitters, then stops every sound.
 */
#include "core/o_sound.h"

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "world/o_musician.h"
#include "world/o_spawner.h"

namespace {

void battle_music_start(Game& g) {
  g.rt.audio->play(snd::snd_back_game_0, {.gain = o_sound::kMusicGain, .loop = true});
}

}  // namespace

void o_sound::step(Game& g) {
  plat::Audio& audio = *g.rt.audio;
  audio.set_master_gain(truth(g.option_sound) ? 1 : 0);  // muted sounds play on, unheard
  // A _speed_up of 5 gives a pitch of 1 + 0.04 * 5 = 1.2; without a spawner this step leaves the
  // pitch alone.
  if (const o_spawner* spawner = g.rt.first<o_spawner>())
    audio.sound_pitch(snd::snd_back_game_0, 1 + kPitchPerMinute * spawner->_speed_up);
  if (truth(g._gameover))
    audio.stop_sound(snd::snd_back_game_0);
  else if (g.rt.room() == room::r_game && !audio.is_playing(snd::snd_back_game_0))
    battle_music_start(g);  // after a revive it starts again from its beginning
}

void o_sound::room_start(Game& g) {
  if (g.rt.room() == room::r_game) battle_music_start(g);
}

void o_sound::room_end(Game& g) {
  g.rt.each<o_musician>([&](o_musician& m) { scr_audio_free_emit(g, m); });
  g.rt.audio->stop_all();
}
