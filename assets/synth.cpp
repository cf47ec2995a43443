/*
 * Turns tone descriptions and plucked strings into sample buffers and mixes them. render() sends
 * each sample through oscillator, filters and envelope in that order, while pluck() feeds a noise
 * burst round a delay loop. Mix sums such buffers, and its echo() works on what has been added so
 * far. master() sets the final level, so anything added or echoed after it can push the peak past
 * the one asked for.
 */
#include "assets/synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kControl = 16;  // pitch, vibrato and cutoffs are worked out every 16 samples

// Rounds the corner of a step at phase 0 (polyBLEP): keeps square and saw from aliasing.
double blep(double phase, double dt) {
  // Corrects only the samples within one step of the wrap: the result climbs from 0 to 1 just
  // before it, and from -1 back to 0 just after.
  if (phase < dt) {
    const double u = phase / dt;
    return u + u - u * u - 1;
  }
  if (phase > 1 - dt) {
    const double u = (phase - 1) / dt;
    return u * u + u + u + 1;
  }
  return 0;
}

// A resonant low-pass that stays stable at any cutoff (a trapezoidal state-variable filter).
struct LowPass {
  // s1 and s2 are the filter's memory. tune() leaves them alone, so a sliding cutoff does not
  // break the signal.
  double a1 = 0, a2 = 0, a3 = 0, s1 = 0, s2 = 0;
  void tune(double hz, double resonance) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
    // it, 19845 Hz.
    const double g = std::tan(kPi * std::clamp(hz, 20.0, 0.45 * kRate) / kRate);
    // k is the damping: 2 at no resonance and 0.1 at 0.95. At 0 the filter would ring without end.
    const double k = 2 - 2 * std::clamp(resonance, 0.0, 0.95);
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double run(double x) {
    const double v3 = x - s2;
    const double v1 = a1 * s1 + a2 * v3;
    const double v2 = s2 + a2 * s1 + a3 * v3;
    s1 = 2 * v1 - s1;
    s2 = 2 * v2 - s2;
    return v2;
  }
};

// Tracks the low part of the input and subtracts it, so a steady offset dies away.
struct HighPass {
  double a = 0, s = 0;
  void tune(double hz) {
    const double g = std::tan(kPi * std::clamp(hz, 1.0, 0.45 * kRate) / kRate);
    a = g / (1 + g);
  }
  double run(double x) {
    const double v = a * (x - s);
    const double low = v + s;
    s = low + v;
    return x - low;
  }
};

// Each stage takes its own length off the time before the next looks at it. With attack 0.01,
// sustain 0.1 and punch 0.5, time 0.06 is half-way through the sustain and gives 1 + 0.5 * 0.5 =
// 1.25. The decay is squared, so its half-way point is a quarter.
double envelope(const Tone& t, double time) {
  if (time < t.attack) return time / t.attack;
  time -= t.attack;
  if (time < t.sustain) return 1 + t.punch * (1 - time / t.sustain);
  time -= t.sustain;
  if (t.decay <= 0) return 0;
  const double u = 1 - std::min(1.0, time / t.decay);
  return u * u;
}

}  // namespace

double note_hz(double note) { return 440.0 * std::exp2((note - 69) / 12); }

double tone_end(const Tone& t) { return t.start + std::max(0.0, t.attack) + std::max(0.0, t.sustain) + std::max(0.0, t.decay); }

