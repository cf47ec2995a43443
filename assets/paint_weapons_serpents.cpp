// The serpents: sheets of a head (frame 0), a body piece (1), a tail end (2), a marked piece (3,
// the legs of a dragon) and, for the dragons, a tendril piece (4). Every piece faces right
// toward the part ahead of it, its back up and its belly down, and is centred, so the pieces
// overlap into one body as the game lays them out a few texels apart.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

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

}  // namespace

void paint_serpents(SpriteSet& out) {
  // Star Dragon: sky-blue scales strewn with stars, a golden crest
  const std::vector<Image> star = dragon_sheet({frost, gold, bone, kWhite}, false);
  out.put(spr::s_dmg_area_90_0, make_sprite(star, Origin{kW / 2.0, kH / 2.0}, plat::MaskKind::Rectangle, true));
}

}  // namespace art
