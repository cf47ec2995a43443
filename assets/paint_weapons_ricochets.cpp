// The thrown things that ricochet from enemy to enemy (the Chakram, bones, shields, cookies,
// sticks) and the two bolts that bounce about the view (the Water bolt, only ever seen as its
// glow, and the Sun glaive, three layers turning against each other). All are centred and
// painted flying right.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- The Chakram: a steel ring with a honed outer edge and a leather grip -----------------
Image chakram() {
  Layer l(17, 17);
  l.ellipse(8.5, 8.5, 7.4, 7.4, Ink::mat(steel, -1));
  l.ellipse(8.5, 8.5, 6.2, 6.2, Ink::mat(steel));
  l.ellipse(8.5, 8.5, 3.6, 3.6, Ink::none());
  // Notches in the edge, every eighth of a turn.
  constexpr int kNotch[8][2] = {{8, 1}, {13, 3}, {15, 8}, {13, 13}, {8, 15}, {3, 13}, {1, 8}, {3, 3}};
  for (auto [x, y] : kNotch) l.put(x, y, Ink::none());
  // The grip, wrapped on the trailing side (it flies pointing right).
  l.rect(3, 6, 2, 5, Ink::mat(wood));
  l.put(3, 7, Ink::mat(wood, 1));
  l.put(3, 9, Ink::mat(wood, 1));
  l.put(12, 5, Ink::fixed(kWhite));  // a glint on the blade
  return render(l);
}

// ---- Bones: a thigh bone, a rib and a jaw --------------------------------------------------
void bone_frame(Layer& l, int f) {
  const Ink b = Ink::mat(bone), bd = Ink::mat(bone, 1);
  switch (f) {
    case 0:  // thigh bone: a shaft with knobbed ends
      l.rect(4, 4, 9, 2, b);
      for (int x : {2, 14}) {
        l.ellipse(x + 0.5, 3.5, 1.6, 1.6, b);
        l.ellipse(x + 0.5, 6.5, 1.6, 1.6, bd);
      }
      break;
    case 1:  // a curved rib
      for (int x = 2; x <= 14; ++x) {
        const int d = x - 8, y = 2 + (d * d) / 9;
        l.rect(x, y, 1, 2, x > 11 ? bd : b);
      }
      l.ellipse(2.5, 3, 1.4, 1.4, b);
      break;
    default:  // a jaw bone with its teeth
      l.rect(3, 5, 10, 2, b);
      l.rect(12, 2, 2, 5, bd);
      for (int x = 4; x <= 10; x += 2) l.put(x, 4, Ink::mat(bone, -1));
      break;
  }
}

// ---- the Scandinavian shield: round planks, an iron boss, three painted looks ---------------
void shield_frame(Layer& l, int f) {
  const double c = 8.5;
  l.ellipse(c, c, 7.4, 7.4, Ink::mat(steel, 1));  // the iron rim
  l.ellipse(c, c, 6.4, 6.4, Ink::mat(wood));
  for (int x = 4; x <= 13; x += 3) l.line(x, 2, x, 15, Ink::mat(wood, 1));  // plank joins
  const Ink paint = Ink::mat(f == 1 ? frost : blood);
  for (int y = 2; y <= 15; ++y)
    for (int x = 2; x <= 15; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      if (dx * dx + dy * dy > 6.0 * 6.0) continue;
      const bool mark = f == 0   ? (dx < 0) == (dy < 0)                      // quarters
                        : f == 1 ? (dx > -1.5 && dx < 1.5) || (dy > -1.5 && dy < 1.5)  // a cross
                                 : dy < -2 || (dy > 2 && dx > 0);            // bands
      if (mark) l.put(x, y, paint);
    }
  l.ellipse(c, c, 2.2, 2.2, Ink::mat(steel, -1));  // the boss
  l.put(8, 7, Ink::fixed(kWhite));
}

