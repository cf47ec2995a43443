// The drifting orbiters that circle the character: the scythe, the morning star on its chain,
// the two manuscripts, the sakura flower, the witch's brooms and the reaper's spinning blades.
// Each faces right (+x is the way it travels or the way it is turned), centred on its origin.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Morning scythe: the blade leads along the path, the snath points at the character --
constexpr const char* kScythe[] = {
    "...bbss.........",
    "..sssssssss.....",
    ".wwsSSSSsssss...",
    ".ww.....SSSsss..",
    ".ww........SSss.",
    "..ww.........Ss.",
    "..ww..........S.",
    "..ww............",
    "...ww...........",
    "...ww...........",
    "...wW...........",
    "....ww..........",
    "....wW..........",
};

// ---- the Morgenshtern: frame 0 the spiked ball, frames 1 and 2 the chain's links -----------
Image morning_star(int f) {
  Layer l(13, 13);
  const Ink iron = Ink::mat(steel);
  if (f == 0) {
    constexpr int kSpikes[8][4] = {{6, 1, 6, 2}, {6, 10, 6, 11}, {1, 6, 2, 6}, {10, 6, 11, 6},
                                   {2, 2, 3, 3}, {10, 2, 9, 3}, {2, 10, 3, 9}, {10, 10, 9, 9}};
    for (const auto& s : kSpikes) l.line(s[0], s[1], s[2], s[3], Ink::mat(steel, 1));
    l.ellipse(6.5, 6.5, 3.5, 3.5, iron);
    l.put(5, 5, Ink::fixed(kWhite));
    l.put(7, 8, Ink::mat(steel, 1));
  } else if (f == 1) {  // a link seen flat: a ring
    l.rect(4, 5, 5, 3, iron);
    l.put(6, 6, Ink::none());
  } else {  // a link seen edge-on
    l.rect(4, 6, 5, 1, Ink::mat(steel, 1));
  }
  return render(l);
}

// ---- the manuscripts: a scroll between two rolls, its sigil burning or frozen ---------------
constexpr const char* kFlameSigil[] = {
    "..e...",
    "..ee..",
    ".eyee.",
    ".eyye.",
    "eyy!ye",
    ".eyye.",
};
constexpr const char* kFrostSigil[] = {
    "i.i.i.",
    ".iii..",
    "ii&ii.",
    ".iii..",
    "i.i.i.",
    "......",
};
Image manuscript(Grid sigil, Ramp accent) {
  Layer l(14, 16);
  l.rect(3, 3, 8, 10, Ink::mat(bone));
  for (int y : {4, 11}) l.rect(4, y, 6, 1, Ink::mat(bone, 1));  // lines of writing
  l.rect(1, 1, 12, 2, Ink::mat(wood));
  l.rect(1, 13, 12, 2, Ink::mat(wood));
  l.put(1, 1, Ink::mat(accent));
  l.put(12, 14, Ink::mat(accent));
  l.stamp(4, 5, sigil);
  return render(l);
}

// ---- the Sakura petals: a five-petalled blossom and a loose petal --------------------------
Image sakura() {
  Layer l(15, 14);
  // petal centres about (6.5, 7), one every 72 degrees, precomputed; each notched at its tip
  constexpr double kPetals[5][2] = {{6.5, 3.6}, {3.3, 5.9}, {4.5, 9.7}, {8.5, 9.7}, {9.7, 5.9}};
  constexpr int kNotches[5][2] = {{6, 1}, {1, 5}, {3, 11}, {9, 11}, {11, 5}};
  for (const auto& p : kPetals) l.ellipse(p[0], p[1], 2, 2, Ink::mat(mauve));
  for (const auto& n : kNotches) l.put(n[0], n[1], Ink::none());
  for (const auto& p : kPetals)  // the pale heart of each petal
    l.put(static_cast<int>(p[0] * 0.6 + 6.5 * 0.4), static_cast<int>(p[1] * 0.6 + 7 * 0.4), Ink::mat(mauve, -1));
  l.ellipse(6.5, 7, 1.2, 1.2, Ink::mat(gold));
  l.put(6, 6, Ink::fixed(kEyeYellow));
  l.ellipse(12.5, 2.5, 1.3, 1, Ink::mat(mauve));
  return render(l);
}

// ---- the Witch's broom: a stick, a binding and a fan of twigs, three of a kind --------------
constexpr const char* kBroom[] = {
    "............yyyy.y...",
    "...........ryyyyyy.y.",
    "wwwwwwwwwwwrryyyyyyy.",
    "wWWwwwwwwwwrrYyyyyyyy",
    "...........rryyyyyy..",
    "............yYyyy.y..",
    ".............y...y...",
};
// A template stamped with a 1-texel margin for the outline, its two materials swapped.
struct Recolour {
  Ramp from_a, to_a, from_b, to_b;
};
Image recoloured(Grid grid, int w, int h, Recolour c) {
  Layer l(w, h);
  l.stamp(1, 1, grid);
  l.swap(c.from_a, c.to_a);
  l.swap(c.from_b, c.to_b);
  return render(l);
}

Image broom(int f) {
  constexpr Ramp kTwigs[3] = {gold, wood, moss};
  constexpr Ramp kBinding[3] = {blood, arcane, cloak};
  return recoloured(kBroom, 23, 9, {gold, kTwigs[f], blood, kBinding[f]});
}

// ---- the Reapers taunt: a short reaping hook that spins, in three metals --------------------
constexpr const char* kHook[] = {
    ".....sssss...",
    "...sss+ssss..",
    "..ss.....SSs.",
    ".........wSS.",
    "........ww.S.",
    ".......ww....",
    "......ww.....",
    ".....ww......",
    "....ww.......",
    "...ww........",
    "..wW.........",
    ".wW..........",
};
Image hook(int f) {
  constexpr Ramp kBlade[3] = {steel, bone, spirit};
  constexpr Ramp kGrip[3] = {wood, cloak, night};
  return recoloured(kHook, 15, 14, {steel, kBlade[f], wood, kGrip[f]});
}

}  // namespace

void paint_orbiters(SpriteSet& out) {
  Layer scythe(18, 15);
  scythe.stamp(1, 1, kScythe);
  const Image scythe_img = render(scythe);
  out.put(spr::s_dmg_area_4_0, make_sprite({scythe_img}, Origin::centre(scythe_img)));

  out.put(spr::s_dmg_area_9_0, make_sprite(each_frame(3, morning_star), Origin{6.5, 6.5}, plat::MaskKind::Ellipse));

  const Image flame = manuscript(kFlameSigil, ember);
  out.put(spr::s_dmg_area_12_0, make_sprite({flame}, Origin::centre(flame)));
  const Image frost_scroll = manuscript(kFrostSigil, frost);
  out.put(spr::s_dmg_area_13_0, make_sprite({frost_scroll}, Origin::centre(frost_scroll)));

  const Image petals = sakura();
  out.put(spr::s_dmg_area_47_0, make_sprite({petals}, Origin{6.5, 7}, plat::MaskKind::Ellipse));

  out.put(spr::s_dmg_area_52_0, make_sprite(each_frame(3, broom), Origin{11.5, 4.5}));
  out.put(spr::s_dmg_area_108_0, make_sprite(each_frame(3, hook), Origin{7.5, 7}));
}

}  // namespace art
