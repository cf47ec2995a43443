// The three bosses, drawn by the game at 3x: The Observer, a floating eye trailing tentacles;
// The Worm, an armoured serpent of fifty segments; The Cultist, a robed caster circled by three
// books. Their masks are precise: what touches the hero is what the player sees.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr plat::MaskKind kShape = plat::MaskKind::Precise;

// ---- The Observer ------------------------------------------------------------------------------
Image observer() {
  Layer l(24, 24);
  // A fleshy orb with a crown of short tendrils.
  for (int x : {6, 10, 14, 18}) l.stroke(x, 5, x + (x < 12 ? -2 : 2), 1, 2, Ink::mat(mauve));
  l.ellipse(12, 12.5, 10.5, 10, Ink::mat(mauve));
  l.ellipse(12.5, 13, 8.5, 7, Ink::mat(mauve, 1));  // the lids' fold
  // The eye, bloodshot, its slit pupil fixed on the hero.
  l.ellipse(12.5, 13, 7.5, 6, Ink::mat(bone));
  l.line(5, 13, 8, 12, Ink::mat(blood, 1));
  l.line(6, 16, 9, 15, Ink::mat(blood, 1));
  l.line(7, 9, 9, 10, Ink::mat(blood, 1));
  l.ellipse(14.5, 13, 4.2, 4.2, Ink::mat(blood));
  l.ellipse(14.5, 13, 2.8, 2.8, Ink::mat(ember));
  l.rect(14, 10, 1, 6, Ink::fixed(kBlack));
  l.put(12, 11, Ink::fixed(kWhite));
  l.put(13, 10, Ink::fixed(kWhite));
  return render(l, Light{2});
}

// A tentacle piece: its origin at the left end, it reaches right toward the previous piece
// (nearer the eye). The chain tapers by drawing its pieces smaller outward, and each piece
// overlaps the next by a third, so a piece is of even girth with rounded ends; a row of pale
// suckers runs along its underside.
Image tentacle() {
  Layer l(16, 7);
  l.ellipse(7.5, 3.5, 6.6, 2.6, Ink::mat(mauve));
  l.rect(3, 1, 9, 5, Ink::mat(mauve));
  for (int x = 3; x <= 12; x += 3) l.put(x, 5, Ink::mat(bone));
  l.line(2, 4, 12, 4, Ink::mat(mauve, 1));  // the underside's fold
  return render(l, Light{1});
}

// ---- The Worm ----------------------------------------------------------------------------------
// Facing right and symmetric about its long axis (the game turns it and mirrors it).
Image worm_head() {
  Layer l(21, 17);
  l.ellipse(4, 8.5, 3.5, 5.5, Ink::mat(mauve));                   // the neck's soft joint
  l.ellipse(10, 8.5, 7.5, 7.5, Ink::mat(stone));                  // the carapace
  for (int x : {7, 11}) l.line(x, 2, x, 14, Ink::mat(stone, 1));  // its plates
  // Hooked mandibles, painted on the upper half and mirrored below.
  l.stroke(14, 3, 18, 1, 2, Ink::mat(ember));
  l.stroke(18, 1, 20, 4, 1, Ink::mat(ember));
  // The maw: a ring of teeth round a red throat.
  l.ellipse(16.5, 8.5, 3.5, 4.5, Ink::mat(blood));
  l.ellipse(17.5, 8.5, 2.2, 3, Ink::fixed(rgb(60, 12, 30)));
  for (auto [x, y] : {std::pair{15, 5}, {17, 5}, {14, 7}}) l.put(x, y, Ink::fixed(kWhite));
  l.put(9, 4, Ink::fixed(kEyeRed));
  l.put(10, 4, Ink::fixed(kEyeRed));
  l.mirror_top();
  return render(l, Light{2});
}

// A body segment across the worm: frame 1 whole, frame 2 once its hitbox is destroyed.
Image worm_segment(bool broken) {
  Layer l(9, 15);
  l.ellipse(4.5, 7.5, 3.8, 6.5, Ink::mat(mauve));
  l.ellipse(5, 7.5, 3.2, 6, Ink::mat(stone, broken ? 1 : 0));
  l.line(5, 2, 5, 12, Ink::mat(stone, broken ? 2 : 1));
  l.put(5, 0, Ink::mat(ember));  // spines along the back, above and below
  l.put(5, 1, Ink::mat(ember));
  if (broken) {
    // The plate cracked open on raw flesh.
    l.line(3, 3, 6, 6, Ink::fixed(kOutline));
    l.ellipse(6, 6.5, 1.5, 1.5, Ink::mat(blood));
    l.put(7, 3, Ink::none());
    l.put(7, 4, Ink::none());
  }
  l.mirror_top();
  return render(l);
}

