// What the painted sprites cost: painting every sprite once per process, and handing the
// painted set to each new Game's registry. One "frame" here is one painting or one hand-over.
#include <cstdio>

#include "assets/names.h"
#include "assets/sprite_set.h"
#include "bench/bench.h"

using bench::median_ms;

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
