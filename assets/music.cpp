// The two pieces of music, as scores played by the synthesiser.
//
// The battle music: D minor at 100 beats a minute, 28 bars (67.2 s), looped for a whole run
// and sped up to 2.6 times as the run goes on, so it is written low (the bass at D2, the lead
// below A5) and every part is rendered round the loop: what rings past the last bar sounds at
// the start of the first, and the loop has no seam.
//   bars  1- 4  intro: bass, kick and hats over the pads
//   bars  5-12  the theme, twice (Dm Bb Gm A)
//   bars 13-20  the second theme, higher, with an arpeggio (Gm Gm Dm Dm Bb C A A)
//   bars 21-24  breakdown: the arpeggio alone with the bass, toms into the return
//   bars 25-28  the theme's first half, leading back into the intro
//
// The musician's tune: a plucked jig in G major, 8 bars of 6/8 (12 s), looped at pitch 1.35.
#include <array>
#include <cmath>
#include <vector>

#include "assets/sounds.h"
#include "assets/synth.h"

namespace sfx {
namespace {

using W = Wave;

// ---- the battle music ----------------------------------------------------------------------------

constexpr int kSteps = 16;                      // sixteenths per bar
constexpr std::size_t kStepFrames = 6615;       // a sixteenth at 100 beats a minute, 0.15 s
constexpr int kBars = 28;
constexpr std::size_t kLoopFrames = kStepFrames * kSteps * kBars;
constexpr double kStep = static_cast<double>(kStepFrames) / kRate;

struct Chord {
  int root;   // the bass note
  bool major; // else minor
};

enum Section { Intro, Theme, Second, Breakdown, Return };

Section section_of(int bar) {
  if (bar < 4) return Intro;
  if (bar < 12) return Theme;
  if (bar < 20) return Second;
  if (bar < 24) return Breakdown;
  return Return;
}

constexpr Chord kDm{38, false}, kBb{34, true}, kGm{43, false}, kA{45, true}, kC{36, true};

Chord chord_of(int bar) {
  static constexpr std::array<Chord, 4> kCycle = {kDm, kBb, kGm, kA};
  static constexpr std::array<Chord, 8> kSecond = {kGm, kGm, kDm, kDm, kBb, kC, kA, kA};
  static constexpr std::array<Chord, 4> kBreak = {kDm, kDm, kBb, kA};
  switch (section_of(bar)) {
    case Second: return kSecond[static_cast<std::size_t>(bar - 12)];
    case Breakdown: return kBreak[static_cast<std::size_t>(bar - 20)];
    default: return kCycle[static_cast<std::size_t>(bar % 4)];
  }
}

// A melody: note number and length in sixteenths; note 0 is a rest.
struct Note {
  int note, steps;
};

// The theme over Dm Bb Gm A, twice; its first four bars return at the end.
constexpr Note kThemeMelody[] = {
    {69, 4}, {74, 2}, {76, 2}, {77, 4}, {76, 2}, {74, 2},  // Dm
    {74, 6}, {72, 2}, {70, 4}, {69, 4},                    // Bb
    {67, 4}, {70, 2}, {74, 2}, {79, 6}, {77, 2},           // Gm
    {76, 8}, {73, 4}, {69, 4},                             // A
    {69, 2}, {74, 2}, {77, 2}, {81, 6}, {79, 2}, {77, 2},  // Dm
    {77, 6}, {76, 2}, {74, 4}, {70, 4},                    // Bb
    {67, 2}, {70, 2}, {74, 2}, {79, 4}, {81, 2}, {82, 4},  // Gm
    {81, 6}, {79, 2}, {76, 4}, {73, 4},                    // A
};

// The second theme over Gm Gm Dm Dm Bb C A A: longer notes, higher.
constexpr Note kSecondMelody[] = {
    {74, 8}, {70, 4}, {67, 4},           // Gm
    {69, 4}, {70, 4}, {72, 4}, {74, 4},  // Gm
    {77, 8}, {76, 4}, {74, 4},           // Dm
    {69, 12}, {0, 4},                    // Dm
    {77, 4}, {79, 4}, {77, 4}, {74, 4},  // Bb
    {76, 4}, {79, 4}, {76, 4}, {72, 4},  // C
    {73, 8}, {76, 8},                    // A
    {81, 12}, {79, 2}, {76, 2},          // A
};

// Everything is laid into loop-sized buffers that fold their tails back onto the start.
struct Parts {
  Mix drums{kLoopFrames}, bass{kLoopFrames}, pads{kLoopFrames}, lead{kLoopFrames}, arp{kLoopFrames};
};

double at_step(int bar, int step) { return (bar * kSteps + step) * kStep; }

void kick(Mix& m, double at, double gain) {
  m.add({.wave = W::Sine, .gain = gain, .attack = 0.001, .sustain = 0.03, .decay = 0.22, .punch = 0.3, .hz = 160,
         .slide = -6, .hz_min = 44},
        at, 1, true);
  m.add({.wave = W::Noise, .gain = 0.25 * gain, .attack = 0.001, .sustain = 0.002, .decay = 0.012, .hz = 3000,
         .lowpass = 5000, .seed = 5},
        at, 1, true);
}

void snare(Mix& m, double at, double gain) {
  m.add({.wave = W::Noise, .gain = 0.7 * gain, .attack = 0.001, .sustain = 0.02, .decay = 0.16, .hz = 5000,
         .lowpass = 7000, .highpass = 350, .seed = 7},
        at, 1, true);
  m.add({.wave = W::Triangle, .gain = 0.6 * gain, .attack = 0.001, .sustain = 0.02, .decay = 0.08, .hz = 190,
         .slide = -2},
        at, 1, true);
}

void hat(Mix& m, double at, double gain, bool open, std::uint32_t seed) {
  m.add({.wave = W::Noise, .gain = gain, .attack = 0.001, .sustain = 0.004, .decay = open ? 0.14 : 0.035,
         .hz = 12000, .lowpass = 11000, .highpass = 7000, .seed = seed},
        at, 1, true);
}

void tom(Mix& m, double at, double hz) {
  m.add({.wave = W::Sine, .gain = 0.7, .attack = 0.001, .sustain = 0.03, .decay = 0.25, .punch = 0.5, .hz = hz,
         .slide = -1.5},
        at, 1, true);
}

void crash(Mix& m, double at) {
  m.add({.wave = W::Noise, .gain = 0.35, .attack = 0.002, .sustain = 0.05, .decay = 1.6, .hz = 12000,
         .lowpass = 10000, .lowpass_slide = -1, .highpass = 3000, .seed = 13},
        at, 1, true);
}

void drums(Mix& m, int bar) {
  const Section s = section_of(bar);
  const bool last_of_four = bar % 4 == 3;
  for (int step = 0; step < kSteps; ++step) {
    const double at = at_step(bar, step);
    bool k = false, sn = false;
    switch (s) {
      case Intro: k = step == 0 || step == 8 || step == 10; break;
      case Theme:
      case Return: k = step % 4 == 0 || (last_of_four && step == 14); break;
      case Second: k = step == 0 || step == 3 || step == 8 || step == 11; break;
      case Breakdown: k = step == 0 || step == 8; break;
    }
    if (s == Theme || s == Second || s == Return) sn = step == 4 || step == 12;
    if (s == Intro && bar == 3) sn = step >= 12;  // a roll into the theme
    if (k) kick(m, at, 0.8);
    if (sn) snare(m, at, s == Intro ? 0.5 + 0.1 * (step - 12) : 1);
    if (s != Breakdown && step % 2 == 0)
      hat(m, at, step % 4 == 2 ? 0.22 : 0.13, s != Intro && step == 14, 100u + static_cast<unsigned>(step));
    if (s == Second && step % 2 == 1) hat(m, at, 0.07, false, 200u + static_cast<unsigned>(step));
  }
  if (bar == 4 || bar == 12 || bar == 24) crash(m, at_step(bar, 0));
  if (bar == 23)  // toms falling into the return
    for (int step = 8; step < kSteps; ++step) tom(m, at_step(bar, step), 200 - 12.0 * (step - 8));
}

// A driving bass in eighths, the octave popping on the offbeats, a pickup in sixteenths.
void bass(Mix& m, int bar) {
  const Chord c = chord_of(bar);
  const bool sparse = section_of(bar) == Intro && bar < 2;
  for (int step = 0; step < kSteps; ++step) {
    int note = -1;
    if (step % 2 == 0) note = c.root + ((step == 6 || step == 14) ? 12 : 0);
    if (step == 15 && !sparse) note = c.root + 7;
    if (note < 0 || (sparse && step % 4 != 0)) continue;
    const double hz = note_hz(note);
    const double at = at_step(bar, step);
    m.add({.wave = W::Saw, .gain = 0.5, .attack = 0.003, .sustain = 0.07, .decay = 0.1, .punch = 0.3, .hz = hz,
           .lowpass = 1400, .lowpass_slide = -5, .resonance = 0.45},
          at, 1, true);
    m.add({.wave = W::Square, .gain = 0.35, .attack = 0.003, .sustain = 0.08, .decay = 0.08, .hz = hz / 2,
           .lowpass = 500},
          at, 1, true);
  }
}

// Slow pads: the chord on detuned saws, swelling over the bar into the next.
void pads(Mix& m, int bar) {
  const Chord c = chord_of(bar);
  const int base = c.root < 41 ? c.root + 12 : c.root;  // keep the pads between D3 and D4
  const int notes[3] = {base, base + (c.major ? 4 : 3), base + 7};
  for (int n : notes)
    for (double detune : {0.996, 1.004})
      m.add({.wave = W::Saw, .gain = 0.12, .attack = 0.35, .sustain = 1.7, .decay = 0.7, .hz = note_hz(n) * detune,
             .lowpass = 900, .resonance = 0.15},
            at_step(bar, 0), 1, true);
}

void melody(Mix& m, const Note* notes, std::size_t count, int first_bar, const std::stop_token& stop) {
  int step = 0;
  for (std::size_t k = 0; k < count && !stop.stop_requested(); ++k) {
    const Note n = notes[k];
    if (n.note > 0) {
      const double len = n.steps * kStep;
      const double at = at_step(first_bar, step);
      m.add({.wave = W::Square, .gain = 0.3, .attack = 0.01, .sustain = len * 0.75, .decay = len * 0.4 + 0.08,
             .hz = note_hz(n.note), .vibrato_depth = n.steps >= 6 ? 0.18 : 0.06, .vibrato_hz = 5.5, .duty = 0.35,
             .lowpass = 2600, .resonance = 0.2},
            at, 1, true);
      m.add({.wave = W::Triangle, .gain = 0.25, .attack = 0.01, .sustain = len * 0.75, .decay = len * 0.4 + 0.08,
             .hz = note_hz(n.note - 12)},
            at, 1, true);
    }
    step += n.steps;
  }
}

// Sixteenths up and down the chord, in the second theme and the breakdown.
void arpeggio(Mix& m, int bar) {
  const Section s = section_of(bar);
  if (s != Second && s != Breakdown) return;
  const Chord c = chord_of(bar);
  const int base = (c.root < 41 ? c.root + 24 : c.root + 12);
  const int shape[8] = {0, c.major ? 4 : 3, 7, 12, 7, c.major ? 4 : 3, 0, 7};
  for (int step = 0; step < kSteps; ++step)
    m.add({.wave = W::Square, .gain = s == Breakdown ? 0.2 : 0.13, .attack = 0.002, .sustain = 0.03, .decay = 0.1,
           .hz = note_hz(base + shape[step % 8]), .duty = 0.15, .lowpass = s == Breakdown ? 1200 + 300.0 * (bar - 20) : 1800,
           .resonance = 0.3},
          at_step(bar, step), 1, true);
}

// ---- the musician's tune ---------------------------------------------------------------------

constexpr std::size_t kEighthFrames = 11025;  // 0.25 s: a dotted quarter at 80 a minute
constexpr int kTuneBars = 8;
constexpr std::size_t kTuneFrames = kEighthFrames * 6 * kTuneBars;

// In eighths: G | C | G | D | G | C | D | G.
constexpr Note kJig[] = {
    {74, 1}, {71, 1}, {67, 1}, {74, 1}, {71, 1}, {67, 1},  //
    {76, 2}, {72, 1}, {76, 1}, {79, 1}, {76, 1},           //
    {74, 1}, {71, 1}, {74, 1}, {79, 2}, {71, 1},           //
    {69, 1}, {66, 1}, {69, 1}, {74, 3},                    //
    {79, 1}, {78, 1}, {76, 1}, {74, 1}, {71, 1}, {67, 1},  //
    {72, 1}, {76, 1}, {79, 1}, {76, 2}, {72, 1},           //
    {74, 1}, {78, 1}, {81, 1}, {78, 1}, {76, 1}, {72, 1},  //
    {71, 3}, {67, 3},                                      //
};
constexpr int kJigBass[kTuneBars] = {43, 48, 43, 50, 43, 48, 50, 43};

}  // namespace

double battle_music_seconds() { return static_cast<double>(kLoopFrames) / kRate; }

plat::SoundClip make_battle_music(std::stop_token stop) {
  Parts p;
  for (int bar = 0; bar < kBars; ++bar) {
    if (stop.stop_requested()) return {};
    drums(p.drums, bar);
    bass(p.bass, bar);
    pads(p.pads, bar);
    arpeggio(p.arp, bar);
  }
  if (stop.stop_requested()) return {};
  constexpr std::size_t theme = std::size(kThemeMelody), second = std::size(kSecondMelody);
  melody(p.lead, kThemeMelody, theme, 4, stop);
  melody(p.lead, kSecondMelody, second, 12, stop);
  melody(p.lead, kThemeMelody, theme / 2, 24, stop);
  if (stop.stop_requested()) return {};
  p.lead.echo(3 * kStep, 0.35, 0.3, true);  // a dotted-eighth echo: the theme in a stone hall
  p.arp.echo(3 * kStep, 0.3, 0.25, true);

  Mix out(kLoopFrames);
  out.add(p.drums.samples(), 0, 0.7);
  out.add(p.bass.samples(), 0, 0.8);
  out.add(p.pads.samples(), 0, 0.7);
  out.add(p.lead.samples(), 0, 0.7);
  out.add(p.arp.samples(), 0, 0.55);
  out.master(0.85, 1.6);
  return {kRate, std::move(out.samples())};
}

double musician_tune_seconds() { return static_cast<double>(kTuneFrames) / kRate; }

plat::SoundClip make_musician_tune(std::stop_token stop) {
  Mix out(kTuneFrames);
  std::size_t at = 0;
  std::uint32_t seed = 1;
  for (const Note& n : kJig) {
    if (stop.stop_requested()) return {};
    const double len = n.steps * static_cast<double>(kEighthFrames) / kRate;
    out.add(pluck(note_hz(n.note), len + 0.5, 0.75, seed++), at, 0.5, true);
    at += kEighthFrames * static_cast<std::size_t>(n.steps);
  }
  for (int bar = 0; bar < kTuneBars; ++bar) {
    const std::size_t start = kEighthFrames * 6 * static_cast<std::size_t>(bar);
    out.add(pluck(note_hz(kJigBass[bar] - 12), 1.2, 0.4, seed++), start, 0.45, true);
    out.add(pluck(note_hz(kJigBass[bar] - 5), 0.9, 0.4, seed++), start + 3 * kEighthFrames, 0.35, true);
  }
  out.master(0.8, 1.5);
  return {kRate, std::move(out.samples())};
}

}  // namespace sfx