// ---- The Cultist ---------------------------------------------------------------------------------
constexpr const char* kCultist[] = {
    "......vvv.......",
    ".....vvvvv......",
    "....vvvvvvv.....",
    "....vvkkkkv.....",
    "...vvk!kk!k.....",
    "...vvkkkkkk..$..",
    "...vvvkkkkv.$$$.",
    "..vvvvvvvvv..$..",
    "..vvvyvvvyvv.w..",
    ".vvvvvyvyvvvfw..",
    ".vvvvvvyvvvv.w..",
    ".vvvvvvyvvvv.w..",
    ".vvvvvvvvvv..w..",
    ".vvvvvvvvvvv.w..",
    "vvvvvvvvvvvv.w..",
    "vvvvyvvvvvvvvw..",
    "vvvvvyyvvvvvvw..",
    "vvvvvvvvvvvvvw..",
};
// The hem of the robe sways (4 frames).
constexpr const char* kCultistHem[4][2] = {
    {"vvvvvvvvvvvvv", "VvVvVvVvVvVv."},
    {".vvvvvvvvvvvv", ".VvVvVvVvVvVv"},
    {"vvvvvvvvvvvvv", "vVvVvVvVvVvV."},
    {"vvvvvvvvvvvv.", "VvVvVvVvVvV.."},
};
Image cultist(int f) {
  static constexpr int kFloat[4] = {0, -1, -1, 0};
  Layer l(17, 23);
  const int y = 1 + kFloat[f & 3];
  l.stamp(1, y, kCultist);
  l.stamp(1, y + 18, kCultistHem[f & 3]);
  if (f & 1) l.put(14, y + 5, Ink::fixed(kWhite));  // the orb of bile pulses
  return render(l);
}

constexpr const char* kCultistHood[] = {
    "....vvvv....",
    "...vvvvvv...",
    "..vvvvvvvv..",
    "..vvkkkkvv..",
    ".vvk!kk!kvv.",
    ".vvkkkkkkvv.",
    ".vvvkkkkvvv.",
    "vvvvvvvvvvvv",
    "vvvvyvvyvvvv",
    "vvvvvyyvvvvv",
};

// The circling books: frame = book number (white, cyan, gold).
constexpr const char* kBook[] = {
    "Xqqqqqqqb.",
    "Xqqqqqqqqb",
    "Xqqqjqqqqb",
    "Xqqjjjqqqb",
    "Xqqqjqqqqb",
    "Xqqqqqqqqb",
    "Xqqqqqqqb.",
};
Image book(int n) {
  struct Cover {
    Ramp cover;
    Rgba sigil;
  };
  static constexpr Cover kCovers[3] = {{bone, kEyeViolet}, {frost, kWhite}, {gold, kEyeRed}};
  const Cover& c = kCovers[n];
  const Legend legend = standard_legend()
                            .with('q', Ink::mat(c.cover))
                            .with('X', Ink::mat(c.cover, 2))
                            .with('j', Ink::fixed(c.sigil));
  Layer l(12, 9);
  l.stamp(1, 1, kBook, legend);
  return render(l);
}

// The poison bolt's mask (it shows only as a glow): a drop of bile flying right.
Image bolt() {
  Layer l(12, 8);
  l.ellipse(6.5, 4, 5, 2.5, Ink::mat(toxic));
  l.ellipse(8, 3.5, 1.5, 1, Ink::fixed(kWhite));
  return render(l);
}

// The falling star: frame 0 the star, frame 1 the mark on the ground where it will land.
Image star(bool mark) {
  Layer l(13, 13);
  if (mark) {
    l.ellipse(6.5, 6.5, 5.5, 2.5, Ink::fixed(kWhite));
    l.ellipse(6.5, 6.5, 4.5, 1.5, Ink::none());
    l.put(6, 6, Ink::fixed(kWhite));
    return render(l);
  }
  l.rect(6, 1, 1, 11, Ink::mat(frost));
  l.rect(1, 6, 11, 1, Ink::mat(frost));
  l.ellipse(6.5, 6.5, 2.8, 2.8, Ink::mat(frost));
  l.ellipse(6.5, 6.5, 1.5, 1.5, Ink::fixed(kWhite));
  return render(l, {}, kGhostOutline);
}

}  // namespace

void paint_bosses(SpriteSet& out) {
  const Image eye = observer();
  out.put(spr::s_mega_0_0, make_sprite({eye}, Origin{12, 12.5}, kShape));
  out.put(spr::s_mega_0_2, make_sprite({eye}, Origin{12, 12.5}, kShape));
  out.put(spr::s_mega_0_1, make_sprite({tentacle()}, Origin{1, 3.5}, kShape));

  const Image head = worm_head();
  out.put(spr::s_mega_1_0, make_sprite({head}, Origin{10, 8.5}, kShape));
  out.put(spr::s_mega_1_2, make_sprite({head}, Origin{10, 8.5}, kShape));
  const Image whole = worm_segment(false), broken = worm_segment(true);
  out.put(spr::s_mega_1_3, make_sprite({whole, whole, broken}, Origin{4.5, 7.5}));
  out.put(spr::s_mega_1_1, make_sprite({whole}, Origin{4.5, 7.5}, kShape));
  out.put(spr::s_mega_1_4, make_sprite({whole}, Origin{4.5, 7.5}, kShape));

  std::vector<Image> robe = each_frame(4, cultist);
  const Origin feet = Origin::feet(robe[0]);
  out.put(spr::s_mega_2_0, make_sprite({robe[0]}, feet, kShape));
  out.put(spr::s_mega_2_1, make_sprite({robe[0]}, feet, kShape));
  out.put(spr::s_mega_2_2, make_sprite(std::move(robe), feet, kShape));
  Layer hood(14, 12);
  hood.stamp(1, 1, kCultistHood);
  out.put(spr::s_mega_2_3, make_sprite({render(hood)}, Origin{7, 6}));

  out.put(spr::s_mega_cultist_book_0, make_sprite({book(0), book(1), book(2)}, Origin{6, 4.5}));
  out.put(spr::s_mega_cultist_bolt_0, make_sprite({bolt()}, Origin{6, 4}, kShape));
  out.put(spr::s_mega_cultist_star_0, make_sprite({star(false), star(true)}, Origin{6.5, 6.5}));
}

}  // namespace art
