// What the painted sprites cost: painting every sprite once per process, and copying the
// painted set into each new Game. One "frame" here is one painting or one Game.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "assets/sprite_set.h"
#include "core/game.h"

namespace {

template <class F>
double median_ms(int runs, F f) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const auto a = std::chrono::steady_clock::now();
    f();
    t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main() {
  const double paint = median_ms(9, [] { (void)art::paint_all(); });
  std::printf("paint every sprite: %.2f ms per frame (target 200 ms)\n", paint);
  (void)art::painted();
  GameConfig cfg;
  cfg.headless = true;
  cfg.save_dir = (std::filesystem::temp_directory_path() / "grimvale-bench-sprites").string();
  const double game = median_ms(31, [&] { Game g(cfg); });
  std::printf("make a game with its sprites: %.2f ms per frame (target 5 ms)\n", game);
  return 0;
}
