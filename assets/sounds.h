#pragma once
// What every sound of the game is made of, and the making of it. The effects are a few tones
// each (sound_effects.cpp); the battle music and the musician's tune are scores (music.cpp).
#include <stop_token>

#include "platform/audio.h"

namespace sfx {

// The length of a sound at pitch 1, s, known without making it.
double sound_seconds(plat::SoundId id);
// Makes a sound's samples (mono, kRate). A stop request cuts the music short with an empty clip.
plat::SoundClip make_sound(plat::SoundId id, std::stop_token stop = {});

// The parts, by kind.
bool is_effect(plat::SoundId id);
double effect_seconds(plat::SoundId id);
plat::SoundClip make_effect(plat::SoundId id);

double battle_music_seconds();
plat::SoundClip make_battle_music(std::stop_token stop = {});
double musician_tune_seconds();
plat::SoundClip make_musician_tune(std::stop_token stop = {});

}  // namespace sfx
