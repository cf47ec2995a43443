#pragma once
// Scripts of random play for soak runs of the headless driver: taps anywhere in the GUI, drags,
// held W/A/S/D, and now and then R or Esc. The same seed always writes the same script.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct RandomInputOptions {
  std::uint64_t seed = 1;
  long long frames = 10000;
  int width = 1280;  // GUI size the taps fall in
  int height = 720;
  double r_chance = 0.01;    // per key hold: a tap of R (restarts the room)
  double esc_chance = 0.04;  // per key hold: a tap of Esc (pause)
  // Start with the taps of a first launch into a battle (the first language, the menu's start,
  // the map choice's start), so random play begins in a battle rather than in the menus.
  bool into_battle = false;
};

// A small generator of its own (splitmix64), so a script never depends on the game's randomness.
class ScriptRandom {
 public:
  explicit ScriptRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
  long long range(long long lo, long long hi) {                             // [lo, hi]
    return lo + static_cast<long long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }

 private:
  std::uint64_t state_;
};

struct ScriptLine {
  long long frame;
  std::string text;
};

inline std::string random_input_script(const RandomInputOptions& o) {
  ScriptRandom rng(o.seed);
  std::vector<ScriptLine> lines;
  auto emit = [&](long long frame, const std::string& text) {
    if (frame >= 1 && frame <= o.frames) lines.push_back({frame, std::to_string(frame) + " " + text});
  };
  auto point = [](int pointer, double x, double y) {
    return std::to_string(pointer) + " " + std::to_string(static_cast<int>(x)) + " " +
           std::to_string(static_cast<int>(y));
  };
  const double w = o.width, h = o.height;
  long long first = 1;
  if (o.into_battle) {
    const double taps[][2] = {{0.5 * w - 0.175 * h, 0.55 * h}, {0.5 * w, 0.4 * h}, {0.5 * w, 0.5 * h}};
    for (auto [x, y] : taps) {
      first += first == 1 ? 99 : 10;
      emit(first, "down " + point(0, x, y));
      emit(first + 1, "up " + point(0, x, y));
    }
    first += 10;
  }

  // Pointer track: taps anywhere, taps on the rows of the middle column (where menus keep their
  // buttons and the level-up its cards), drags like a thumb on the joystick, and two-finger taps.
  for (long long t = first + rng.range(0, 30); t <= o.frames;) {
    const double kind = rng.unit();
    if (kind < 0.35) {
      const double x = rng.unit() * w, y = rng.unit() * h;
      const long long hold = rng.range(1, 6);
      emit(t, "down " + point(0, x, y));
      emit(t + hold, "up " + point(0, x, y));
      t += hold + rng.range(2, 40);
    } else if (kind < 0.75) {
      // Menus stack their buttons a tenth of the height apart down the middle, and windows set
      // pairs of buttons side by side.
      static constexpr double kColumns[] = {0.25, 0.4, 0.5, 0.6, 0.75};
      const double x = w * (kColumns[rng.range(0, 4)] + 0.04 * (rng.unit() - 0.5));
      const double y = h * (rng.range(1, 9) / 10.0 + 0.04 * (rng.unit() - 0.5));
      const long long hold = rng.range(1, 4);
      emit(t, "down " + point(0, x, y));
      emit(t + hold, "up " + point(0, x, y));
      t += hold + rng.range(5, 60);
    } else if (kind < 0.95) {
      double x = rng.unit() * w, y = rng.unit() * h;
      const long long steps = rng.range(10, 120);
      emit(t, "down " + point(0, x, y));
      for (long long i = 1; i <= steps; ++i) {
        x = std::clamp(x + (rng.unit() - 0.5) * 0.05 * w, 0.0, w - 1);
        y = std::clamp(y + (rng.unit() - 0.5) * 0.05 * h, 0.0, h - 1);
        emit(t + i, "move " + point(0, x, y));
      }
      emit(t + steps + 1, "up " + point(0, x, y));
      t += steps + 2 + rng.range(0, 30);
    } else {
      const double x0 = rng.unit() * w, y0 = rng.unit() * h, x1 = rng.unit() * w, y1 = rng.unit() * h;
      emit(t, "down " + point(0, x0, y0));
      emit(t + 1, "down " + point(1, x1, y1));
      emit(t + 3, "up " + point(1, x1, y1));
      emit(t + 4, "up " + point(0, x0, y0));
      t += 5 + rng.range(5, 40);
    }
  }

  // Key track: one or two of W/A/S/D held at a time, now and then R or Esc between holds.
  static constexpr const char* kMoves[] = {"W", "A", "S", "D"};
  for (long long t = first + rng.range(0, 60); t <= o.frames;) {
    const char* first = kMoves[rng.range(0, 3)];
    const char* second = rng.unit() < 0.4 ? kMoves[rng.range(0, 3)] : nullptr;
    if (second == first) second = nullptr;  // the same entry of kMoves
    const long long hold = rng.range(10, 300);
    emit(t, std::string("keydown ") + first);
    if (second) emit(t, std::string("keydown ") + second);
    emit(t + hold, std::string("keyup ") + first);
    if (second) emit(t + hold, std::string("keyup ") + second);
    t += hold + rng.range(1, 60);
    for (auto [key, chance] : {std::pair{"R", o.r_chance}, std::pair{"Esc", o.esc_chance}})
      if (rng.unit() < chance) {
        emit(t, std::string("keydown ") + key);
        emit(t + 2, std::string("keyup ") + key);
        t += 4;
      }
  }

  std::stable_sort(lines.begin(), lines.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
  std::string out = "# random play, seed " + std::to_string(o.seed) + ", " + std::to_string(o.width) + "x" +
                    std::to_string(o.height) + "\n";
  for (const ScriptLine& l : lines) out += l.text + "\n";
  return out;
}

}  // namespace tools
