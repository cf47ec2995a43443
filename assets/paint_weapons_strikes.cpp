// The strikes that stand where they land: the portal of the Guide to the worlds, which opens
// from a slit to its full oval at the middle of its life, and the golden Ankh on the ground.
// Both are centred on their strike point.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr int kPortalFrames = 8;

// Frame f of the portal: an oval of violet light round a deep night, wider with every frame.
Image portal(int f) {
  constexpr int kW = 26, kH = 34;
  constexpr double kCx = 13, kCy = 17;
  const double open = (f + 1.0) / kPortalFrames;
  const double rx = 1 + 10 * open, ry = 2 + 14 * open;
  Layer l(kW, kH);
  l.ellipse(kCx, kCy, rx, ry, Ink::mat(arcane, -1));
  if (rx > 2.5) l.ellipse(kCx, kCy, rx - 1.5, ry - 1.5, Ink::mat(night));
  if (rx > 4.5) l.ellipse(kCx + 0.5, kCy + 1, rx - 3.5, ry - 4, Ink::tone(cloak, 3));
  // motes of the other world drifting in the dark, and a bright rim on the lit side
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Ink& here = l.at(x, y);
      if (here.kind == Ink::Material && here.ramp != arcane && sprinkle(x, y, 4201u + f, 22))
        l.put(x, y, Ink::fixed(kEyeViolet));
    }
  if (rx > 3) {
    l.put(static_cast<int>(kCx - rx + 1), static_cast<int>(kCy - 1), Ink::fixed(kWhite));
    l.put(static_cast<int>(kCx - 1), static_cast<int>(kCy - ry + 1), Ink::fixed(kEyeViolet));
  }
  return render(l, {}, kOutline);
}

// The Ankh, gold with a red stone where the loop meets the arms.
constexpr const char* kAnkh[] = {
    "...yyyyy...",
    "..yyYYYyy..",
    ".yyY...Yyy.",
    ".yy.....yy.",
    ".yy.....yy.",
    "..yy...yy..",
    "...yyyyy...",
    "yyyyy*yyyyy",
    "YYYYyyyYYYY",
    "....yyy....",
    "....yyy....",
    "....yYy....",
    "....yyy....",
    "....yYy....",
    "....yyy....",
    "....YYY....",
};

}  // namespace

void paint_strikes(SpriteSet& out) {
  out.put(spr::s_dmg_area_42_0, make_sprite(each_frame(kPortalFrames, portal), Origin{13, 17}));
  Layer ankh(13, 18);
  ankh.stamp(1, 1, kAnkh);
  out.put(spr::s_dmg_area_106_0, make_sprite({render(ankh)}, Origin{6.5, 9}));
}

}  // namespace art
