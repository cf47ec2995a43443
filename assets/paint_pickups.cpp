// What lies on the ground to be picked up or opened: coins, the heart and the skull, chests of
// four grades and the weapon chest, the three dated presents with their marker icons, and the
// eight runes. All are centred on their origin, so the glow drawn under them sits in the middle.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the coin: a spinning gold piece (6 frames), and the still coin of the gold particles ----
Image coin(int f) {
  static constexpr double kHalfWidth[6] = {3.5, 2.7, 1.6, 0.7, 1.6, 2.7};
  const double rx = kHalfWidth[f % 6];
  Layer l(9, 9);
  l.ellipse(4.5, 4.5, rx, 3.5, Ink::mat(gold, rx < 1 ? 1 : 0));
  if (rx > 2) {
    l.ellipse(4.5, 4.5, rx - 1.0, 2.5, Ink::mat(gold, 1));  // the minted rim
    l.ellipse(4.5, 4.5, rx - 1.6, 1.9, Ink::mat(gold));
    l.put(3, 3, Ink::fixed(kWhite));                          // a glint
  }
  return render(l);
}

// ---- the heart (+25 hp), beating; and the skull (the black wave), its eyes smouldering -------
constexpr const char* kHeart[] = {
    "..rr...rr..",
    ".rrrr.rrrr.",
    "rr+rrrrrrrr",
    "r+rrrrrrrrr",
    "rrrrrrrrrrr",
    ".rrrrrrrrr.",
    "..rrrrrrr..",
    "...rrrrr...",
    "....rrr....",
    ".....r.....",
};
constexpr const char* kHeartBig[] = {
    "..rrr...rrr..",
    ".rrrrr.rrrrr.",
    "rr++rrrrrrrrr",
    "rr+rrrrrrrrrr",
    "rrrrrrrrrrrrr",
    "rrrrrrrrrrrrr",
    ".rrrrrrrrrrr.",
    "..rrrrrrrrr..",
    "...rrrrrrr...",
    "....rrrrr....",
    ".....rrr.....",
    "......r......",
};
Image heart(int f) {
  Layer l(15, 14);
  if (f == 1)
    l.stamp(1, 1, kHeartBig);
  else
    l.stamp(2, 2 + (f == 3), kHeart);
  return render(l);
}

constexpr const char* kSkull[] = {
    "...bbbbb...",
    "..bbbbbbb..",
    ".bbbbbbbbb.",
    ".bbbbbbbbb.",
    ".bjjbbbjjb.",
    ".bjjbbbjjb.",
    ".bbbbbbbbb.",
    "..bbb#bbb..",
    "...bbbbb...",
    "...b#b#b...",
    "....bbb....",
};
Image skull(int f) {
  static constexpr Rgba kEyes[4] = {kEyeViolet, kEyeRed, kEyeViolet, rgb(120, 60, 160)};
  static constexpr int kBob[4] = {0, -1, -1, 0};
  Layer l(13, 14);
  l.stamp(1, 2 + kBob[f & 3], kSkull, standard_legend().with('j', Ink::fixed(kEyes[f & 3])));
  return render(l);
}

// ---- chests: frames 0-3 the grades (plain, green, cyan, purple), frame 4 the weapon chest ------
// q is the body, x the bands, j the lock.
constexpr const char* kChest[] = {
    "..qqqqqqqqqq..",
    ".qqqqqqqqqqqq.",
    "qqqqqqqqqqqqqq",
    "xxxxxxxxxxxxxx",
    "QQQQQQjjQQQQQQ",
    "qqqqqqjjqqqqqq",
    "qqqqqqqqqqqqqq",
    "qqqqqqqqqqqqqq",
    "xxxxxxxxxxxxxx",
    "qqqqqqqqqqqqqq",
};
// A sword laid across the weapon chest's lid.
constexpr const char* kChestSword[] = {
    "..........y.",
    "sssssssssyyy",
    "..........y.",
};
Image chest(int grade) {
  struct Look {
    Ramp body, band, lock;
  };
  static constexpr Look kLooks[5] = {
      {wood, steel, gold}, {moss, gold, toxic}, {steel, frost, frost}, {arcane, gold, blood}, {ember, gold, gold},
  };
  const Look& look = kLooks[grade];
  const Legend legend = standard_legend()
                            .with('q', Ink::mat(look.body))
                            .with('Q', Ink::mat(look.body, 1))
                            .with('x', Ink::mat(look.band))
                            .with('j', Ink::mat(look.lock));
  Layer l(16, 14);
  l.stamp(1, 2, kChest, legend);
  if (grade == 4) l.stamp(2, 1, kChestSword);
  if (grade >= 2) {  // the finer chests are studded
    l.put(2, 8, Ink::fixed(kWhite));
    l.put(13, 8, Ink::fixed(kWhite));
  }
  return render(l);
}

