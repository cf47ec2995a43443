// The splitting shots: the Triangular prism shows only its glow, so its sprite is the mask, a
// glass wedge pointing along its flight; the Midas coin is a thick gold coin with a crowned head,
// turned along its flight about its centre.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr const char* kPrism[] = {
    "ii.......",
    "iIii.....",
    "i+Iiii...",
    "i++IIiii+",
    "i+Iiii...",
    "iIii.....",
    "ii.......",
};

constexpr const char* kCoin[] = {
    "..yyyyy..",
    ".yyYyYyy.",
    "yyyYYYyyy",
    "yy+yyyYyy",
    "yyyYYYyYy",
    "yyYyyyYYy",
    "yyyYYYYyy",
    ".yyyyyYY.",
    "..YYYYY..",
};

}  // namespace

void paint_splitting_shots(SpriteSet& out) {
  out.put(spr::s_dmg_area_31_0, make_sprite({stamped(11, 9, kPrism)}, Origin{5.5, 4.5}));
  out.put(spr::s_dmg_area_76_0, make_sprite({stamped(11, 11, kCoin)}, Origin{5.5, 5.5}, plat::MaskKind::Ellipse));
}

}  // namespace art
