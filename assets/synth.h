#pragma once
// The game's small synthesiser, in the manner of the old sound-effect generators: an oscillator
// (square with a duty, saw, triangle, sine, pitched noise) with a pitch slide, vibrato and one
// pitch jump, an attack-sustain-decay envelope with a punch, and a resonant low-pass and a
// high-pass filter whose cutoffs may slide. Every tone is fixed numbers: the same sound on
// every machine, no randomness from the game (noise comes from the tone's own seed).
#include <cstdint>
#include <vector>

namespace sfx {

inline constexpr int kRate = 44100;

enum class Wave { Square, Saw, Triangle, Sine, Noise };

struct Tone {
  Wave wave = Wave::Square;
  double start = 0;  // s after the sound begins
  double gain = 1;
  // Envelope, s: rises over `attack`, holds over `sustain` (starting `punch` higher and
  // settling), falls over `decay` along a curve.
  double attack = 0.003, sustain = 0.05, decay = 0.15, punch = 0;
  // Pitch: `hz` at the start, sliding `slide` octaves per second, the slide itself changing by
  // `slide_accel` octaves per second per second; never below `hz_min`. At `jump_at` s the pitch
  // moves `jump` semitones (the classic arpeggio blip).
  double hz = 440, slide = 0, slide_accel = 0, hz_min = 20;
  double jump_at = 0, jump = 0;
  double vibrato_depth = 0, vibrato_hz = 0;  // depth in semitones
  double duty = 0.5, duty_slide = 0;         // square only; duty slide per second
  // Filters: 0 leaves them open. Cutoffs in Hz, slides in octaves per second, resonance 0..0.95.
  double lowpass = 0, lowpass_slide = 0, resonance = 0;
  double highpass = 0, highpass_slide = 0;
  std::uint32_t seed = 1;  // noise only
};

// The length of a tone from its start to the end of its decay, s.
double tone_end(const Tone& t);

// A mono buffer at kRate that tones and other buffers are mixed into.
class Mix {
 public:
  explicit Mix(double seconds);
  explicit Mix(std::size_t frames) : samples_(frames, 0.0f) {}
  std::size_t frames() const { return samples_.size(); }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds a tone at its start (later by `offset` s, scaled by `gain`); samples past the end are
  // dropped, or, with `wrap`, folded back onto the beginning so a loop continues seamlessly.
  void add(const Tone& tone, double offset = 0, double gain = 1, bool wrap = false);
  // Adds samples from `at` frames on, with the same dropping or folding.
  void add(const std::vector<float>& samples, std::size_t at, double gain = 1, bool wrap = false);

  // A feedback echo over the whole buffer; for a loop (`wrap`) the echoes of the end sound at
  // the beginning, as they would on the second time round.
  void echo(double delay_seconds, double feedback, double wet, bool wrap);
  // Scales so that the loudest sample is `peak`, after a gentle saturation of `drive` (0 none)
  // that rounds off the loudest moments instead of clipping them.
  void master(double peak, double drive = 0);
  // Short fades at both ends against clicks (not for loops).
  void fade_ends(double in_seconds, double out_seconds);

 private:
  std::vector<float> samples_;
};

// One tone alone, as long as tone_end().
std::vector<float> render(const Tone& tone);

// A plucked string (a delay line whose noise burst damps into a note); `brightness` 0..1 sets
// how long the high partials ring.
std::vector<float> pluck(double hz, double seconds, double brightness, std::uint32_t seed);

// A deterministic noise generator, uniform in [-1, 1).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
  }

 private:
  std::uint32_t state_;
};

// Equal-tempered pitch of a note number (69 is the A at 440 Hz).
double note_hz(double note);

}  // namespace sfx
