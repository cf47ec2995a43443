// The Voodoo Doll: a stitched burlap doll with button eyes, a sewn mouth, a red heart patch and
// pins stuck through it, its arms flapping as it spins (4 frames, centred, so it turns about its
// middle); its turret heads, small masks of orange-lacquered wood seen from the side, jaw open
// toward where they aim (east), eyes and mouth glowing in turn (4 frames at their own slow rate);
// and the heads' bolt, a dark-red thorn pointing the way it flies.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the doll --------------------------------------------------------------------------------
// b burlap, B its creases, # stitches, @ buttons, + their glint, r the heart patch, w a patch of
// brown sacking on one leg
constexpr const char* kDoll[] = {
    "....bbbbb....",
    "...bbbbbbb...",
    "..bbbbbbbbb..",
    "..b@@bbb@@b..",
    "..b@+bbb@+b..",
    "..bbbbbbbbb..",
    "..bb#B#B#bb..",
    "...bbbbbbb...",
    "....bBbBb....",
    "...bbbbbbb...",
    "...bbrbrbbb..",
    "...bbrrrbbb..",
    "...bBbrbBbb..",
    "...bbbbbbbb..",
    "...bbb.bwbb..",
    "...bbb.bwwb..",
    "...BBB.BBBB..",
};

// The arms, a stub each side of the chest, raised by this many texels at their ends per frame.
constexpr int kArmLift[4] = {0, 1, 0, -1};

// Pins: a steel shaft from (x0, y0) out to its head at (x1, y1), the head's colour.
struct Pin {
  int x0, y0, x1, y1;
  Rgba head;
};
constexpr Pin kPins[] = {
    {8, 1, 12, -2, kEyeRed},     // through the head, out at the top right
    {5, 12, 1, 15, kEyeYellow},  // through the belly, out at the bottom left
    {10, 11, 13, 9, kEyeCyan},   // through the side
};

Image doll(int f) {
  Layer l(17, 20);
  constexpr int kX = 2, kY = 2;  // where the body template sits
  // the arms first, so the body's outline covers their roots
  const int lift = kArmLift[f];
  l.line(kX + 3, kY + 9, kX + 0, kY + 9 - lift, Ink::mat(bone));
  l.line(kX + 3, kY + 10, kX + 0, kY + 10 - lift, Ink::mat(bone, 1));
  l.line(kX + 9, kY + 9, kX + 12, kY + 9 + lift, Ink::mat(bone));
  l.line(kX + 9, kY + 10, kX + 12, kY + 10 + lift, Ink::mat(bone, 1));
  l.stamp(kX, kY, kDoll);
  // the pins, their heads catching the light every other frame
  for (const Pin& p : kPins) {
    l.line(kX + p.x0, kY + p.y0, kX + p.x1, kY + p.y1, Ink::tone(steel, 0));
    l.put(kX + p.x1, kY + p.y1, Ink::fixed((f + p.x1) % 2 ? kWhite : p.head));
  }
  return render(l);
}

// ---- a turret head: a little carved mask in profile, its open jaw facing east -----------------
// Small enough that the doll shows between its heads, and lacquered orange so they stand out
// from its pale cloth. w carved wood, W a groove, b white paint, g a feather at the back, @ the
// mouth, ! the eye's glow, * the mouth's glow
constexpr const char* kHead[] = {
    "gwww..",
    "ww!ww.",
    "wwwW@*",
    "wbwww.",
    ".www..",
};

Image head(int f) {
  Layer l(8, 7);
  const Rgba eye = f % 2 ? kEyeYellow : kEyeRed;
  const Rgba mouth = f >= 2 ? kEyeRed : kEyeYellow;
  l.stamp(1, 1, kHead,
          standard_legend().with('!', Ink::fixed(eye)).with('*', Ink::fixed(mouth)).with('g', Ink::mat(moss, -1)));
  l.swap(wood, ember);
  return render(l);
}

// ---- the bolt: a dark-red thorn, bright at its point ------------------------------------------
Image bolt() {
  Layer l(10, 5);
  l.line(1, 2, 7, 2, Ink::mat(blood));
  l.line(2, 1, 5, 1, Ink::mat(blood, 1));
  l.line(2, 3, 5, 3, Ink::mat(blood, 1));
  l.line(4, 2, 7, 2, Ink::fixed(kEyeRed));
  l.put(8, 2, Ink::fixed(kWhite));
  return render(l);
}

constexpr double kHeadRate = 0.2;  // frames per game frame: the glow moves slowly

}  // namespace

void paint_voodoo_doll(SpriteSet& out) {
  const std::vector<Image> flaps = each_frame(4, doll);
  out.put(spr::s_dmg_area_109_0, make_sprite(flaps, Origin::centre(flaps[0])));
  const std::vector<Image> masks = each_frame(4, head);
  plat::Sprite heads = make_sprite(masks, Origin::centre(masks[0]));
  heads.speed = kHeadRate;
  out.put(spr::s_dmg_area_109_1, std::move(heads));
  const Image thorn = bolt();
  out.put(spr::s_dmg_area_109_2, make_sprite({thorn}, Origin::centre(thorn)));
}

}  // namespace art
