// The blades that leave the character fast and curl away: four phantom swords, the four playing
// cards, the rainbow glaive (with a softer frame for its trail) and the musical notes. Centred,
// painted flying right; the notes are never turned, so they stand upright.
#include <array>

#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Phantom sword: four ghostly blades, hilt on the left, point on the right ----------
void sword_frame(Layer& l, int f) {
  const Ink blade = Ink::mat(spirit), edge = Ink::mat(spirit, -1), hilt = Ink::mat(frost, 1);
  const int mid = 4;
  switch (f) {
    case 0:  // a straight longsword
      l.rect(7, mid - 1, 12, 3, blade);
      l.rect(7, mid - 1, 12, 1, edge);
      l.put(19, mid, blade);
      l.put(20, mid, edge);
      break;
    case 1:  // a curved sabre
      for (int x = 7; x <= 20; ++x) {
        const int d = x - 7, y = mid - (d * d) / 60;
        l.rect(x, y - 1, 1, x < 18 ? 2 : 1, blade);
        l.put(x, y - 1, edge);
      }
      break;
    case 2:  // a broad falchion
      l.rect(7, mid - 2, 10, 4, blade);
      l.rect(17, mid - 2, 2, 3, blade);
      l.put(19, mid - 2, blade);
      l.rect(7, mid - 2, 12, 1, edge);
      break;
    default:  // a thin rapier with a swept guard
      l.rect(7, mid, 14, 1, edge);
      l.rect(7, mid + 1, 10, 1, blade);
      l.stroke(5, mid - 3, 7, mid + 3, 1, hilt);
      break;
  }
  l.rect(5, mid - 3, 2, 7, hilt);        // the guard
  l.rect(1, mid - 1, 4, 2, Ink::mat(frost, 2));  // the grip
  l.rect(0, mid - 1, 1, 2, hilt);        // the pommel
  l.put(10, mid, Ink::fixed(kEyeCyan));  // the ghost light in the fuller
}

// ---- the Card deck: hearts and diamonds (red), spades and clubs (black) ---------------------
constexpr const char* kHeart[] = {".#.#.", "#####", ".###.", "..#.."};
constexpr const char* kDiamond[] = {"..#..", ".###.", "#####", ".###.", "..#.."};
constexpr const char* kSpade[] = {"..#..", ".###.", "#####", "..#..", ".###."};
constexpr const char* kClub[] = {".###.", "#####", "#####", "..#..", ".###."};
void card_frame(Layer& l, int f) {
  l.rect(1, 1, 9, 12, Ink::mat(bone, -1));
  l.rect(9, 2, 1, 11, Ink::mat(bone));
  static constexpr std::array<Grid, 4> kPips = {Grid(kHeart), Grid(kDiamond), Grid(kSpade), Grid(kClub)};
  const Rgba ink = f < 2 ? rgb(214, 36, 48) : kOutline;
  const Legend pip = standard_legend().with('#', Ink::fixed(ink));
  l.stamp(3, 4 + (f == 0), kPips[static_cast<std::size_t>(f)], pip);
  l.put(2, 2, Ink::fixed(ink));  // corner indices
  l.put(8, 11, Ink::fixed(ink));
}

// ---- the Rainbow glaive: seven bands round a hub, hooked blades outside --------------------
constexpr std::array<Ramp, 7> kBands = {blood, ember, gold, moss, frost, night, arcane};
void rainbow(Layer& l, double c, double r0) {
  for (int k = 0; k < 7; ++k) l.ellipse(c, c, r0 - k, r0 - k, Ink::mat(kBands[static_cast<std::size_t>(k)], -1));
}
Image glaive() {
  Layer l(23, 23);
  const double c = 11.5;
  constexpr int kHook[4][4] = {{11, 3, 17, 2}, {19, 11, 20, 17}, {11, 19, 5, 20}, {3, 11, 2, 5}};
  for (auto [x0, y0, x1, y1] : kHook) l.stroke(x0, y0, x1, y1, 2, Ink::mat(steel, -1));
  rainbow(l, c, 8.4);
  l.ellipse(c, c, 1.4, 1.4, Ink::none());  // the hand hole
  return render(l);
}
// The trail's frame: the bands alone, soft-edged, no blades.
Image glaive_trail() {
  Layer l(23, 23);
  rainbow(l, 11.5, 7.4);
  return shade(l, Light{1, true, false});
}

// ---- the notes: a quaver, two beamed quavers, a crotchet and a semiquaver ------------------
void note_frame(Layer& l, int f) {
  const Ink n = Ink::mat(gold), nd = Ink::mat(gold, 1);
  auto head = [&](double cx, double cy) { l.ellipse(cx, cy, 2.2, 1.6, n); };
  switch (f) {
    case 0:
      head(4, 11);
      l.rect(5, 2, 1, 9, nd);
      l.stroke(6, 3, 9, 6, 1, nd);
      break;
    case 1:
      head(3, 11);
      head(9, 10);
      l.rect(4, 3, 1, 8, nd);
      l.rect(10, 2, 1, 8, nd);
      l.rect(4, 2, 7, 2, n);
      break;
    case 2:
      head(5, 11);
      l.rect(6, 2, 1, 9, nd);
      break;
    default:
      head(4, 11);
      l.rect(5, 2, 1, 9, nd);
      l.stroke(6, 2, 9, 5, 1, nd);
      l.stroke(6, 5, 9, 8, 1, nd);
      break;
  }
}

}  // namespace

void paint_swirling_blades(SpriteSet& out) {
  out.put(spr::s_dmg_area_0_0,
          make_sprite(frames(22, 9, 4, sword_frame, Light{}, kGhostOutline), Origin{11, 4.5}, plat::MaskKind::Rectangle, true));
  out.put(spr::s_dmg_area_79_0, make_sprite(frames(11, 14, 4, card_frame), Origin{5.5, 7}));
  out.put(spr::s_dmg_area_85_0, make_sprite({glaive(), glaive_trail()}, Origin{11.5, 11.5}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_86_0, make_sprite(frames(13, 15, 4, note_frame), Origin{6.5, 7.5}, plat::MaskKind::Rectangle, true));
}

}  // namespace art