std::vector<float> render(const Tone& tone) {
  Tone t = tone;
  t.attack = std::max(t.attack, 0.001);  // never a step at the start
  t.sustain = std::max(0.0, t.sustain);
  t.decay = std::max(0.0, t.decay);
  // The tone's start is not part of the buffer; Mix::add() places the samples by it.
  const auto frames = static_cast<std::size_t>(std::ceil((t.attack + t.sustain + t.decay) * kRate));
  std::vector<float> out(frames);

  Noise noise(t.seed);
  LowPass lp;
  HighPass hp;
  double phase = 0, noise_phase = 0, noise_value = noise.next();
  double dt = 0;
  // Pitch is handled in octaves, so slides and jumps are sums; the floor of 1 Hz keeps the
  // logarithm finite.
  const double base = std::log2(std::max(1.0, t.hz));
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / kRate;
    if (i % kControl == 0) {
      double octave = base + t.slide * time + 0.5 * t.slide_accel * time * time;
      if (t.jump != 0 && time >= t.jump_at) octave += t.jump / 12;
      double hz = std::max(std::exp2(octave), t.hz_min);
      if (t.vibrato_depth != 0) hz *= std::exp2(t.vibrato_depth / 12 * std::sin(2 * kPi * t.vibrato_hz * time));
      // dt is the share of a period covered by one sample. As it stays below 0.5, the phase passes
      // 1 at most once per sample and the two blep() zones do not overlap.
      dt = std::clamp(hz, 1.0, 0.45 * kRate) / kRate;
      if (t.lowpass > 0) lp.tune(t.lowpass * std::exp2(t.lowpass_slide * time), t.resonance);
      if (t.highpass > 0) hp.tune(t.highpass * std::exp2(t.highpass_slide * time));
    }

    double v = 0;
    switch (t.wave) {
      case Wave::Square: {
        // The falling edge needs its own correction, so the phase is shifted to bring that edge to
        // 0: at duty 0.25, phase 0.25 becomes fmod(1.0, 1.0) = 0.
        const double duty = std::clamp(t.duty + t.duty_slide * time, 0.05, 0.95);
        // Less the mean of a narrow pulse, so a narrow square carries no offset into the mix.
        v = (phase < duty ? 1.0 : -1.0) + blep(phase, dt) - blep(std::fmod(phase + 1 - duty, 1.0), dt) -
            (2 * duty - 1);
        break;
      }
      // The saw drops at the wrap where the square rises, hence the minus sign.
      case Wave::Saw: v = 2 * phase - 1 - blep(phase, dt); break;
      case Wave::Triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
      case Wave::Sine: v = std::sin(2 * kPi * phase); break;
      case Wave::Noise:
        // Pitched noise: a new random level 32 times per period.
        noise_phase += dt * 32;
        // A high pitch can use up several levels within one sample (0.45 * 32 = 14.4 at most), so
        // this is a loop; the remainder carries over and keeps the average rate exact.
        while (noise_phase >= 1) {
          noise_phase -= 1;
          noise_value = noise.next();
        }
        v = noise_value;
        break;
    }
    phase += dt;
    if (phase >= 1) phase -= 1;

    // Filtering before the envelope lets the decay silence the filter's ringing too.
    if (t.lowpass > 0) v = lp.run(v);
    if (t.highpass > 0) v = hp.run(v);
    out[i] = static_cast<float>(v * envelope(t, time) * t.gain);
  }
  return out;
}

std::vector<float> pluck(double hz, double seconds, double brightness, std::uint32_t seed) {
  const auto frames = static_cast<std::size_t>(std::ceil(seconds * kRate));
  std::vector<float> y(frames, 0.0f);
  if (frames == 0 || hz <= 0) return y;
  const double period = kRate / hz;
  // The loop filter (s, 1 - s) delays by 1 - s samples; the line makes up the rest.
  const double s = 0.5 + 0.45 * std::clamp(brightness, 0.0, 1.0);
  // At 441 Hz and brightness 0 the period is 100 and s is 0.5, so line is 99.5; the equal taps at
  // 99.5 and 100.5 then average a delay of 100.
  const double line = period - (1 - s);
  // Each pass round the loop loses a little, so the note rings for about 1.5 s at 220 Hz.
  const double loss = std::pow(0.001, 1 / (1.5 * hz));

  Noise noise(seed);
  const auto burst = static_cast<std::size_t>(period);
  double soft = 0;
  // Reads between samples: 99.5 back from n = 200 is position 100.5, half y[100] and half y[101].
  // Positions before the start are silent, and y[n] is not written yet, so it counts as 0.
  auto at = [&](double back, std::size_t n) -> double {
    const double pos = static_cast<double>(n) - back;
    if (pos < 0) return 0;
    const auto k = static_cast<std::size_t>(pos);
    const double f = pos - static_cast<double>(k);
    return y[k] * (1 - f) + (k + 1 < n ? y[k + 1] : 0) * f;
  };
  for (std::size_t n = 0; n < frames; ++n) {
    double v = 0;
    if (n < burst) {
      soft += (noise.next() - soft) * (0.3 + 0.6 * brightness);  // a softer pluck for a duller string
      v = soft;
    }
    v += loss * (s * at(line, n) + (1 - s) * at(line + 1, n));
    y[n] = static_cast<float>(v);
  }
  // Rises over 1 ms, ends over the last 40 ms: no click at either end.
  const double in = 0.001 * kRate, out = std::min(0.04 * kRate, static_cast<double>(frames) / 2);
  for (std::size_t n = 0; n < frames; ++n) {
    const double k = static_cast<double>(n), left = static_cast<double>(frames - 1 - n);
    y[n] *= static_cast<float>(std::min({1.0, k / in, left / out}));
  }
  return y;
}

