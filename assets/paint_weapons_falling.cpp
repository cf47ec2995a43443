// The things that fall from the top of the view. The meteorite and the star each hold two
// frames: the falling body (0) and the mark on the ground where it will land (1). The
// bottomless chest's sprite holds the odds and ends it spills, one a frame, each centred so it
// spins about itself.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// A ring on the ground seen from above at a slant: a flattened ellipse with its middle taken out.
void ground_ring(Layer& l, double cx, double cy, double rx, double ry, const Ink& ink) {
  l.ellipse(cx, cy, rx, ry, ink);
  l.ellipse(cx, cy, rx - 1.2, ry - 1.2, Ink::none());
}

// ---- the Meteorite: a glowing rock, and the ember-red target ring it falls on --------------
Image meteor_rock() {
  Layer l(16, 12);
  l.ellipse(8, 6, 5, 5, Ink::mat(stone, 1));
  l.ellipse(7.5, 5.5, 3.5, 3.2, Ink::mat(stone));
  l.ellipse(9.5, 7.5, 2, 2, Ink::mat(ember, 1));
  l.put(6, 4, Ink::mat(ember));
  l.put(10, 4, Ink::fixed(kEyeYellow));
  l.put(9, 8, Ink::fixed(kEyeYellow));
  return render(l, Light{2});
}

Image meteor_mark() {
  Layer l(16, 12);
  ground_ring(l, 8, 6, 7, 4.5, Ink::fixed(kEyeRed));
  for (int d = -1; d <= 1; ++d) {  // the cross of the aim
    l.put(8 + d, 6, Ink::tone(blood, 1));
    l.put(8, 6 + d, Ink::tone(blood, 1));
  }
  return render(l, {}, rgb(94, 22, 58, 160));
}

// ---- Starfall: a five-pointed golden star with a white heart, and a pale ring of sparks ----
constexpr const char* kStar[] = {
    ".....y.....",
    ".....y.....",
    "....yyy....",
    "yyyyy+yyyyy",
    ".yyy+++yyY.",
    "..yyy+yyY..",
    "..yyyyyYY..",
    ".yyY...YYy.",
    ".yY.....YY.",
};

Image star_body() {
  Layer l(13, 13);
  l.stamp(1, 2, kStar);
  return render(l);
}

Image star_mark() {
  Layer l(13, 13);
  ground_ring(l, 6.5, 6.5, 5.5, 3.5, Ink::fixed(kEyeYellow));
  for (int x = 2; x < 12; x += 3) l.put(x, 6, Ink::fixed(kWhite));
  return render(l, {}, rgb(132, 86, 46, 140));
}

// ---- the Bottomless chest's odds and ends ------------------------------------------------
constexpr const char* kApple[] = {
    ".....w....",
    "....wg....",
    "..rrwrrr..",
    ".rr+rrrrr.",
    ".r+rrrrrR.",
    ".rrrrrrrR.",
    ".rrrrrrRR.",
    "..rrrrRR..",
    "...rRRR...",
};
constexpr const char* kPotion[] = {
    "...ww.....",
    "...bb.....",
    "...ii.....",
    "..iiii....",
    ".i+iiii...",
    ".iiiiiI...",
    ".iiiiII...",
    "..iIII....",
};
constexpr const char* kKey[] = {
    ".yyy......",
    "y...y.....",
    "y...yyyyyy",
    "y...y..y.y",
    ".yyy...y..",
};
constexpr const char* kGem[] = {
    "..vvvv..",
    ".v+vvvv.",
    "vvvvvvvV",
    ".vvvvvV.",
    "..vvVV..",
    "...vV...",
};
constexpr const char* kDagger[] = {
    ".........s",
    "........ss",
    ".......ss.",
    "......ss..",
    "..y..ss...",
    "...yss....",
    "...wy.....",
    "..w..y....",
    ".w........",
};
constexpr const char* kBoot[] = {
    "..www.....",
    "..wWw.....",
    "..www.....",
    "..wWw.....",
    "..wwwww...",
    "..wwwwwww.",
    "..WWWWWWW.",
};
constexpr const char* kCandle[] = {
    "...!....",
    "..!e....",
    "...w....",
    "..bbb...",
    "..bbb...",
    "..bbB...",
    "..bbB...",
    ".yyyyy..",
};
constexpr const char* kRing[] = {
    "..+v..",
    ".yyyy.",
    "y....y",
    "y....y",
    ".yYYy.",
};
constexpr const char* kCheese[] = {
    "......yy..",
    "....yyyy..",
    "..yyYyyy..",
    "yyyyyyyy..",
    "yYyyyyYy..",
    "yyyyyyyy..",
};
constexpr const char* kScroll[] = {
    ".bbbbbbb.",
    "bBbbbbbbb",
    ".b.o.o.b.",
    ".b.....b.",
    ".b.o.o.b.",
    "bBbbbbbbb",
    ".bbbbbbb.",
};

constexpr Grid kItems[] = {kApple, kPotion, kKey, kGem, kDagger, kBoot, kCandle, kRing, kCheese, kScroll};
constexpr int kItemSize = 12;

Image item(int f) {
  const Grid rows = kItems[f];
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(std::char_traits<char>::length(rows[0]));
  Layer l(kItemSize, kItemSize);
  l.stamp((kItemSize - w) / 2, (kItemSize - h) / 2, rows);
  return render(l);
}

}  // namespace

void paint_falling(SpriteSet& out) {
  out.put(spr::s_dmg_area_18_0, make_sprite({meteor_rock(), meteor_mark()}, Origin{8, 6}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_84_0, make_sprite({star_body(), star_mark()}, Origin{6.5, 6.5}));
  constexpr int kItemCount = static_cast<int>(std::size(kItems));
  out.put(spr::s_dmg_area_77_0,
          make_sprite(each_frame(kItemCount, item), Origin{kItemSize / 2.0, kItemSize / 2.0}, plat::MaskKind::Rectangle,
                      true));
}

}  // namespace art
