// The edge flyers: creatures and things that run in from the border of the view and across it.
// The three black cats, the rat and the flapping diary face right (the game mirrors them when
// they run left), stand on their feet and animate in 4 frames.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr int kRunFrames = 4;

// ---- the black cats: one sleek black cat, a green-eyed one with a white bib, and a bristling
// one with white socks whose tail streams behind it ------------------------------------------
constexpr const char* kCatSleek[] = {
    "k..............k.k",
    "k..............kkk",
    ".k............k!kk",
    ".k..kkkkkkkkkkkkkK",
    "..kkkkkkkkkkkkkkk.",
    "...kkkkkkkkkkkkK..",
    "...KkkkkkkkkkkKK..",
    "....KKKKKKKKKK....",
};
constexpr const char* kCatBib[] = {
    ".k.............k.k",
    "k..............kkk",
    "k.............k$kk",
    ".k..kkkkkkkkkkkkkK",
    "..kkkkkkkkkkkk+++.",
    "...kkkkkkkkkkk++..",
    "...KkkkkkkkkkkKK..",
    "....KKKKKKKKKK....",
};
constexpr const char* kCatBristling[] = {
    "...............k.k",
    "......k.k.k....kkk",
    ".....kkkkkkk..k!kk",
    "kk..kkkkkkkkkkkkkK",
    ".kkkkkkkkkkkkkkkk.",
    "...kkkkkkkkkkkkK..",
    "...KkkkkkkkkkkKK..",
    "....KKKKKKKKKK....",
};

struct Runner {
  int w, h;
  Grid body;
  int hind_x, fore_x, hip_y;
  LegStyle far, near;
};

constexpr LegStyle thin_legs(Ink leg, Ink foot) { return LegStyle{1, leg, foot, 1, 1}; }

constexpr Runner kCat0{20, 14, kCatSleek, 5, 14, 8, thin_legs(Ink::mat(cloak, 1), Ink::mat(cloak, 1)),
                       thin_legs(Ink::mat(cloak), Ink::mat(cloak))};
constexpr Runner kCat1{20, 14, kCatBib, 5, 14, 8, thin_legs(Ink::mat(cloak, 1), Ink::mat(cloak, 1)),
                       thin_legs(Ink::mat(cloak), Ink::mat(cloak))};
constexpr Runner kCat2{20, 14, kCatBristling, 5, 14, 8, thin_legs(Ink::mat(cloak, 1), Ink::fixed(kWhite)),
                       thin_legs(Ink::mat(cloak), Ink::fixed(kWhite))};

// ---- the rat: a brown rat with a naked pink tail and a beady black eye -----------------------
constexpr const char* kBrownRat[] = {
    "..........mw....",
    ".....wwwwwwww...",
    "...wwwwwwwww@w..",
    "..wwwwwwwwwwwwwm",
    "m.wwwwwwwwwwww..",
    ".mWwwwwwwwwwww..",
    "..mWWWWWWWWW....",
};
constexpr Runner kRat{17, 11, kBrownRat, 4, 11, 7, thin_legs(Ink::mat(mauve, 1), Ink::mat(mauve, 1)),
                      thin_legs(Ink::mat(mauve), Ink::mat(mauve))};

template <const Runner& R>
Image running(int f) {
  Layer l(R.w, R.h);
  const int bob = trot_legs(l, f, R.hind_x, R.fore_x, R.hip_y, R.far, R.near);
  l.stamp(1, R.hip_y + 1 - static_cast<int>(R.body.size()) + bob, R.body);
  return render(l);
}

// ---- Diary #1: a red diary flying on its flapping covers, pages fluttering between --------
Image diary(int f) {
  constexpr int kW = 19, kH = 15;
  constexpr int kSpineX = 9, kSpineY = 11;
  constexpr int kTipDx[kRunFrames] = {8, 7, 4, 7};
  constexpr int kTipDy[kRunFrames] = {1, -4, -7, -4};
  Layer l(kW, kH);
  const int dx = kTipDx[f], dy = kTipDy[f];
  // the pages fan just inside the covers
  l.stroke(kSpineX, kSpineY - 1, kSpineX - dx + 1, kSpineY + dy - 2, 2, Ink::mat(bone));
  l.stroke(kSpineX, kSpineY - 1, kSpineX + dx - 1, kSpineY + dy - 2, 2, Ink::mat(bone, 1));
  l.stroke(kSpineX, kSpineY, kSpineX - dx, kSpineY + dy, 2, Ink::mat(blood));
  l.stroke(kSpineX, kSpineY, kSpineX + dx, kSpineY + dy, 2, Ink::mat(blood, 1));
  l.put(kSpineX, kSpineY + 1, Ink::mat(gold));  // the brass spine clasp
  l.put(kSpineX - dx / 2, kSpineY + dy / 2, Ink::mat(gold));
  l.put(kSpineX + dx / 2, kSpineY + dy / 2, Ink::mat(gold, 1));
  return render(l);
}

}  // namespace

void paint_edge_flyers(SpriteSet& out) {
  auto feet = [](const std::vector<Image>& f) { return Origin::feet(f[0]); };
  const std::vector<Image> cat0 = each_frame(kRunFrames, running<kCat0>);
  const std::vector<Image> cat1 = each_frame(kRunFrames, running<kCat1>);
  const std::vector<Image> cat2 = each_frame(kRunFrames, running<kCat2>);
  const std::vector<Image> rat = each_frame(kRunFrames, running<kRat>);
  const std::vector<Image> book = each_frame(kRunFrames, diary);
  out.put(spr::s_dmg_area_54_0, make_sprite(cat0, feet(cat0)));
  out.put(spr::s_dmg_area_54_1, make_sprite(cat1, feet(cat1)));
  out.put(spr::s_dmg_area_54_2, make_sprite(cat2, feet(cat2)));
  out.put(spr::s_dmg_area_60_0, make_sprite(rat, feet(rat)));
  out.put(spr::s_dmg_area_69_0, make_sprite(book, Origin::centre(book[0])));
}

}  // namespace art
