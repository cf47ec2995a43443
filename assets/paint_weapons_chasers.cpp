// The chasers that hunt the crowd on their own: tiki masks, the undead skull, the glowworm, the
// snowman's head, carved pumpkins, the flower on its gravestone and the three faithful dogs.
// All face right (the game mirrors those that turn), centred but for the flower and the dogs,
// which stand on their base.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Tiki mask: four carved faces, each its own wood and its own eyes -------------------
constexpr const char* kTiki[] = {
    ".g..r..g..r.",
    ".gg.rr.gg.rr",
    "..wwwwwwww..",
    ".wwwwwwwwww.",
    ".wWWwwwwWWw.",
    ".w!!wwww!!w.",
    ".wWWwwwwWWw.",
    ".wwwwwwwwww.",
    ".wwwwWWwwww.",
    ".wwwwWWwwww.",
    ".wwwwwwwwww.",
    ".w@bbbbbb@w.",
    ".w@b@b@b@@w.",
    ".ww@@@@@@ww.",
    "..wwwwwwww..",
    "...wWWWWw...",
};
Image tiki(int f) {
  constexpr Ramp kWood[4] = {wood, ember, moss, stone};
  constexpr Rgba kEyes[4] = {kEyeGreen, kEyeYellow, kEyeRed, kEyeCyan};
  Layer l(14, 18);
  l.stamp(1, 1, kTiki, standard_legend().with('!', Ink::fixed(kEyes[f])));
  l.swap(wood, kWood[f]);
  if (f % 2 == 1)  // painted cheeks
    for (int x : {2, 3, 10, 11}) l.put(x, 9, Ink::mat(blood));
  return render(l);
}

// ---- the Undead skull, looking ahead with a green glow in its sockets -----------------------
constexpr const char* kSkull[] = {
    "...bbbbb...",
    ".bbbbbbbbb.",
    "bbbbbbbbbbb",
    "bbbbbb@@b@@",
    "bbbbbb$@b$@",
    "bbbbbbbbbbb",
    ".bbbbbbb@bb",
    ".BBbbbbbbbb",
    "..BbB@b@b@.",
    "...bbbbbbb.",
    "....B@B@B..",
};

// ---- the Friendly glowworm: a plump green grub with lamps along its back --------------------
Image glowworm() {
  Layer l(17, 10);
  for (int k = 1; k < 3; ++k) l.ellipse(3 + 3.4 * k, 5.5 - (k == 1), 2.1, 2.3, Ink::mat(moss));
  l.ellipse(3, 5.5, 2.1, 2.3, Ink::fixed(kEyeGreen));  // the glowing tail
  l.put(2, 5, Ink::fixed(kWhite));
  l.put(3, 4, Ink::fixed(kWhite));
  for (int x : {5, 8}) l.line(x, 4, x, 7, Ink::mat(moss, 2));  // the folds between segments
  l.ellipse(12.5, 4.5, 2.6, 2.6, Ink::mat(toxic));
  l.put(13, 4, Ink::fixed(kBlack));
  l.line(12, 2, 11, 0, Ink::mat(toxic, 1));
  l.line(14, 2, 15, 0, Ink::mat(toxic, 1));
  return render(l);
}

// ---- the Snowman head: coal eyes, a carrot nose and a battered hat --------------------------
Image snowman() {
  Layer l(15, 15);
  l.ellipse(6.5, 9, 4.8, 4.6, Ink::mat(spirit));
  l.rect(3, 1, 7, 3, Ink::mat(night));
  l.rect(2, 4, 9, 1, Ink::mat(night, 1));
  l.rect(3, 3, 7, 1, Ink::mat(blood));  // the hat band
  l.put(7, 8, Ink::fixed(kBlack));
  l.put(10, 8, Ink::fixed(kBlack));
  l.line(10, 10, 13, 11, Ink::mat(ember));
  for (int x : {5, 7, 9}) l.put(x, 12, Ink::mat(stone, 2));
  return render(l);
}

