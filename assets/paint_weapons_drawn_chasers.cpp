// The chasers with drawn bodies: the Shadow worm, a head and one round body piece the game lays
// down black and faint along its path, and the Observer, a floating eye of the deep with a ring
// of teeth, and the fleshy tentacle piece its five strands are built of, worn small.
// All face right, centred.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Shadow worm: a blunt head with a maw, and a ringed body piece ----------------------
Image worm_head() {
  Layer l(16, 12);
  l.ellipse(7, 5.5, 6.5, 5, Ink::mat(cloak));
  l.ellipse(12.5, 5.5, 2.5, 3.5, Ink::mat(cloak, -1));
  l.line(14, 4, 14, 7, Ink::mat(blood, 1));  // the maw
  l.put(11, 3, Ink::fixed(kEyeViolet));
  l.put(11, 8, Ink::fixed(kEyeViolet));
  for (int x : {3, 6}) l.line(x, 1, x, 10, Ink::mat(cloak, 2));
  return render(l);
}
Image worm_piece() {
  Layer l(16, 12);  // the head's frame, so both share its origin
  l.ellipse(7.5, 5.5, 6, 5, Ink::mat(cloak));
  l.ellipse(7.5, 5.5, 3, 4.5, Ink::mat(cloak, 1));
  return render(l);
}

// ---- the Observer: one great eye in a ring of flesh ------------------------------------------
Image observer() {
  Layer l(16, 16);
  l.ellipse(7.5, 7.5, 7, 7, Ink::mat(mauve, 1));
  l.ellipse(7.5, 7.5, 5, 5, Ink::mat(bone, -1));
  l.ellipse(8.5, 7.5, 2.6, 3.2, Ink::fixed(kEyeRed));
  l.ellipse(9, 7.5, 1, 1.8, Ink::fixed(kBlack));
  l.put(8, 5, Ink::fixed(kWhite));
  for (int k : {2, 5, 10, 13}) l.put(k, 14 - (k % 3 == 1), Ink::mat(bone, -1));  // teeth under it
  return render(l);
}
// One piece of a tentacle, drawn large and worn at a quarter to a half size: a fleshy bead
// with a sucker, pointing right toward the head.
Image tentacle_piece() {
  Layer l(22, 14);
  l.ellipse(10.5, 6.5, 10, 6, Ink::mat(mauve));
  l.ellipse(6, 6.5, 3, 3.5, Ink::mat(mauve, 1));
  l.ellipse(14, 8.5, 2.2, 1.8, Ink::mat(mauve, -1));  // the sucker
  l.put(14, 8, Ink::mat(mauve, 2));
  return render(l);
}

}  // namespace

void paint_drawn_chasers(SpriteSet& out) {
  const Image head = worm_head(), piece = worm_piece();
  out.put(spr::s_dmg_area_34_0, make_sprite({head, piece}, Origin::centre(head)));
  const Image eye = observer();
  out.put(spr::s_dmg_area_96_0, make_sprite({eye}, Origin::centre(eye)));
  const Image bead = tentacle_piece();
  out.put(spr::s_dmg_area_96_1, make_sprite({bead}, Origin::centre(bead)));
}

}  // namespace art
