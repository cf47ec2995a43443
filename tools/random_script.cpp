// Writes a script of random play for the headless driver to stdout:
//   grimvale-random-script --seed S --frames N [--size WxH] [--into-battle | --battle] [--r-chance P] [--esc-chance P]
// --into-battle starts with the taps of a first launch into a battle; --battle does too and then
// keeps the run in battle (a new run after each death, never the menus); the chances are those of
// a tap of R or Esc after each held move (0.01 and 0.04 unless told; none in battle mode).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/random_input.h"

int main(int argc, char** argv) {
  tools::RandomInputOptions o;
  int i = 1;
  for (; i < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--into-battle" || a == "--battle") {
      (a == "--battle" ? o.stay_in_battle : o.into_battle) = true;
      --i;
      continue;
    }
    if (i + 1 >= argc) break;
    const std::string v = argv[i + 1];
    if (a == "--seed") {
      o.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else if (a == "--frames") {
      o.frames = std::strtoll(v.c_str(), nullptr, 10);
    } else if (a == "--r-chance") {
      o.r_chance = std::strtod(v.c_str(), nullptr);
    } else if (a == "--esc-chance") {
      o.esc_chance = std::strtod(v.c_str(), nullptr);
    } else if (a == "--size" && std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) == 2) {
    } else {
      i = -1;
      break;
    }
  }
  if (i != argc || o.frames < 1 || o.width < 16 || o.height < 16) {
    std::fprintf(stderr, "usage: grimvale-random-script --seed S --frames N [--size WxH] [--into-battle | --battle]\n"
                 "         [--r-chance P] [--esc-chance P]\n");
    return 2;
  }
  std::fputs(tools::random_input_script(o).c_str(), stdout);
  return 0;
}
