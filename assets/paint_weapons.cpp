// The weapons' own art: each family paints its sprites in a unit of its own
// (paint_weapons_<family>.cpp), called from here.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Cross: a silver cross with a blood-red stone, lit from the top left ---------------
// Slightly uneven on purpose (the stone sits left of centre) so the mirrored crosses read as
// the ones turning the other way.
constexpr const char* kCross[] = {
    "...sss...",
    "...sbs...",
    "...sbs...",
    "sssssssss",
    "sbb*rsbbs",
    "ssssRssss",
    "...sbs...",
    "...sbs...",
    "...sbs...",
    "...sbs...",
    "...SsS...",
    "...SSS...",
};

}  // namespace

void paint_weapons(SpriteSet& out) {
  paint_staff_bolts(out);
  paint_spirals_rockets(out);
  paint_splitting_shots(out);
  paint_novas(out);
  paint_flasks_rings(out);
  paint_earthquake(out);
  paint_wheel(out);

  Layer cross(11, 14);
  cross.stamp(1, 1, kCross);
  out.put(spr::s_dmg_area_35_0, make_sprite({render(cross)}, Origin{5.5, 6.5}, plat::MaskKind::Precise));

  paint_aimed_shots(out);
  paint_strikes(out);
  paint_ground_zones(out);
  paint_orbiters(out);
  paint_chasers(out);
  paint_book_stack(out);
  paint_happiness(out);
  paint_drawn_chasers(out);
  paint_planets(out);
  paint_healing_strikes(out);
  paint_ricochets(out);
  paint_bouncing_falls(out);
  paint_swirling_blades(out);
  paint_serpents(out);
  paint_lobbed_throws(out);
  paint_edge_flyers(out);
  paint_falling(out);
  paint_lightning_casters(out);
  paint_emitting_orbiters(out);
  paint_beams(out);
  paint_voodoo_doll(out);
}

}  // namespace art
