// What the painted sprites cost: painting every sprite once per process, and handing the
// painted set to each new Game's registry. One "frame" here is one painting or one hand-over.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "assets/sprite_set.h"
#include "assets/names.h"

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
  const double install = median_ms(31, [] {
    plat::Sprites registry;
    for (plat::SpriteId id = 0; id < spr::count; ++id) registry.declare(id, sprite_name(id));
    art::install_sprites(registry);
  });
  std::printf("sprites of a new game: %.2f ms per frame (target 1 ms)\n", install);
  return 0;
}
