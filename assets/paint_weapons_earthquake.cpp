// The Earthquake ring: the crack's mark where it starts, and three shapes of stone heaved up
// along it, two frames each. The game tints the stones grey and fades them, so they are painted
// in light stone. Each stone's origin sits at the middle of its left end, the start of its
// length, so stones laid one after another join end to end whichever way the crack turns.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr const char* kCrackMark[] = {
    "..@.....",
    "@@.@@..@",
    "....@@@.",
    "...@....",
};

constexpr const char* kStones[3][2][5] = {
    {{"..bbo.....",
      ".bbbooo.o.",
      "bbboooooOo",
      "oooOOoOOOO",
      ".OO.OO..O."},
     {"....bb....",
      "..bbboo...",
      "bbbooooOo.",
      "ooOOOoOOOo",
      ".O..OO.OO."}},
    {{"...bbb......",
      ".bbboooo..b.",
      "bbooooOoobbo",
      "oOOoOOOOoOOO",
      "..O..O.OO..."},
     {".bb.........",
      "bbboo..bbb..",
      "bboooObbooo.",
      "oOOOOOoOOOOo",
      ".O.O..OO..O."}},
    {{"..bb....",
      ".bboo.b.",
      "bboooboo",
      "oOOoOOOO",
      ".O..O.O."},
     {"...b....",
      ".bbbob..",
      "bbooooo.",
      "oOOOoOOo",
      "..O.OO.."}},
};

}  // namespace

void paint_earthquake(SpriteSet& out) {
  out.put(spr::s_dmg_area_110_0, make_sprite({stamped(10, 6, kCrackMark)}, Origin{1, 3}));
  const plat::SpriteId ids[3] = {spr::s_dmg_area_110_1, spr::s_dmg_area_110_2, spr::s_dmg_area_110_3};
  const int widths[3] = {10, 12, 8};
  for (int k = 0; k < 3; ++k) {
    std::vector<Image> frames;
    for (const auto& f : kStones[k]) frames.push_back(stamped(widths[k] + 2, 7, f));
    out.put(ids[k], make_sprite(std::move(frames), Origin{1, 3.5}));
  }
}

}  // namespace art
