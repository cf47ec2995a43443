// The things that drop from above the view onto an enemy and bounce: the hammer, the anchor,
// gravestones, the strange red cube (small and big) and the gold coins. Each stands on its
// origin, the point it lands on; one frame more is its landing mark, a shadow on the ground
// centred on that same point that darkens as the thing comes down.
#include <array>

#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {


// The landing mark's half height: a flat shadow.
double mark_height(double rx) { return rx / 4 + 0.5; }

// The landing mark: a soft shadow ring on the ground round (cx, base), no outline.
Image landing_mark(int w, int h, double cx, int base, double rx, Rgba rim) {
  Image img(w, h);
  const double ry = mark_height(rx), cy = base + 0.5;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = dx * dx + dy * dy;
      if (d > 1) continue;
      const bool edge = d > 0.55;
      img.at(x, y) = edge ? rim : rgb(26, 16, 30, d < 0.2 ? 150 : 110);
    }
  return img;
}

// ---- the Scandinavian hammer, falling head first ------------------------------------------
void hammer(Layer& l, int base) {
  const int top = base - 19;
  l.ellipse(8.5, top + 1.5, 1.6, 1.6, Ink::mat(gold));  // the pommel ring
  l.put(8, top + 1, Ink::none());
  l.rect(7, top + 3, 3, 9, Ink::mat(wood));  // the haft, leather-wrapped
  for (int y = top + 4; y < top + 12; y += 2) l.rect(7, y, 3, 1, Ink::mat(wood, 1));
  l.rect(2, top + 12, 13, 7, Ink::mat(steel));  // the head
  l.rect(2, top + 12, 13, 1, Ink::mat(steel, -1));
  l.rect(1, top + 13, 1, 5, Ink::mat(steel, 1));
  l.rect(15, top + 13, 1, 5, Ink::mat(steel, 1));
  l.line(5, top + 14, 5, top + 16, Ink::mat(gold));  // a rune cut in the face
  l.line(5, top + 15, 7, top + 14, Ink::mat(gold));
  l.put(11, top + 14, Ink::mat(gold));
  l.line(11, top + 15, 12, top + 16, Ink::mat(gold));
}

// ---- the Anchor, crown down: ring, stock, shank, two curved arms --------------------------
void anchor(Layer& l, int base) {
  const int top = base - 21;
  const Ink iron = Ink::mat(steel, 1), dark = Ink::mat(steel, 2);
  l.ellipse(9.5, top + 2, 2.2, 2.2, iron);
  l.ellipse(9.5, top + 2, 1, 1, Ink::none());
  l.rect(4, top + 5, 12, 2, Ink::mat(wood));  // the wooden stock
  l.rect(9, top + 4, 2, 16, iron);            // the shank
  for (int x = 2; x <= 17; ++x) {             // the arms, curving up to the flukes
    const int d = x - 10, y = base - 1 - (d * d) / 8;
    l.rect(x, y, 1, 2, x < 10 ? iron : dark);
  }
  for (int x : {2, 17}) l.rect(x - 1 + (x > 10), base - 9, 2, 3, iron);  // flukes
  l.stroke(10, top + 4, 13, top + 10, 1, Ink::mat(bone, 1));             // a loose rope end
  l.put(13, top + 11, Ink::mat(bone, 1));
}

// ---- three gravestones: a rounded headstone, a cross and a leaning slab ---------------------
void gravestone(Layer& l, int base, int look) {
  const Ink st = Ink::mat(stone), moss_ink = Ink::mat(moss, 1);
  switch (look) {
    case 0:
      l.ellipse(7.5, base - 11, 5.4, 4, st);
      l.rect(2, base - 11, 11, 12, st);
      l.rect(7, base - 10, 1, 6, Ink::mat(stone, 2));  // a carved cross
      l.rect(5, base - 8, 5, 1, Ink::mat(stone, 2));
      l.put(3, base, moss_ink);
      l.put(11, base - 1, moss_ink);
      break;
    case 1:
      l.rect(6, base - 17, 3, 18, st);
      l.rect(2, base - 13, 11, 3, st);
      l.put(7, base - 12, Ink::mat(stone, 2));
      l.put(6, base, moss_ink);
      break;
    default:
      l.rect(2, base - 13, 11, 14, st);
      l.rect(3, base - 14, 9, 1, st);
      for (int y = base - 11; y <= base - 5; y += 3) l.rect(4, y, 7, 1, Ink::mat(stone, 2));  // worn lines
      l.put(10, base - 13, Ink::none());  // a chipped corner
      l.put(3, base - 1, moss_ink);
      break;
  }
}