// ---- Christmas cookies: a gingerbread man, a star, a chocolate-chip round and a fir tree -----
void cookie_frame(Layer& l, int f) {
  const Ink dough = Ink::mat(ember, 1), icing = Ink::mat(bone, -1);
  switch (f) {
    case 0:  // gingerbread man
      l.ellipse(6.5, 3, 2.2, 2.2, dough);
      l.rect(4, 5, 6, 4, dough);
      l.rect(1, 5, 12, 2, dough);
      l.rect(3, 9, 3, 3, dough);
      l.rect(8, 9, 3, 3, dough);
      l.put(5, 2, Ink::fixed(kOutline));
      l.put(8, 2, Ink::fixed(kOutline));
      l.put(6, 6, icing);
      l.put(6, 8, icing);
      l.line(2, 5, 3, 5, icing);
      break;
    case 1:  // star with an icing rim
      l.ellipse(6.5, 6.5, 3, 3, dough);
      for (auto [x0, y0, x1, y1] : std::array<std::array<int, 4>, 5>{
               {{6, 0, 7, 4}, {12, 5, 8, 6}, {10, 12, 8, 8}, {2, 12, 5, 8}, {0, 5, 5, 6}}})
        l.stroke(x0, y0, x1, y1, 2, dough);
      l.put(6, 6, icing);
      l.put(6, 2, icing);
      break;
    case 2:  // round cookie with chocolate chips
      l.ellipse(6.5, 6.5, 5.4, 5.4, Ink::mat(gold, 1));
      for (auto [x, y] : std::array<std::array<int, 2>, 5>{{{4, 4}, {8, 3}, {9, 8}, {4, 8}, {6, 6}}})
        l.put(x, y, Ink::mat(wood, 2));
      break;
    default:  // fir tree with a star on top
      for (int y = 2; y <= 10; ++y) {
        const int half = (y - 1) / 2 + 1;
        l.rect(6 - half, y, 2 * half + 1, 1, Ink::mat(moss));
      }
      l.rect(5, 11, 3, 2, dough);
      l.put(6, 1, Ink::mat(gold, -1));
      for (auto [x, y] : std::array<std::array<int, 2>, 3>{{{5, 5}, {8, 7}, {4, 9}}}) l.put(x, y, Ink::mat(blood, -1));
      break;
  }
}

// ---- the Stick: a forked branch, a knotty staff and a crooked twig ---------------------------
void stick_frame(Layer& l, int f) {
  const Ink w = Ink::mat(wood), wd = Ink::mat(wood, 1);
  switch (f) {
    case 0:
      l.stroke(1, 5, 16, 4, 2, w);
      l.stroke(11, 4, 15, 1, 1, wd);  // the fork
      l.put(7, 6, wd);
      break;
    case 1:
      l.stroke(1, 3, 16, 3, 2, w);
      for (int x : {4, 9, 13}) l.rect(x, 2, 1, 3, wd);  // knots
      break;
    default:
      l.stroke(1, 1, 7, 4, 2, w);
      l.stroke(7, 4, 16, 5, 2, w);
      l.put(4, 2, Ink::mat(moss));
      l.put(11, 4, Ink::mat(moss));
      break;
  }
}

// ---- the Water bolt: a drop flying right; never drawn, its mask is what hits -----------------
Image water_drop() {
  Layer l(25, 17);
  l.ellipse(15.5, 8.5, 7.4, 7.4, Ink::mat(frost));
  for (int x = 2; x < 10; ++x) {
    const int half = (x - 1) * 6 / 9;
    l.rect(x, 8 - half, 1, 2 * half + 1, Ink::mat(frost, 1));
  }
  l.put(17, 5, Ink::fixed(kWhite));
  return render(l);
}

// ---- the Sun glaive: rays (frame 2) under a ring of hooked blades (1) under the sun (0) ----
void sun_glaive_frame(Layer& l, int f) {
  const double c = 12.5;
  if (f == 2) {  // eight rays
    constexpr int kRay[8][2] = {{12, 0}, {21, 3}, {24, 12}, {21, 21}, {12, 24}, {3, 21}, {0, 12}, {3, 3}};
    for (auto [x, y] : kRay) l.stroke(12, 12, x, y, 2, Ink::mat(ember, -1));
  } else if (f == 1) {  // four hooked blades on a ring
    l.ellipse(c, c, 8.4, 8.4, Ink::mat(gold));
    l.ellipse(c, c, 6.4, 6.4, Ink::none());
    constexpr int kHook[4][4] = {{12, 4, 18, 2}, {20, 12, 22, 18}, {12, 20, 6, 22}, {4, 12, 2, 6}};
    for (auto [x0, y0, x1, y1] : kHook) l.stroke(x0, y0, x1, y1, 2, Ink::mat(gold, 1));
  } else {  // the sun itself
    l.ellipse(c, c, 4.4, 4.4, Ink::mat(gold, -1));
    l.ellipse(c - 1, c - 1, 2, 2, Ink::fixed(kEyeYellow));
    l.put(11, 11, Ink::fixed(kWhite));
  }
}

}  // namespace

void paint_ricochets(SpriteSet& out) {
  out.put(spr::s_dmg_area_8_0, make_sprite({chakram()}, Origin{8.5, 8.5}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_19_0, make_sprite(frames(17, 10, 3, bone_frame), Origin{8.5, 5}, plat::MaskKind::Rectangle, true));
  out.put(spr::s_dmg_area_20_0, make_sprite(frames(18, 18, 3, shield_frame), Origin{9, 9}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_41_0, make_sprite(frames(14, 14, 4, cookie_frame), Origin{7, 7}, plat::MaskKind::Rectangle, true));
  out.put(spr::s_dmg_area_55_0, make_sprite(frames(18, 8, 3, stick_frame), Origin{9, 4}, plat::MaskKind::Rectangle, true));
  out.put(spr::s_dmg_area_88_0, make_sprite({water_drop()}, Origin{15.5, 8.5}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_95_0, make_sprite(frames(26, 26, 3, sun_glaive_frame), Origin{13, 13}, plat::MaskKind::Ellipse));
}

}  // namespace art
