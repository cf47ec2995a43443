// The sound effects: each a few tones of the synthesiser, mixed and brought to its loudness.
// The game plays some of them far from pitch 1, so those are made for how they are heard:
// the heart (pitch 5) and the card choice (2.5) low and slow, the death sounds (0.7) a little
// high and quick.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/names.h"
#include "assets/sounds.h"
#include "assets/synth.h"

namespace sfx {
namespace {

struct Effect {
  double peak = 0;  // the loudest sample once mixed
  std::vector<Tone> tones;
};

double N(double note) { return note_hz(note); }

// A run of notes of one tone: the same tone restarted `step` s apart, one note each.
void arpeggio(std::vector<Tone>& out, Tone tone, std::initializer_list<double> notes, double step) {
  const double start = tone.start;
  int k = 0;
  for (double n : notes) {
    tone.start = start + step * k++;
    tone.hz = N(n);
    out.push_back(tone);
  }
}

Effect effect(plat::SoundId id) {
  using W = Wave;
  Effect e;
  auto& t = e.tones;
  switch (id) {
    case snd::snd_gold_pick_0:  // a coin: the two-note ding
      e.peak = 0.6;
      t = {{.wave = W::Square, .gain = 0.5, .attack = 0.002, .sustain = 0.05, .decay = 0.22, .punch = 0.4,
            .hz = N(83), .jump_at = 0.055, .jump = 5, .lowpass = 7000},
           {.wave = W::Sine, .gain = 0.6, .attack = 0.002, .sustain = 0.05, .decay = 0.28, .hz = N(95), .jump_at = 0.055,
            .jump = 5}};
      break;

    case snd::snd_trap_gold_0:  // the gold rune's coins: two lighter clinks
    case snd::snd_trap_gold_1: {
      const bool second = id == snd::snd_trap_gold_1;
      e.peak = 0.5;
      t = {{.wave = W::Square, .gain = 0.45, .attack = 0.001, .sustain = 0.02, .decay = 0.13, .punch = 0.5,
            .hz = N(second ? 86 : 88), .jump_at = 0.035, .jump = second ? 7.0 : 5.0, .lowpass = 8000},
           {.wave = W::Sine, .gain = 0.4, .attack = 0.001, .sustain = 0.02, .decay = 0.16, .hz = N(second ? 98 : 100),
            .jump_at = 0.035, .jump = second ? 7.0 : 5.0}};
      break;
    }

    case snd::snd_chest_0:  // a lid thumps open, the latch clicks, treasure sparkles
      e.peak = 0.7;
      t = {{.wave = W::Sine, .gain = 0.9, .attack = 0.002, .sustain = 0.03, .decay = 0.16, .punch = 0.6, .hz = 170,
            .slide = -2.5},
           {.wave = W::Noise, .gain = 0.5, .attack = 0.001, .sustain = 0.01, .decay = 0.05, .hz = 2500, .lowpass = 3200,
            .seed = 11}};
      arpeggio(t,
               {.wave = W::Square, .start = 0.07, .gain = 0.28, .attack = 0.002, .sustain = 0.03, .decay = 0.18,
                .duty = 0.25, .lowpass = 6500},
               {72, 76, 79, 84}, 0.05);
      t.push_back({.wave = W::Sine, .start = 0.22, .gain = 0.2, .attack = 0.004, .sustain = 0.05, .decay = 0.45,
                   .hz = N(96), .vibrato_depth = 0.25, .vibrato_hz = 6});
      break;

    case snd::snd_unlock_0:  // something new for good: a rising call and a bright chord
      e.peak = 0.7;
      arpeggio(t,
               {.wave = W::Square, .gain = 0.3, .attack = 0.003, .sustain = 0.05, .decay = 0.12, .punch = 0.3,
                .lowpass = 6000},
               {67, 72, 76, 79}, 0.07);
      for (double n : {72.0, 76.0, 79.0, 84.0})
        t.push_back({.wave = W::Square, .start = 0.28, .gain = 0.14, .attack = 0.01, .sustain = 0.25, .decay = 0.5,
                     .hz = N(n), .vibrato_depth = 0.08, .vibrato_hz = 5.5, .duty = 0.3, .lowpass = 4500,
                     .lowpass_slide = -1});
      t.push_back({.wave = W::Sine, .start = 0.28, .gain = 0.25, .attack = 0.005, .sustain = 0.05, .decay = 0.75,
                   .hz = N(91), .vibrato_depth = 0.2, .vibrato_hz = 6});
      break;

    case snd::snd_lvlup_1:  // the level-up window opens (heard at pitch 0.8): a magic sweep
      e.peak = 0.65;
      t = {{.wave = W::Square, .gain = 0.22, .attack = 0.005, .sustain = 0.1, .decay = 0.15, .hz = 330, .slide = 2.5,
            .duty = 0.25, .lowpass = 5000}};
      arpeggio(t, {.wave = W::Square, .gain = 0.25, .attack = 0.002, .sustain = 0.04, .decay = 0.14, .lowpass = 6000},
               {69, 73, 76, 81, 85}, 0.06);
      t.push_back({.wave = W::Sine, .start = 0.3, .gain = 0.3, .attack = 0.005, .sustain = 0.04, .decay = 0.6,
                   .hz = N(93), .vibrato_depth = 0.2, .vibrato_hz = 6});
      break;

    case snd::snd_lvlup_0:  // a card is chosen (heard at pitch 2.5: a quick rising blip)
      e.peak = 0.6;
      t = {{.wave = W::Square, .gain = 0.35, .attack = 0.005, .sustain = 0.08, .decay = 0.2, .punch = 0.3, .hz = 264,
            .jump_at = 0.09, .jump = 7, .lowpass = 4000},
           {.wave = W::Triangle, .gain = 0.4, .attack = 0.005, .sustain = 0.08, .decay = 0.24, .hz = 528,
            .jump_at = 0.09, .jump = 7}};
      break;

    case snd::snd_bonus_0_pick_0:  // a heart (heard at pitch 5: a warm, quick chime)
      e.peak = 0.6;
      arpeggio(t, {.wave = W::Triangle, .gain = 0.5, .attack = 0.01, .sustain = 0.05, .decay = 0.4, .lowpass = 3500},
               {53, 57, 60, 65}, 0.15);
      arpeggio(t, {.wave = W::Sine, .gain = 0.4, .attack = 0.01, .sustain = 0.05, .decay = 0.45}, {65, 69, 72, 77},
               0.15);
      break;

    case snd::snd_player_dmg_0:  // the hero is hurt: a grunt and a thud
      e.peak = 0.75;
      t = {{.wave = W::Saw, .gain = 0.6, .attack = 0.002, .sustain = 0.04, .decay = 0.18, .punch = 0.5, .hz = 240,
            .slide = -3, .lowpass = 2600, .lowpass_slide = -3, .resonance = 0.35},
           {.wave = W::Noise, .gain = 0.45, .attack = 0.001, .sustain = 0.02, .decay = 0.1, .hz = 1500,
            .lowpass = 4000, .seed = 23},
           {.wave = W::Sine, .gain = 0.7, .attack = 0.002, .sustain = 0.05, .decay = 0.15, .hz = 110, .slide = -2}};
      break;

    case snd::snd_mob_strike_1:  // an enemy is hit: a muffled slash (heard all the time, so short and dull)
      e.peak = 0.7;
      t = {{.wave = W::Noise, .gain = 0.8, .attack = 0.001, .sustain = 0.01, .decay = 0.07, .hz = 1800,
            .lowpass = 2200, .lowpass_slide = -3, .highpass = 250, .seed = 31},
           {.wave = W::Sine, .gain = 0.55, .attack = 0.001, .sustain = 0.01, .decay = 0.06, .hz = 170, .slide = -3}};
      break;

    case snd::snd_mob_strike_2:  // an enemy is hit: a blunt thump
      e.peak = 0.7;
      t = {{.wave = W::Noise, .gain = 0.6, .attack = 0.001, .sustain = 0.015, .decay = 0.08, .hz = 1200,
            .lowpass = 2000, .resonance = 0.4, .seed = 37},
           {.wave = W::Square, .gain = 0.5, .attack = 0.001, .sustain = 0.01, .decay = 0.07, .hz = 125, .slide = -2.5,
            .lowpass = 1200}};
      break;

    case snd::snd_bonus_2_pick_0:  // a skull: an ominous, dissonant fall
      e.peak = 0.7;
      t = {{.wave = W::Saw, .gain = 0.5, .attack = 0.01, .sustain = 0.15, .decay = 0.45, .hz = 110, .slide = -1,
            .vibrato_depth = 0.3, .vibrato_hz = 7, .lowpass = 1800, .lowpass_slide = -2, .resonance = 0.6},
           {.wave = W::Saw, .gain = 0.35, .attack = 0.01, .sustain = 0.15, .decay = 0.45, .hz = 116.5, .slide = -1,
            .lowpass = 1500, .lowpass_slide = -2},
           {.wave = W::Noise, .gain = 0.4, .attack = 0.1, .sustain = 0.1, .decay = 0.35, .hz = 800, .lowpass = 600,
            .lowpass_slide = 2, .resonance = 0.7, .seed = 41},
           {.wave = W::Sine, .gain = 0.6, .attack = 0.005, .sustain = 0.1, .decay = 0.4, .hz = 55}};
      break;

    case snd::snd_gameover_0:  // the hero falls: a sad, falling tune (heard at pitch 0.7)
      e.peak = 0.65;
      for (int k = 0; k < 3; ++k) {
        const double start = 0.28 * k;
        t.push_back({.wave = W::Square, .start = start, .gain = 0.4, .attack = 0.01, .sustain = 0.18, .decay = 0.08,
                     .hz = N(67 - k), .lowpass = 2200});
        t.push_back({.wave = W::Triangle, .start = start, .gain = 0.3, .attack = 0.01, .sustain = 0.18, .decay = 0.08,
                     .hz = N(55 - k)});
      }
      t.push_back({.wave = W::Square, .start = 0.84, .gain = 0.4, .attack = 0.01, .sustain = 0.5, .decay = 0.6,
                   .hz = N(64), .vibrato_depth = 0.4, .vibrato_hz = 5.5, .lowpass = 2200, .lowpass_slide = -1});
      t.push_back({.wave = W::Triangle, .start = 0.84, .gain = 0.3, .attack = 0.01, .sustain = 0.5, .decay = 0.6,
                   .hz = N(52), .vibrato_depth = 0.4, .vibrato_hz = 5.5});
      break;

    case snd::snd_gameover_1:  // ... under a low boom and a rumble
      e.peak = 0.7;
      t = {{.wave = W::Sine, .gain = 0.8, .attack = 0.005, .sustain = 0.1, .decay = 1.2, .punch = 0.5, .hz = 80,
            .slide = -1.5},
           {.wave = W::Noise, .gain = 0.5, .attack = 0.005, .sustain = 0.2, .decay = 1.4, .hz = 600, .lowpass = 900,
            .lowpass_slide = -1.5, .seed = 43},
           {.wave = W::Saw, .gain = 0.3, .attack = 0.05, .sustain = 0.3, .decay = 1.0, .hz = 55, .lowpass = 300}};
      break;

    case snd::snd_trader_0:  // the trader: a friendly chime and a jingle of coins
      e.peak = 0.65;
      arpeggio(t, {.wave = W::Triangle, .gain = 0.45, .attack = 0.003, .sustain = 0.05, .decay = 0.25}, {72, 79}, 0.09);
      arpeggio(t,
               {.wave = W::Square, .start = 0.18, .gain = 0.2, .attack = 0.002, .sustain = 0.03, .decay = 0.2,
                .duty = 0.25, .lowpass = 8000},
               {84, 88}, 0.06);
      for (int k = 0; k < 3; ++k)
        t.push_back({.wave = W::Noise, .start = 0.18 + 0.06 * k, .gain = 0.15, .attack = 0.001, .sustain = 0.005,
                     .decay = 0.05, .hz = 8000, .highpass = 5000, .seed = 50u + static_cast<unsigned>(k)});
      break;

    case snd::snd_trader_gold_0:  // a purchase: the till's clack and its bell
      e.peak = 0.65;
      t = {{.wave = W::Noise, .gain = 0.5, .attack = 0.001, .sustain = 0.005, .decay = 0.03, .hz = 3000,
            .lowpass = 5000, .seed = 61}};
      arpeggio(t, {.wave = W::Square, .start = 0.04, .gain = 0.25, .attack = 0.002, .sustain = 0.04, .decay = 0.3,
                   .lowpass = 9000},
               {88, 93}, 0.06);
      arpeggio(t, {.wave = W::Sine, .start = 0.04, .gain = 0.3, .attack = 0.002, .sustain = 0.04, .decay = 0.35},
               {88, 93}, 0.06);
      break;

    case snd::snd_astrolog_0:  // the astrologer: stars ringing up a whole-tone scale
      e.peak = 0.6;
      arpeggio(t,
               {.wave = W::Sine, .gain = 0.3, .attack = 0.01, .sustain = 0.05, .decay = 0.6, .vibrato_depth = 0.15,
                .vibrato_hz = 6},
               {72, 74, 76, 78, 80, 84}, 0.08);
      for (double n : {60.0, 67.0})
        t.push_back({.wave = W::Triangle, .gain = 0.25, .attack = 0.15, .sustain = 0.4, .decay = 0.6, .hz = N(n),
                     .vibrato_depth = 0.1, .vibrato_hz = 5, .lowpass = 1500});
      t.push_back({.wave = W::Noise, .gain = 0.06, .attack = 0.2, .sustain = 0.2, .decay = 0.5, .hz = 8000,
                   .highpass = 6000, .seed = 71});
      break;

    case snd::snd_trap_summon_0:  // the summoning rune: a growl from below (one per 0.5 s pulse)
      e.peak = 0.7;
      t = {{.wave = W::Saw, .gain = 0.6, .attack = 0.02, .sustain = 0.15, .decay = 0.25, .hz = 65, .slide = 0.5,
            .vibrato_depth = 1, .vibrato_hz = 9, .lowpass = 400, .lowpass_slide = 3, .resonance = 0.7},
           {.wave = W::Noise, .gain = 0.3, .attack = 0.03, .sustain = 0.1, .decay = 0.25, .hz = 500, .lowpass = 700,
            .lowpass_slide = 2, .resonance = 0.5, .seed = 83}};
      break;

    case snd::snd_tardis_0:  // the blinking prop fades out of the world with a wheezing warble
      e.peak = 0.6;
      t = {{.wave = W::Saw, .gain = 0.4, .attack = 0.3, .sustain = 1.2, .decay = 1.0, .hz = 110, .vibrato_depth = 3,
            .vibrato_hz = 1.2, .lowpass = 900, .resonance = 0.8},
           {.wave = W::Noise, .gain = 0.35, .attack = 0.3, .sustain = 1.2, .decay = 1.0, .hz = 1500,
            .vibrato_depth = 3, .vibrato_hz = 1.2, .lowpass = 1200, .resonance = 0.85, .seed = 97},
           {.wave = W::Sine, .gain = 0.2, .attack = 0.3, .sustain = 1.2, .decay = 1.0, .hz = 220, .vibrato_depth = 3,
            .vibrato_hz = 1.2}};
      break;

    default: break;
  }
  return e;
}

std::size_t effect_frames(const Effect& e) {
  double end = 0;
  for (const Tone& t : e.tones) end = std::max(end, tone_end(t));
  return static_cast<std::size_t>(std::ceil(end * kRate));
}

}  // namespace

bool is_effect(plat::SoundId id) { return !effect(id).tones.empty(); }

double effect_seconds(plat::SoundId id) { return static_cast<double>(effect_frames(effect(id))) / kRate; }

plat::SoundClip make_effect(plat::SoundId id) {
  const Effect e = effect(id);
  Mix mix(effect_frames(e));
  for (const Tone& t : e.tones) mix.add(t);
  mix.master(e.peak);
  mix.fade_ends(0.001, 0.003);
  return {kRate, std::move(mix.samples())};
}

}  // namespace sfx
