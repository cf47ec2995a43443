// The serpents: sheets of a head (frame 0), a body piece (1), a tail end (2), a marked piece (3,
// the legs of a dragon) and, for the dragons, a tendril piece (4). Every piece faces right
// toward the part ahead of it, its back up and its belly down, and is centred, so the pieces
// overlap into one body as the game lays them out a few texels apart.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace art {
namespace {

constexpr int kW = 20, kH = 15;  // every frame of a sheet

// ---- a dragon: a horned head with a mane, a scaled body with a spiny back and a pale belly --
constexpr const char* kDragonHead[] = {
    "...YY...............",
    "....YY..............",
    "....YYy.............",
    "..yysssss...........",
    ".yssssssssss........",
    "ysssssss*@ssss......",
    "yssssssssssssssss...",
    ".ysssssssssssssssb+.",
    "..ssssssssS@@@@@@@..",
    "..sssssssss+.+.+....",
    "...ysbbbbbbbbbbbb...",
    "....yy..bbbbbbbb....",
    ".....yy.............",
};
constexpr const char* kDragonBody[] = {
    "....Y...Y...Y....",
    "...yYs.yYs.yYs...",
    "..sssssssssssss..",
    ".sssssssssssssss.",
    ".sssssssssssssss.",
    ".sssSsssSsssSsss.",
    "..bbbbbbbbbbbbb..",
    "...BbBbBbBbBbB...",
};
// The legs under a body piece: the marked pieces are the dragon's fore and hind legs.
constexpr const char* kDragonLegs[] = {
    ".....SS...SS.....",
    ".....SS...SS.....",
    "....SS...SS......",
    "...+.+..+.+......",
};
constexpr const char* kDragonTail[] = {
    "Y............Y..Y.",
    "YY.........yYsyYss",
    "YYy....sssssssssss",
    "YYsssssssssssssss.",
    "Yy..SSSbbbbbbbbbb.",
    "Y.......BBBBBBB...",
};
constexpr const char* kTendril[] = {
    "..yyy",
    "yyyy.",
};

// The scale colour and the colour of the horns, mane and spines.
struct DragonColours {
  Ramp scales, crest, belly;
  Rgba star;  // the specks on its scales (none: kClear)
};

// A piece centred on the frame; legs, when given, hang from its belly's last row.
Layer dragon_layer(Grid rows, const DragonColours& c, Grid legs = {}) {
  Layer l(kW, kH);
  const int x = (kW - static_cast<int>(std::string_view(rows[0]).size())) / 2;
  const int tall = static_cast<int>(rows.size() + (legs.empty() ? 0 : legs.size() - 1));
  const int y = (kH - tall) / 2;
  l.stamp(x, y, rows);
  if (!legs.empty()) l.stamp(x, y + static_cast<int>(rows.size()) - 1, legs);
  l.swap(steel, c.scales);
  l.swap(gold, c.crest);
  l.swap(bone, c.belly);
  return l;
}

void speckle(Layer& l, Ramp scales, Rgba star, std::uint32_t seed) {
  if (star.a == 0) return;
  for (int y = 0; y < l.h(); ++y)
    for (int x = 0; x < l.w(); ++x)
      if (l.filled(x, y) && l.at(x, y).kind == Ink::Material && l.at(x, y).ramp == scales && sprinkle(x, y, seed, 12))
        l.put(x, y, Ink::fixed(star));
}

std::vector<Image> dragon_sheet(const DragonColours& c, bool tendril) {
  std::vector<Image> out;
  const Grid pieces[] = {kDragonHead, kDragonBody, kDragonTail, kDragonBody};
  for (int f = 0; f < 4; ++f) {
    Layer l = dragon_layer(pieces[f], c, f == 3 ? Grid(kDragonLegs) : Grid());
    speckle(l, c.scales, c.star, 90u + static_cast<std::uint32_t>(f));
    out.push_back(render(l));
  }
  if (tendril) out.push_back(render(dragon_layer(kTendril, c)));
  return out;
}

// ---- the glow serpents: never drawn, their round masks hit; painted as what their light shows --
Image glow_mask(Ramp petal, Rgba heart) {
  Layer l(15, 15);
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * 3.14159265358979 / 5;
    l.ellipse(7.5 + 3.6 * std::sin(a), 7.5 - 3.6 * std::cos(a), 2.6, 2.6, Ink::mat(petal));
  }
  l.ellipse(7.5, 7.5, 2, 2, Ink::fixed(heart));
  return render(l);
}

// ---- the Artist's brush: an upright brush, its bristles wet; its tails are strokes of paint --
constexpr const char* kBrush[] = {
    "..ww..",
    "..ww..",
    "..wW..",
    "..ww..",
    "..wW..",
    "..ww..",
    "..wW..",
    "..ww..",
    ".ssss.",
    ".sSss.",
    ".yyyy.",
    "yyyyyy",
    "yyyyyy",
    "yyyyYy",
    ".rrrr.",
    ".rrrR.",
    "..rr..",
};
constexpr Ramp kPaints[4] = {blood, frost, gold, moss};
Image stroke(int f) {
  Layer l(19, 11);
  l.ellipse(9.5, 5, 8.4, 3.6, Ink::mat(kPaints[f]));
  l.ellipse(14.5, 6.5, 3, 3, Ink::mat(kPaints[f]));   // the blob where the stroke began
  l.line(3, 3, 14, 3, Ink::mat(kPaints[f], -1));      // the wet shine along the stroke
  l.line(15, 8, 15, 10, Ink::mat(kPaints[f], 1));     // a drip
  return render(l);
}

