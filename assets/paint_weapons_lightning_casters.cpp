// The lightning casters: the Electric Creature, a bristling ball of blue-white charge with sparks
// crackling about it, and Bad luck, a black cat slinking along with its tail up. Both face right
// (the game mirrors them as they turn) and animate in 4 frames.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Electric Creature: a charged puff with wide eyes and sparks that jump about it -----
// The sparks of each frame: short zigzags at its rim, from a point outward.
constexpr int kSparks[4][2][4] = {
    {{2, 4, 0, 1}, {14, 11, 17, 13}},
    {{13, 2, 16, 0}, {3, 12, 0, 14}},
    {{1, 8, 0, 5}, {15, 6, 17, 7}},
    {{8, 1, 9, 0}, {12, 13, 15, 14}},
};
Image electric(int f) {
  Layer l(18, 15);
  // the bristling body: a round puff with spiky tufts that shift each frame
  l.ellipse(8.5, 7.5, 5.6, 5.1, Ink::mat(frost));
  for (int k = 0; k < 8; ++k) {
    static constexpr int kTuft[8][2] = {{8, 1}, {13, 3}, {14, 8}, {12, 12}, {7, 13}, {3, 11}, {2, 6}, {4, 2}};
    if ((k + f) % 3 != 0) l.put(kTuft[k][0], kTuft[k][1], Ink::mat(frost, -1));
  }
  l.ellipse(7.5, 6, 2.6, 2.2, Ink::mat(spirit));  // its bright core
  // eyes looking ahead, and a small jagged grin
  for (int ex : {9, 12}) {
    l.rect(ex, 5, 2, 3, Ink::fixed(kBlack));
    l.put(ex, 5, Ink::fixed(kWhite));  // the glint
  }
  l.line(9, 10, 13, 10, Ink::fixed(kBlack));
  l.put(10, 9, Ink::fixed(kBlack));
  l.put(12, 9, Ink::fixed(kBlack));
  for (const auto& s : kSparks[f]) {
    const int mx = (s[0] + s[2]) / 2 + (f % 2 ? 1 : -1), my = (s[1] + s[3]) / 2;
    l.line(s[0], s[1], mx, my, Ink::fixed(kEyeCyan));
    l.line(mx, my, s[2], s[3], Ink::fixed(kWhite));
  }
  return render(l);
}

// ---- Bad luck: a black cat on the prowl, yellow-eyed, its tail held high ---------------------
constexpr const char* kCat[] = {
    "..............k.k.",
    "k.............kkkk",
    "kk...........kk!k!",
    ".k...........kkkkk",
    ".k...........kk+kk",
    ".kkkkkkkkkkkkkkk..",
    "..kkkkkkkkkkkkk...",
    "..kkkkkkkkkkkkK...",
    "..KKKKKKKKKKKK....",
};
Image cat(int f) {
  Layer l(19, 14);
  const LegStyle far{1, Ink::mat(cloak, 1), Ink::mat(cloak, 1), 1, 1};
  const LegStyle near{1, Ink::mat(cloak), Ink::mat(cloak), 1, 1};
  const int bob = trot_legs(l, f, 4, 13, 9, far, near);
  l.stamp(0, 1 + bob, kCat);
  l.put(0, f % 2 ? 0 : 1, Ink::mat(cloak));  // the tip of the tail flicks
  return render(l);
}

}  // namespace

void paint_lightning_casters(SpriteSet& out) {
  const std::vector<Image> puff = each_frame(4, electric);
  out.put(spr::s_dmg_area_102_0, make_sprite(puff, Origin::centre(puff[0]), plat::MaskKind::Ellipse));
  const std::vector<Image> prowl = each_frame(4, cat);
  out.put(spr::s_dmg_area_103_0, make_sprite(prowl, Origin::centre(prowl[0])));
}

}  // namespace art
