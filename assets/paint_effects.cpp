// Light and small effects: the soft light of every glow and of the darkness overlay's holes,
// the enemies' shots, and the grass blade of the grass particles.
#include <cmath>

#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// A white disc, opaque in its core and fading smoothly to nothing at the rim: a hole of
// strength 1 clears the darkness fully at the centre and leaves no edge.
Image soft_light() {
  constexpr int kSize = 64;
  constexpr double kCore = 0.12;  // the opaque middle, as a fraction of the radius
  Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double dx = (x + 0.5 - kSize / 2.0) / (kSize / 2.0), dy = (y + 0.5 - kSize / 2.0) / (kSize / 2.0);
      const double r = std::sqrt(dx * dx + dy * dy);
      double a = 0;
      if (r <= kCore) {
        a = 1;
      } else if (r < 1) {
        const double t = (r - kCore) / (1 - kCore);
        a = (1 - t * t) * (1 - t * t);
      }
      img.at(x, y) = rgb(255, 255, 255, static_cast<int>(a * 255 + 0.5));
    }
  return img;
}

// The "stick" shot: a sharpened stake with a bone point, flying right.
constexpr const char* kStick[] = {
    "ww.........",
    ".wwwwwwwwbb",
    "ww.........",
};

// The mask of the glowing shots (only their glow is drawn): a small orb.
Image orb() {
  Layer l(10, 10);
  l.ellipse(5, 5, 4, 4, Ink::mat(spirit));
  l.ellipse(4.5, 4.5, 2, 2, Ink::fixed(kWhite));
  return render(l, {}, kGhostOutline);
}

constexpr const char* kGrass[] = {
    "....g...g...",
    "..g.g..g....",
    "..g.gg.g..g.",
    "...gggg..g..",
    ".g.ggggggg..",
    "..gggggggg..",
    "...GGGGGG...",
};

}  // namespace

void paint_effects(SpriteSet& out) {
  out.put(spr::s_light_0, make_sprite({soft_light()}, Origin{32, 32}));

  Layer stick(13, 5);
  stick.stamp(1, 1, kStick);
  out.put(spr::s_dmg_area_enemy_0, make_sprite({render(stick)}, Origin{6.5, 2.5}));
  out.put(spr::s_dmg_area_enemy_1, make_sprite({orb()}, Origin{5, 5}, plat::MaskKind::Ellipse));

  Layer grass(14, 9);
  grass.stamp(1, 1, kGrass);
  out.put(spr::s_pt_grass_0, make_sprite({render(grass)}, Origin{7, 4.5}));
}

}  // namespace art