// ---- the Old seine's goldfish: a head with a big eye, a scaled body and a fan of a tail --------
constexpr const char* kFishHead[] = {
    "...eeee...",
    "..eeeeeee.",
    ".eee+@eeee",
    "eeeeeeeeer",
    "eeeeeeeeee",
    ".eyeeeeee.",
    "..eeeeee..",
    "...eee....",
};
constexpr const char* kFishBody[] = {
    "...e.e....",
    "..eeeeeee.",
    ".eeEeeEee.",
    "eeeeEeeEee",
    "eeEeeEeeee",
    ".eeyyyyye.",
    "..yyyyyy..",
    "...E.E....",
};
constexpr const char* kFishTail[] = {
    "yy........",
    "yeyy......",
    ".yeeyy.eee",
    "..eeeeeeee",
    "..eeeeeeee",
    ".yeeyy.eee",
    "yeyy......",
    "yy........",
};

// ---- the Bait bucket's worms: a blunt pink head, ringed pieces, a tapering tail, a pale band --
constexpr const char* kWormHead[] = {
    "..mmmmm..",
    ".mmmmmmmm",
    "mmmMmm@mm",
    "mmmMmmmmm",
    ".MmMmmmm.",
    "..MMMMm..",
};
constexpr const char* kWormBody[] = {
    "..mmmmm..",
    ".mmMmmMm.",
    "mmmMmmMmm",
    "mmmMmmMmm",
    ".mmMmmMm.",
    "..MMMMM..",
};
constexpr const char* kWormTail[] = {
    ".....mmmm",
    "..mmmmMmm",
    "mmmmmmMmm",
    ".MMMMMMM.",
};
constexpr const char* kWormBand[] = {
    "..fffff..",
    ".ffFffFf.",
    "fffFffFff",
    "fffFffFff",
    ".ffFffFf.",
    "..FFFFF..",
};

// ---- the Uroboros: a green serpent with a golden belly, its red eye on the tail ahead ------
constexpr const char* kUroHead[] = {
    "...gggg.....",
    "..ggggggggg.",
    ".gggg*@ggggg",
    "gggggggggggg",
    "gGgGgggg@@@.",
    ".yyyyyyyy+..",
    "..yyyyyy....",
};
constexpr const char* kUroBody[] = {
    "..gGgGg..",
    ".gggggggg",
    "gGgGgGgGg",
    "ggggggggg",
    "yyyyyyyyy",
    ".YyYyYyY.",
};
constexpr const char* kUroTail[] = {
    "......ggg",
    "...gggggg",
    "gggggGgGg",
    ".yyyyyyyy",
};

// Frames of one size, each template centred on it.
std::vector<Image> centred(int w, int h, std::initializer_list<Grid> pieces) {
  std::vector<Image> out;
  for (Grid g : pieces) {
    Layer l(w, h);
    l.stamp((w - static_cast<int>(std::string_view(g[0]).size())) / 2, (h - static_cast<int>(g.size())) / 2, g);
    out.push_back(render(l));
  }
  return out;
}

}  // namespace

void paint_serpents(SpriteSet& out) {
  // Star Dragon: sky-blue scales strewn with stars, a golden crest
  const std::vector<Image> star = dragon_sheet({frost, gold, bone, kWhite}, false);
  out.put(spr::s_dmg_area_90_0, make_sprite(star, Origin{kW / 2.0, kH / 2.0}, plat::MaskKind::Rectangle, true));
  // Tatsu: crimson scales, a golden mane and whiskers
  const std::vector<Image> tatsu = dragon_sheet({blood, gold, bone, kClear}, true);
  out.put(spr::s_dmg_area_40_0, make_sprite(tatsu, Origin{kW / 2.0, kH / 2.0}, plat::MaskKind::Rectangle, true));
  // Space wyvern: violet scales under white stars, a ghostly crest
  const std::vector<Image> wyvern = dragon_sheet({arcane, spirit, frost, kWhite}, true);
  out.put(spr::s_dmg_area_89_0, make_sprite(wyvern, Origin{kW / 2.0, kH / 2.0}, plat::MaskKind::Rectangle, true));

  const Image sakura = glow_mask(mauve, kEyeYellow);
  out.put(spr::s_dmg_area_91_0, make_sprite({sakura}, Origin::centre(sakura), plat::MaskKind::Ellipse));
  const Image apofiz = glow_mask(cloak, kEyeViolet);
  out.put(spr::s_dmg_area_101_0, make_sprite({apofiz}, Origin::centre(apofiz), plat::MaskKind::Ellipse));

  Layer brush(8, 19);
  brush.stamp(1, 1, kBrush);
  const Image brush_img = render(brush);
  out.put(spr::s_dmg_area_93_0, make_sprite({brush_img}, Origin::centre(brush_img)));
  const std::vector<Image> strokes = each_frame(4, stroke);
  out.put(spr::s_dmg_area_93_1, make_sprite(strokes, Origin::centre(strokes[0]), plat::MaskKind::Ellipse));

  const std::vector<Image> fish = centred(12, 10, {kFishHead, kFishBody, kFishTail});
  out.put(spr::s_dmg_area_94_0, make_sprite(fish, Origin{6, 5}, plat::MaskKind::Ellipse, true));
  const std::vector<Image> uroboros = centred(14, 9, {kUroHead, kUroBody, kUroTail});
  out.put(spr::s_dmg_area_57_0, make_sprite(uroboros, Origin{7, 4.5}, plat::MaskKind::Rectangle, true));
  const std::vector<Image> worm = centred(11, 8, {kWormHead, kWormBody, kWormTail, kWormBand});
  out.put(spr::s_dmg_area_111_0, make_sprite(worm, Origin{5.5, 4}, plat::MaskKind::Rectangle, true));
}

}  // namespace art
