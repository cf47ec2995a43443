#pragma once
// Scripts of random play for soak runs of the headless driver: taps anywhere in the GUI, drags,
// held W/A/S/D, and now and then R or Esc. The same seed always writes the same script.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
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
  // Keep the run in battle (implies into_battle): no Esc and no R, no tap on the pause button or
  // on the game-over screen's way to the menu, and now and then a tap on its restart button, so
  // a death is followed by a new run rather than by the menus.
  bool stay_in_battle = false;
};

// Whether a point of the GUI is clear of the controls that lead out of a battle: the pause
// button (whose menu leads out) in either corner it may take, and the game-over screen's menu
// button. The restart button is where the game-over screen has it.
struct BattleLayout {
  double w, h;
  bool portrait() const { return h > w; }
  bool clear(double x, double y) const {
    const double u = portrait() ? w : h;
    const bool corner = portrait() ? (y > h - 0.13 * w && (x < 0.13 * w || x > 0.87 * w))
                                   : (y > 0.85 * h && (x < 0.15 * h || x > w - 0.15 * h));
    const double menu_x = (portrait() ? 0.25 : 0.4) * w;
    const bool menu = std::abs(x - menu_x) < (portrait() ? 0.16 * w : 0.1 * w) && std::abs(y - 0.7 * h) < 0.07 * u;
    return !corner && !menu;
  }
  double restart_x() const { return (portrait() ? 0.75 : 0.6) * w; }
  double restart_y() const { return 0.7 * h; }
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

inline std::string random_input_script(RandomInputOptions o) {
  if (o.stay_in_battle) {
    o.into_battle = true;
    o.r_chance = o.esc_chance = 0;
  }
  ScriptRandom rng(o.seed);
  const BattleLayout layout{static_cast<double>(o.width), static_cast<double>(o.height)};
  // In battle mode a point that would fall on a way out is moved back to where it came from, or
  // drawn again. Points come in braces, so their x is always drawn before their y.
  using Point = std::pair<double, double>;
  auto keep = [&](Point p, Point from) { return !o.stay_in_battle || layout.clear(p.first, p.second) ? p : from; };
  auto clear_point = [&](Point p) {
    while (o.stay_in_battle && !layout.clear(p.first, p.second)) p = {rng.unit() * o.width, rng.unit() * o.height};
    return p;
  };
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
      const auto [x, y] = clear_point({rng.unit() * w, rng.unit() * h});
      const long long hold = rng.range(1, 6);
      emit(t, "down " + point(0, x, y));
      emit(t + hold, "up " + point(0, x, y));
      t += hold + rng.range(2, 40);
    } else if (kind < 0.75) {
      // Menus stack their buttons a tenth of the height apart down the middle, and windows set
      // pairs of buttons side by side.
      static constexpr double kColumns[] = {0.25, 0.4, 0.5, 0.6, 0.75};
      const auto [x, y] = clear_point({w * (kColumns[rng.range(0, 4)] + 0.04 * (rng.unit() - 0.5)),
                                       h * (rng.range(1, 9) / 10.0 + 0.04 * (rng.unit() - 0.5))});
      const long long hold = rng.range(1, 4);
      emit(t, "down " + point(0, x, y));
      emit(t + hold, "up " + point(0, x, y));
      t += hold + rng.range(5, 60);
    } else if (kind < 0.95) {
      auto [x, y] = clear_point({rng.unit() * w, rng.unit() * h});
      const long long steps = rng.range(10, 120);
      emit(t, "down " + point(0, x, y));
      for (long long i = 1; i <= steps; ++i) {
        std::tie(x, y) = keep({std::clamp(x + (rng.unit() - 0.5) * 0.05 * w, 0.0, w - 1),
                               std::clamp(y + (rng.unit() - 0.5) * 0.05 * h, 0.0, h - 1)},
                              {x, y});
        emit(t + i, "move " + point(0, x, y));
      }
      emit(t + steps + 1, "up " + point(0, x, y));
      t += steps + 2 + rng.range(0, 30);
    } else {
      const auto [x0, y0] = clear_point({rng.unit() * w, rng.unit() * h});
      const auto [x1, y1] = clear_point({rng.unit() * w, rng.unit() * h});
      emit(t, "down " + point(0, x0, y0));
      emit(t + 1, "down " + point(1, x1, y1));
      emit(t + 3, "up " + point(1, x1, y1));
      emit(t + 4, "up " + point(0, x0, y0));
      t += 5 + rng.range(5, 40);
    }
  }

  // Restart track, in battle mode: the game-over screen's restart button, every few seconds (on a
  // running battle the tap falls on the world or on a window's card).
  if (o.stay_in_battle)
    for (long long t = first + rng.range(90, 300); t <= o.frames; t += rng.range(90, 300)) {
      emit(t, "down " + point(0, layout.restart_x(), layout.restart_y()));
      emit(t + 2, "up " + point(0, layout.restart_x(), layout.restart_y()));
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
