// The Happiness's grass: patches of fresh meadow with a few flowers, and single tufts that rise
// from the ground. The game wears a patch upside down, so each is painted with its blades
// hanging and its flowers' stems above them; a tuft stands on its base, so it grows upward.
#include <cmath>

#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// One blade: a short stroke from its root, hanging (patch) or standing (tuft).
void blade(Layer& l, int x, int y, int len, int lean, int dir, Ramp ramp, int bias) {
  l.line(x, y, x + lean, y + dir * len, Ink::mat(ramp, bias));
}

Image patch(int f) {
  constexpr Ramp kFlower[3] = {gold, spirit, mauve};
  Layer l(38, 23);
  l.ellipse(18.5, 11.5, 17.5, 10.5, Ink::mat(moss, 1));
  l.ellipse(18.5, 11, 14, 8, Ink::mat(moss));
  // blades hang downward here, so the worn patch shows them standing
  for (int k = 0; k < 22; ++k) {
    const double a = (k * 137.5 + f * 40) * 3.14159265 / 180;
    const double r = 3 + std::fmod(k * 5.3 + f * 3, 13.0);
    const int bx = 19 + static_cast<int>(std::cos(a) * r * 1.2);
    const int by = 10 + static_cast<int>(std::sin(a) * r * 0.6);
    blade(l, bx, by, 2 + k % 3, (k % 3) - 1, 1, k % 4 == 0 ? toxic : moss, k % 2 ? -1 : 0);
  }
  for (int k = 0; k < 3; ++k) {  // a few flowers
    const int fx = 9 + ((k * 11 + f * 7) % 22), fy = 7 + ((k * 5 + f * 3) % 9);
    l.put(fx, fy, Ink::mat(kFlower[(k + f) % 3], -1));
    l.put(fx - 1, fy, Ink::mat(kFlower[(k + f) % 3]));
    l.put(fx + 1, fy, Ink::mat(kFlower[(k + f) % 3]));
    l.put(fx, fy + 1, Ink::mat(gold, -1));
  }
  return render(l, Light{}, kClear);
}

Image tuft(int f) {
  Layer l(11, 10);
  constexpr int kLean[3][5] = {{-2, -1, 0, 1, 2}, {-1, -1, 1, 0, 2}, {-2, 0, 0, 1, 1}};
  for (int k = 0; k < 5; ++k)
    blade(l, 3 + k, 9, 4 + (k * 3 + f) % 4, kLean[f][k], -1, k == 2 ? toxic : moss, k % 2);
  if (f == 2) l.put(6, 3, Ink::mat(gold, -1));  // one tuft flowers
  return render(l);
}

}  // namespace

void paint_happiness(SpriteSet& out) {
  const std::vector<Image> patches = each_frame(3, patch);
  out.put(spr::s_dmg_area_97_1, make_sprite(patches, Origin::centre(patches[0])));
  const std::vector<Image> tufts = each_frame(3, tuft);
  out.put(spr::s_dmg_area_97_2, make_sprite(tufts, Origin::feet(tufts[0])));
}

}  // namespace art