// ---- the Scary pumpkin: three carved faces lit from within ----------------------------------
constexpr const char* kPumpkinFaces[3][4] = {
    {"..!....!..", ".!!!..!!!.", "..........", ".!.!!!!.!."},
    {".!!....!!.", "..!!..!!..", "....!!....", "!!!!!!!!!!"},
    {"..!!..!!..", ".!!!..!!!.", "..........", "..!.!!.!.."},
};
Image pumpkin(int f) {
  Layer l(18, 16);
  // a deep orange rind, so the light inside shows through the carving
  l.ellipse(9, 9.5, 7.6, 5.8, Ink::mat(ember, 1));
  for (int x : {5, 13}) l.line(x, 5, x, 14, Ink::mat(ember, 2));
  l.rect(8, 1, 2, 3, Ink::mat(moss));
  l.put(10, 2, Ink::mat(moss, 1));
  l.stamp(4, 7, kPumpkinFaces[f]);
  return render(l, Light{2});
}

// ---- the Flower from gravestone: a bloom on a mossy stone, swaying --------------------------
Image flower(int f) {
  constexpr int kSway[4] = {0, 1, 0, -1};
  Layer l(14, 20);
  l.rect(2, 11, 9, 8, Ink::mat(stone));
  l.ellipse(6.5, 11.5, 4.5, 3, Ink::mat(stone));
  l.rect(6, 11, 1, 5, Ink::mat(stone, 2));  // the engraved cross
  l.rect(5, 12, 3, 1, Ink::mat(stone, 2));
  l.rect(2, 17, 4, 2, Ink::mat(moss));
  const int sx = 8 + kSway[f];
  l.line(8, 9, sx, 5, Ink::mat(moss));
  l.put(9, 7, Ink::mat(moss, -1));  // a leaf
  l.ellipse(sx + 0.5, 3.5, 2.4, 2.2, Ink::mat(blood));
  l.put(sx, 3, Ink::mat(gold));
  return render(l);
}

// ---- the Faithful dogs: a brown hound, a spotted one and a black one, all trotting ----------
constexpr const char* kDog[] = {
    "...........www....",
    "w.........wwwwww..",
    "ww........wWw@www.",
    ".w........WWwwwww@",
    ".wwwwwwwwwWWrwwB..",
    "..wwwwwwwwwrrw....",
    "..wwwwwwwwwww.....",
    "..wWWWWWWWWW......",
};
constexpr Ramp kDogCoat[3] = {wood, bone, cloak};
constexpr int kDogSpots[3][2] = {{5, 5}, {8, 4}, {12, 2}};  // the spotted one's brown patches
Image dog(int coat, int f) {
  Layer l(19, 14);
  const LegStyle far{2, Ink::mat(kDogCoat[coat], 1), Ink::mat(kDogCoat[coat], 1), 1, 1};
  const LegStyle near{2, Ink::mat(kDogCoat[coat]), Ink::mat(kDogCoat[coat]), 1, 1};
  const int bob = trot_legs(l, f, 4, 11, 9, far, near);
  l.stamp(1, 1 + bob, kDog);
  l.swap(wood, kDogCoat[coat]);
  if (coat == 1)  // the spotted one
    for (const auto& [x, y] : kDogSpots) l.put(x, y + bob, Ink::mat(wood));
  return render(l);
}

}  // namespace

void paint_chasers(SpriteSet& out) {
  out.put(spr::s_dmg_area_28_0, make_sprite(each_frame(4, tiki), Origin{7, 9}));

  Layer skull(13, 13);
  skull.stamp(1, 1, kSkull);
  const Image skull_img = render(skull);
  out.put(spr::s_dmg_area_29_0, make_sprite({skull_img}, Origin::centre(skull_img)));

  const Image worm = glowworm();
  out.put(spr::s_dmg_area_32_0, make_sprite({worm}, Origin::centre(worm)));
  const Image head = snowman();
  out.put(spr::s_dmg_area_46_0, make_sprite({head}, Origin{7, 8}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_53_0, make_sprite(each_frame(3, pumpkin), Origin{9, 9}, plat::MaskKind::Ellipse));

  const std::vector<Image> blooms = each_frame(4, flower);
  out.put(spr::s_dmg_area_62_0, make_sprite(blooms, Origin::feet(blooms[0])));

  constexpr plat::SpriteId kDogs[3] = {spr::s_dmg_area_74_0, spr::s_dmg_area_74_1, spr::s_dmg_area_74_2};
  for (int coat = 0; coat < 3; ++coat) {
    const std::vector<Image> trot = each_frame(4, [coat](int f) { return dog(coat, f); });
    out.put(kDogs[coat], make_sprite(trot, Origin::feet(trot[0])));
  }
}

}  // namespace art
