// The falling flasks and the eruption rings. A flask has two frames: the flask itself, falling
// upright, and the shadow it casts on its landing spot, darkening as it nears. The rings lie on
// the ground about their centre: a ring of wet stones round a spring, a ring of basalt round a
// glowing vent.
#include <cmath>

#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// A stoppered glass vial; '1' is the liquid (its ramp set per flask), 'c' the cap.
constexpr const char* kVial[] = {
    "...ww...",
    "...WW...",
    "..+..b..",
    "..b..b..",
    ".b1111b.",
    "b1+1111b",
    "b1+1111b",
    "b111111b",
    "b1111I1b",
    ".bIIIIb.",
};

Image vial(Ramp liquid, Ramp cap) {
  Layer l(10, 12);
  const Legend legend = standard_legend().with('1', Ink::mat(liquid)).with('I', Ink::mat(liquid, 1)).with(
      'w', Ink::mat(cap)).with('W', Ink::mat(cap, 1));
  l.stamp(1, 1, kVial, legend);
  return render(l);
}

// The landing mark: a soft dark shadow, a little wider than the flask.
Image landing_mark() {
  Image img(10, 12);
  for (int py = 0; py < 12; ++py)
    for (int px = 0; px < 10; ++px) {
      const double dx = (px + 0.5 - 5) / 4.5, dy = (py + 0.5 - 6) / 2.5;
      const double d = dx * dx + dy * dy;
      if (d < 1) img.at(px, py) = rgb(26, 16, 30, static_cast<int>(150 * (1 - d * d)));
    }
  return img;
}

// A ring of stones about a centre; inner and outer radii across, squashed by a third top to
// bottom as the ground is seen.
Image ring(int w, int h, Ramp stones, Ramp core, bool vent) {
  Layer l(w, h);
  const double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0 - 1, ry = h / 2.0 - 1;
  l.ellipse(cx, cy, rx * 0.62, ry * 0.62, Ink::mat(core, vent ? 0 : 1));
  if (vent) l.ellipse(cx, cy, rx * 0.32, ry * 0.32, Ink::fixed(kEyeYellow));
  else l.ellipse(cx - 1, cy - 1, rx * 0.25, ry * 0.25, Ink::mat(core, -1));
  const int stones_n = 12;
  for (int k = 0; k < stones_n; ++k) {
    const double a = 6.283185307179586 * k / stones_n;
    const double sx = cx + std::cos(a) * rx * 0.8, sy = cy + std::sin(a) * ry * 0.8;
    l.ellipse(sx, sy, 2.2, 1.8, Ink::mat(stones, k % 3 == 0 ? 1 : 0));
  }
  return render(l);
}

}  // namespace

void paint_flasks_rings(SpriteSet& out) {
  out.put(spr::s_dmg_area_11_0, make_sprite({vial(toxic, wood), landing_mark()}, Origin{5, 6}));
  out.put(spr::s_dmg_area_21_0, make_sprite({vial(frost, steel), landing_mark()}, Origin{5, 6}));
  out.put(spr::s_dmg_area_65_0,
          make_sprite({ring(28, 18, stone, frost, false)}, Origin{14, 9}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_66_0,
          make_sprite({ring(38, 24, cloak, ember, true)}, Origin{19, 12}, plat::MaskKind::Ellipse));
}

}  // namespace art
