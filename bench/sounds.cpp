// What the synthesised sounds cost: making all of them (in the background, within the 3 s
// splash), and a new Game's sound set, which only works out their lengths.
#include <cstdio>

#include "assets/sound_set.h"
#include "bench/bench.h"

int main() {
  const double make = bench::median_ms(3, [] {
    sfx::SoundSet set;
    set.finish();
  });
  std::printf("make every sound: %.1f ms per frame (target 3000 ms)\n", make);
  const double lengths = bench::median_ms(31, [] { sfx::SoundSet set; });
  std::printf("sound set of a new game: %.3f ms per frame (target 1 ms)\n", lengths);
  return 0;
}
