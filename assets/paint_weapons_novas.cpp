// The novas draw themselves as a filled disc; their sprite is only the mask, a disc of radius 1
// about its centre that the game scales by the nova's radius. It has no outline, so the mask is
// exactly the disc.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {

void paint_novas(SpriteSet& out) {
  Layer disc(2, 2);
  disc.rect(0, 0, 2, 2, Ink::fixed(kWhite));
  out.put(spr::s_dmg_area_75_0, make_sprite({shade(disc)}, Origin{1, 1}, plat::MaskKind::Ellipse));
}

}  // namespace art
