// The Samsara wheel: a gilded eight-spoked wheel with a hub of red lacquer and knobs round its
// rim, painted upright about its centre (the game raises it by half its height to stand on its
// row and turns it as it rolls).
#include <cmath>

#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {

void paint_wheel(SpriteSet& out) {
  constexpr int kSize = 24;
  constexpr double c = kSize / 2.0;
  Layer l(kSize, kSize);
  l.ellipse(c, c, 10, 10, Ink::mat(gold));
  l.ellipse(c, c, 7.6, 7.6, Ink::none());
  for (int k = 0; k < 8; ++k) {
    const double a = 6.283185307179586 * k / 8;
    const int ex = static_cast<int>(std::lround(c - 0.5 + std::cos(a) * 8)),
              ey = static_cast<int>(std::lround(c - 0.5 + std::sin(a) * 8));
    l.line(static_cast<int>(c), static_cast<int>(c), ex, ey, Ink::mat(gold, k % 2));
    const int kx = static_cast<int>(std::lround(c - 0.5 + std::cos(a) * 10.6)),
              ky = static_cast<int>(std::lround(c - 0.5 + std::sin(a) * 10.6));
    l.put(kx, ky, Ink::mat(gold, 1));
  }
  l.ellipse(c, c, 3, 3, Ink::mat(blood));
  l.ellipse(c - 0.5, c - 0.5, 1.2, 1.2, Ink::mat(gold, -1));
  out.put(spr::s_dmg_area_59_0, make_sprite({render(l)}, Origin{c, c}, plat::MaskKind::Ellipse));
}

}  // namespace art
