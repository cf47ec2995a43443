// The spirals, rockets and bursts: the Hurricane manuscript's windswept page, the Fireworks'
// rocket, the Trident of Poseidon and the Bristle shell with its quills. The rocket, the trident
// and the quills fly to the right and are turned along their flight by the game, about the middle
// of their length; the page is never turned, only mirrored by its spin.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// A loose manuscript page, its top corner dog-eared, a violet wind sigil inked on it.
constexpr const char* kPage[] = {
    "bbbbbbbbbB..",
    "bbbbbbbbbbB.",
    "bbvvvvbbbbbB",
    "bvbbbbvbbbbb",
    "bvbvvbbvbbbb",
    "bvbbvbbvbbbb",
    "bbvbbbvbbbbb",
    "bbbvvvbbvbbb",
    "bbbbbbbbvbbb",
    "bbvvvvvvbbbb",
    "bbbbbbbbbbbb",
    "bBbbbbbbbbbb",
    "bbBBbbbbbBBb",
    "BBbbBBBBBbbB",
};

// A festival rocket: a long guide stick, a red paper tube with a gold band, a pointed cap.
constexpr const char* kRocket[] = {
    "...........rrrry...",
    "wwwwwwwwwwryyrrrey+",
    "...........RRRRY...",
};

// The sea god's trident: a gilded shaft wrapped in a curl of water, three barbed tines.
constexpr const char* kTrident[] = {
    "..............yy....y.",
    "..............y.....yy",
    "...ii.....ii..y.......",
    "yyyyyyyyyyyyyyyyyyyyy+",
    "YYYiYYYYYiYYYYy.......",
    "..............y.....yy",
    "..............yy....y.",
};

// A round sea shell bristling with pale quills.
constexpr const char* kShell[] = {
    "....b...b....",
    ".b...b.b...b.",
    "..b.mmmmm.b..",
    "...mmMmmmm...",
    "b.mmmmbmmMm.b",
    ".bmMmmmmmmmb.",
    "..mmbmmMmmm..",
    ".bmmmmmmbmmb.",
    "b.mMmmmmmmm.b",
    "...mmmMmmm...",
    "..b.mmmmm.b..",
    ".b...b.b...b.",
    "....b...b....",
};

// A quill in three colourings: banded bone with a dark point.
constexpr const char* kQuill[3][1] = {
    {"BbbbbbBbbs"},
    {"bbBbbbbbBs"},
    {"mbbbBbbbbs"},
};

}  // namespace

void paint_spirals_rockets(SpriteSet& out) {
  out.put(spr::s_dmg_area_36_0, make_sprite({stamped(14, 16, kPage)}, Origin{7, 8}));
  out.put(spr::s_dmg_area_45_0, make_sprite({stamped(21, 5, kRocket)}, Origin{10.5, 2.5}));
  out.put(spr::s_dmg_area_50_0, make_sprite({stamped(24, 9, kTrident)}, Origin{12, 4.5}, plat::MaskKind::Precise));
  out.put(spr::s_dmg_area_78_0, make_sprite({stamped(15, 15, kShell)}, Origin{7.5, 7.5}, plat::MaskKind::Ellipse));
  std::vector<Image> quills;
  for (const auto& q : kQuill) quills.push_back(stamped(12, 3, q));
  out.put(spr::s_dmg_area_78_1, make_sprite(std::move(quills), Origin{6, 1.5}));
}

}  // namespace art