// ---- Mix ---------------------------------------------------------------------------------------

Mix::Mix(double seconds) : samples_(static_cast<std::size_t>(std::ceil(std::max(0.0, seconds) * kRate)), 0.0f) {}

void Mix::add(const std::vector<float>& samples, std::size_t at, double gain, bool wrap) {
  const std::size_t n = samples_.size();
  if (n == 0) return;
  for (std::size_t k = 0; k < samples.size(); ++k) {
    std::size_t i = at + k;
    if (i >= n) {
      if (!wrap) break;
      // The remainder also folds samples longer than the whole buffer, several times round if
      // needed.
      i %= n;
    }
    samples_[i] += static_cast<float>(samples[k] * gain);
  }
}

void Mix::add(const Tone& tone, double offset, double gain, bool wrap) {
  // A tone that would begin before 0 is moved to 0 whole, not cut at the front.
  const double at = std::max(0.0, tone.start + offset);
  add(render(tone), static_cast<std::size_t>(std::lround(at * kRate)), gain, wrap);
}

void Mix::echo(double delay_seconds, double feedback, double wet, bool wrap) {
  const std::size_t n = samples_.size();
  const auto d = static_cast<std::size_t>(std::lround(delay_seconds * kRate));
  if (d == 0 || d >= n) return;
  std::vector<float> e(n, 0.0f);
  // e[k] = dry[k - d] + feedback * e[k - d]; a loop goes round twice so its start hears its end.
  const std::size_t passes = wrap ? 2 : 1;
  for (std::size_t k = 0; k < passes * n; ++k) {
    if (k < d && !wrap) continue;
    // Adding n before subtracting keeps the unsigned index from going below 0: with n = 10 and d =
    // 3, k = 1 reads slot 8.
    const std::size_t i = k % n, from = (k + n - d) % n;
    e[i] = samples_[from] + static_cast<float>(feedback) * e[from];
  }
  // Added only now, because the loop above must read the dry signal; its second pass overwrites e,
  // so nothing is counted twice.
  for (std::size_t i = 0; i < n; ++i) samples_[i] += static_cast<float>(wet) * e[i];
}

void Mix::master(double peak, double drive) {
  float loudest = 0;
  for (float v : samples_) loudest = std::max(loudest, std::abs(v));
  if (loudest <= 0) return;
  // Dividing by tanh(drive) maps the loudest sample back to 1, so it still lands on the peak. With
  // drive 2, a sample at 0.5 rises to about 0.79.
  const double norm = drive > 0 ? std::tanh(drive) : 1;
  for (float& v : samples_) {
    double x = v / loudest;
    if (drive > 0) x = std::tanh(drive * x) / norm;
    v = static_cast<float>(x * peak);
  }
}

void Mix::fade_ends(double in_seconds, double out_seconds) {
  const std::size_t n = samples_.size();
  // At least one sample long, which avoids dividing by 0; the first and last samples become 0 even
  // when both times are 0.
  const double in = std::max(1.0, in_seconds * kRate), out = std::max(1.0, out_seconds * kRate);
  for (std::size_t i = 0; i < n; ++i) {
    const double k = static_cast<double>(i), left = static_cast<double>(n - 1 - i);
    samples_[i] *= static_cast<float>(std::min({1.0, k / in, left / out}));
  }
}

}  // namespace sfx
