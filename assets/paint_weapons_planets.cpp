// The Solar sistem's planets: eleven small worlds, one frame each, the k-th planet wearing
// frame k - 1. Each frame's mask is its own planet.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr double kCx = 8.5, kCy = 6.5;

// A banded ball: every other row of the disc in the second ramp.
void bands(Layer& l, double r, Ramp a, Ramp b, int every) {
  l.ellipse(kCx, kCy, r, r, Ink::mat(a));
  for (int y = 0; y < l.h(); ++y)
    if ((y / every) % 2 == 1)
      for (int x = 0; x < l.w(); ++x)
        if (l.filled(x, y)) l.put(x, y, Ink::mat(b));
}

Image planet(int f) {
  Layer l(17, 13);
  switch (f) {
    case 0:  // a pitted grey rock
      l.ellipse(kCx, kCy, 2.4, 2.4, Ink::mat(stone));
      l.put(8, 7, Ink::mat(stone, 2));
      break;
    case 1:  // a cloudy yellow world
      bands(l, 3.3, gold, ember, 2);
      break;
    case 2:  // seas and forests
      l.ellipse(kCx, kCy, 3.4, 3.4, Ink::mat(frost, 1));
      l.rect(6, 5, 2, 3, Ink::mat(moss));
      l.rect(9, 7, 2, 2, Ink::mat(moss));
      l.put(8, 3, Ink::mat(spirit));
      break;
    case 3:  // a rusty desert
      l.ellipse(kCx, kCy, 2.8, 2.8, Ink::mat(blood));
      l.put(7, 6, Ink::mat(ember));
      l.put(9, 8, Ink::mat(blood, 2));
      break;
    case 4:  // the banded giant with its storm
      bands(l, 5.3, bone, wood, 2);
      l.rect(9, 8, 2, 1, Ink::mat(blood));
      break;
    case 5:  // the ringed one
      l.ellipse(kCx, kCy, 3.4, 3.4, Ink::mat(gold, 1));
      l.rect(1, 6, 15, 1, Ink::mat(bone));
      l.rect(3, 7, 11, 1, Ink::mat(bone, 1));
      break;
    case 6:  // a pale ice giant
      l.ellipse(kCx, kCy, 3.6, 3.6, Ink::mat(frost, -1));
      l.rect(6, 5, 5, 1, Ink::mat(spirit));
      break;
    case 7:  // a deep blue storm world
      bands(l, 3.6, night, frost, 3);
      break;
    case 8:  // a frozen dwarf
      l.ellipse(kCx, kCy, 1.6, 1.6, Ink::mat(bone));
      break;
    case 9:  // a violet moon
      l.ellipse(kCx, kCy, 2.3, 2.3, Ink::mat(arcane));
      l.put(9, 7, Ink::mat(arcane, 2));
      break;
    default:  // a poisoned green world
      bands(l, 2.8, toxic, moss, 2);
      break;
  }
  return render(l);
}

}  // namespace

void paint_planets(SpriteSet& out) {
  out.put(spr::s_dmg_area_73_0, make_sprite(each_frame(11, planet), Origin{kCx, kCy}, plat::MaskKind::Ellipse, true));
}

}  // namespace art
