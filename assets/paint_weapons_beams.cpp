// The beams, each drawn from its base at the hero's end along +x: the Asabikeshiinh lash, a
// strand of violet spider silk beaded with dew; the Krampus horn, a long ridged horn curling to
// its point; the Light ray, a golden shaft with a white-hot core. The whips take a new look at
// every lash.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr int kWhipLength = 40, kWhipHeight = 9;

// The lash bends in a slow wave whose phase differs per look.
int wave(int x, int look) {
  constexpr int kWave[3][8] = {{0, 0, 1, 1, 1, 0, 0, -1}, {0, 1, 1, 0, -1, -1, 0, 0}, {0, 0, -1, -1, 0, 1, 1, 0}};
  return kWave[look][(x * 8) / kWhipLength];
}

Image silk(int look) {
  Layer l(kWhipLength, kWhipHeight);
  const int mid = kWhipHeight / 2;
  for (int x = 1; x < kWhipLength - 1; ++x) {
    const int y = mid + wave(x, look);
    l.put(x, y, Ink::mat(arcane));
    if (x < kWhipLength / 2) l.put(x, y + 1, Ink::mat(arcane, 1));  // thicker near the hand
    if ((x + look * 3) % 9 == 4) l.put(x, y - 1, Ink::fixed(kEyeViolet));  // a dew bead
  }
  l.ellipse(kWhipLength - 3, mid + wave(kWhipLength - 3, look), 1.6, 1.6, Ink::fixed(kEyeViolet));  // the glowing tip
  return render(l);
}

Image horn(int look) {
  Layer l(kWhipLength, kWhipHeight);
  const int mid = kWhipHeight / 2;
  for (int x = 1; x < kWhipLength - 1; ++x) {
    const int half = x < 28 ? 2 : (x < 35 ? 1 : 0);  // it tapers to a point
    const int y = mid + wave(x, look);
    l.rect(x, y - half, 1, 2 * half + 1, Ink::mat(x % 4 == 0 ? wood : bone, x % 4 == 0 ? 1 : 0));  // its ridges
  }
  return render(l);
}

Image ray() {
  Layer l(16, 7);
  l.rect(0, 1, 16, 5, Ink::tone(gold, 1));
  l.rect(0, 2, 16, 3, Ink::tone(gold, 0));
  l.rect(0, 3, 16, 1, Ink::fixed(kWhite));
  return render(l, Light{0, false, false}, kEyeYellow);
}

}  // namespace

void paint_beams(SpriteSet& out) {
  const Origin base{0, kWhipHeight / 2};
  out.put(spr::s_dmg_area_14_0, make_sprite(each_frame(3, silk), base));
  out.put(spr::s_dmg_area_92_0, make_sprite(each_frame(3, horn), base));
  const Image shaft = ray();
  out.put(spr::s_dmg_area_63_0, make_sprite({shaft}, Origin{0, 3}));
}

}  // namespace art
