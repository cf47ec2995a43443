// The staff bolts show only their glow and particles; their sprites are the masks that decide
// contact (and block shots), shaped like what the glow suggests.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Ice staff's bolt: a frost shard flying right (mask only) --------------------------
constexpr const char* kIceShard[] = {
    "..iii.......",
    "iiiiiiiii...",
    ".iIiiiiiiii+",
    "iiiiiiiii...",
    "..iii.......",
};

// ---- the Fire staff's fireball (mask only) --------------------------------------------------
Image fireball() {
  Layer l(9, 9);
  l.ellipse(4.5, 4.5, 3.6, 3.6, Ink::mat(ember));
  l.ellipse(4, 4, 2, 2, Ink::mat(gold));
  l.put(3, 3, Ink::fixed(kEyeYellow));
  return render(l);
}

}  // namespace

void paint_staff_bolts(SpriteSet& out) {
  Layer ice(14, 7);
  ice.stamp(1, 1, kIceShard);
  out.put(spr::s_dmg_area_2_0, make_sprite({render(ice)}, Origin{7, 3.5}));

  out.put(spr::s_dmg_area_3_0, make_sprite({fireball()}, Origin{4.5, 4.5}, plat::MaskKind::Ellipse));
}

}  // namespace art