// ---- the dated presents: each hops and sparkles (4 frames at 8 per second) ------------------
// q is the box, x the ribbon.
constexpr const char* kPresent[] = {
    "...xx..xx...",
    "..x.xxxx.x..",
    "...xxxxxx...",
    "qqqqqxxqqqqq",
    "qqqqqxxqqqqq",
    "QQQQQXXQQQQQ",
    "qqqqqxxqqqqq",
    "qqqqqxxqqqqq",
    "qqqqqxxqqqqq",
    "qqqqqxxqqqqq",
    "QqqqqxxqqqqQ",
};
struct Wrapping {
  Ramp box, ribbon;
  Rgba sparkle;
};
constexpr Wrapping kWrappings[3] = {
    {blood, moss, kWhite},        // the year's end: red paper, green ribbon
    {night, frost, kEyeCyan},     // midnight: night-blue paper, a glowing ribbon
    {gold, blood, kEyeYellow},    // the rare one: gold paper, crimson ribbon
};
Layer present_layer(const Wrapping& w, int f, bool sparkle = true) {
  static constexpr int kHop[4] = {0, 1, -2, -1};
  const Legend legend = standard_legend()
                            .with('q', Ink::mat(w.box))
                            .with('Q', Ink::mat(w.box, 1))
                            .with('x', Ink::mat(w.ribbon))
                            .with('X', Ink::mat(w.ribbon, 1));
  Layer l(16, 18);
  const int hop = kHop[f & 3];
  l.stamp(2, 5 + hop, kPresent, legend);
  if (f == 1) l.rect(2, 15, 12, 1, Ink::mat(w.box, 1));  // squashed on landing
  // Sparkles wink round it.
  static constexpr int kSparkle[4][2] = {{1, 3}, {14, 6}, {12, 1}, {0, 12}};
  if (sparkle) l.put(kSparkle[f & 3][0], kSparkle[f & 3][1], Ink::fixed(w.sparkle));
  return l;
}

// ---- runes: eight glyphs in a ring, painted pale so the game's tint gives their colour -------
constexpr const char* kRuneGlyphs[8][9] = {
    {"...+++...", "..+...+..", ".+..+..+.", ".+.+++.+.", ".+..+..+.", ".+.+++.+.", ".+..+..+.", "..+...+..", "...+++..."},
    {"+++++++++", ".+.....+.", "..+...+..", "..+.+.+..", "...+.+...", "...+.+...", "....+....", ".........", "....+...."},
    {"...+++...", "...+++...", "...+++...", "+++++++++", "+++++++++", "+++++++++", "...+++...", "...+++...", "...+++..."},
    {"..+++++..", ".+++++++.", ".+..+..+.", ".+..+..+.", ".+++++++.", "..++.++..", "..+.+.+..", "..+++++..", "........."},
    {"+...+...+", ".+..+..+.", "..+.+.+..", "...+++...", "+++++++++", "...+++...", "..+.+.+..", ".+..+..+.", "+...+...+"},
    {".........", ".+++++++.", ".+.....+.", ".+++++++.", ".+..+..+.", ".+.+++.+.", ".+.....+.", ".+++++++.", "........."},
    {"....+....", "..+.+.+..", "...+++...", ".+..+..+.", "+++++++++", ".+..+..+.", "...+++...", "..+.+.+..", "....+...."},
    {"+++++++++", ".+.....+.", "..+...+..", "...+.+...", "....+....", "...+.+...", "..+.+.+..", ".+.+++.+.", "+++++++++"},
};
Image rune(int kind) {
  Layer l(21, 21);
  l.ellipse(10.5, 10.5, 9.5, 9.5, Ink::tone(stone, 0));
  l.ellipse(10.5, 10.5, 8.0, 8.0, Ink::none());
  // Four notches on the ring, like the marks of a compass.
  for (auto [x, y] : {std::pair{10, 1}, {10, 19}, {1, 10}, {19, 10}}) l.put(x, y, Ink::fixed(kWhite));
  l.stamp(6, 6, kRuneGlyphs[kind]);
  return render(l);
}

}  // namespace

void paint_pickups(SpriteSet& out) {
  auto coins = each_frame(6, coin);
  out.put(spr::s_pt_gold_0, make_sprite({coins[0]}, Origin::centre(coins[0])));
  out.put(spr::s_gold_0, make_sprite(std::move(coins), Origin{4.5, 4.5}));

  out.put(spr::s_bonus_0, make_sprite(each_frame(4, heart), Origin{7.5, 7}));
  out.put(spr::s_bonus_2, make_sprite(each_frame(4, skull), Origin{6.5, 7}));
  out.put(spr::s_chest_0, make_sprite(each_frame(5, chest), Origin{8, 7}));

  constexpr plat::SpriteId kPresents[3] = {spr::s_event_present_0, spr::s_event_present_1, spr::s_event_present_2};
  constexpr plat::SpriteId kMarkers[3] = {spr::s_hud_present_0, spr::s_hud_present_1, spr::s_hud_present_2};
  for (int k = 0; k < 3; ++k) {
    const Wrapping& w = kWrappings[k];
    out.put(kPresents[k], make_sprite(each_frame(4, [&](int f) { return render(present_layer(w, f)); }), Origin{8, 10}));
    // The off-screen marker: the present at rest, square.
    Layer marker = present_layer(w, 0, false);
    marker.shift(0, -2);
    Image icon = render(marker);
    Image square(16, 16);
    draw_over(square, icon, 0, 0);
    out.put(kMarkers[k], make_sprite({square}, Origin{8, 8}));
  }

  out.put(spr::s_trap_0, make_sprite(each_frame(8, rune), Origin{10.5, 10.5}));
}

}  // namespace art