// ---- the Strange red cube, seen from above at a corner, a glowing sign on its front ------
void cube(Layer& l, int cx, int base, int h) {
  const int top = base - 2 * h + 1;        // the far corner of its lid
  const double lid_mid = top + h / 2.0;    // the middle of the lid's rhombus
  for (int x = cx - h; x < cx + h; ++x) {
    const double dx = x + 0.5 - cx, t = (dx < 0 ? -dx : dx) / h;
    const double lid_top = lid_mid - h / 2.0 * (1 - t), lid_bottom = lid_mid + h / 2.0 * (1 - t);
    for (int y = top; y <= base; ++y) {
      const double yc = y + 0.5;
      if (yc < lid_top) continue;
      if (yc <= lid_bottom) l.put(x, y, Ink::tone(blood, 0));
      else if (yc <= lid_bottom + h) l.put(x, y, Ink::tone(blood, dx < 0 ? 1 : 2));
    }
  }
  // A sign on the front faces: a slit eye, yellow round a red pupil, and for a big cube a ring
  // of runes round it.
  const int ey = static_cast<int>(lid_mid + h * 0.75);
  const int r = h / 4 > 1 ? h / 4 : 1;
  for (int k = -r; k <= r; ++k) {
    const int a = r - (k < 0 ? -k : k);
    l.put(cx - h / 2 + k, ey - a / 2, Ink::fixed(kEyeYellow));
    l.put(cx - h / 2 + k, ey + a / 2, Ink::fixed(kEyeYellow));
  }
  l.put(cx - h / 2, ey, Ink::fixed(kEyeRed));
  if (h >= 8)
    for (int k = 0; k < 4; ++k) {
      l.rect(cx + 2 + k * (h / 5), ey - 3 + (k % 2) * 2, 1, 3, Ink::fixed(kEyeRed));
      l.put(cx + 3 + k * (h / 5), ey - 2 + (k % 2) * 2, Ink::fixed(kEyeRed));
    }
}

// ---- a falling gold coin -------------------------------------------------------------------
void gold_coin(Layer& l, int base) {
  l.ellipse(6.5, base - 4.5, 5.4, 5.4, Ink::mat(gold));
  l.ellipse(6.5, base - 4.5, 4, 4, Ink::mat(gold, 1));
  l.ellipse(6.5, base - 4.5, 3.2, 3.2, Ink::mat(gold));
  l.rect(6, base - 7, 1, 5, Ink::mat(gold, 1));  // a minted mark
  l.put(4, base - 7, Ink::fixed(kWhite));
}

// A frame's painter draws the falling thing with its lowest texel on row `base`; the rows under
// it leave room for the mark and the outline.
template <class Paint>
plat::Sprite falling(int w, int h, double mark_rx, Rgba rim, Paint paint, int looks = 1) {
  const int base = h - static_cast<int>(mark_height(mark_rx)) - 2;
  std::vector<Image> out;
  for (int k = 0; k < looks; ++k) {
    Layer l(w, h);
    paint(l, base, k);
    out.push_back(render(l));
  }
  out.push_back(landing_mark(w, h, w / 2.0, base, mark_rx, rim));
  return make_sprite(std::move(out), Origin{w / 2.0, base + 0.5});
}

}  // namespace

void paint_bouncing_falls(SpriteSet& out) {
  const Rgba dust = rgb(104, 88, 86, 150);
  out.put(spr::s_dmg_area_7_0, falling(17, 24, 7.5, dust, [](Layer& l, int b, int) { hammer(l, b); }));
  out.put(spr::s_dmg_area_51_0, falling(20, 26, 9, dust, [](Layer& l, int b, int) { anchor(l, b); }));
  out.put(spr::s_dmg_area_56_0, falling(15, 23, 7, dust, gravestone, 3));
  const Rgba red_rim = rgb(180, 40, 48, 150);
  out.put(spr::s_dmg_area_68_0, falling(14, 15, 7, red_rim, [](Layer& l, int b, int) { cube(l, 7, b, 5); }));
  out.put(spr::s_dmg_area_68_1, falling(40, 44, 19, red_rim, [](Layer& l, int b, int) { cube(l, 20, b, 18); }));
  out.put(spr::s_dmg_area_82_0, falling(13, 15, 4.5, rgb(232, 170, 60, 190), [](Layer& l, int b, int) { gold_coin(l, b); }));
}

}  // namespace art
