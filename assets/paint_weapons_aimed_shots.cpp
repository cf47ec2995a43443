// The aimed and thrown shots: the hunting arrow, the shuriken, the thief's dagger, the aspen
// stake, and the Torch's fireball (only its glow shows; the sprite is its mask). Everything
// flies to the right and is turned along its flight by the game; origins sit at the middle of
// the length, so a shot turns about its centre.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// A hunting arrow: red fletching, an ash shaft and a broad steel head.
constexpr const char* kArrow[] = {
    "rR............s...",
    ".rR...........ss..",
    "..rwwwwwwwwwwwsss+",
    ".rR...........ss..",
    "rR............s...",
};

// A four-bladed throwing star with a bored centre; the blades hook one way so the spin reads.
constexpr const char* kShuriken[] = {
    "....s......",
    "....ss.....",
    "....sss....",
    "....ssS..s.",
    "ss..s+sss..",
    ".Sss+_+sss.",
    "..ssS+s..ss",
    ".s..sss....",
    "....Sss....",
    ".....ss....",
    "......s....",
};

// A thief's dagger: a leather grip, a brass guard and a long bright blade.
constexpr const char* kDagger[] = {
    "....y...........",
    "ww..yssssssss...",
    "WwwwY++++++++sss",
    "ww..ySSSSSSSS...",
    "....y...........",
};

// An aspen stake: pale peeled wood, a darker bark ring, and a freshly whittled point.
constexpr const char* kStake[] = {
    ".WWwwwwwwwwwbbb....",
    "WwWwwwwwwwwwwbbbb..",
    "WwwwWwwwwwwwwbbbbb+",
    ".WWWWWWWWWWWWbbB...",
};

// The Torch's fireball, mask only: a round flame.
Image torch_fire() {
  Layer l(12, 12);
  l.ellipse(6, 6, 5, 5, Ink::mat(ember));
  l.ellipse(5.5, 5.5, 3, 3, Ink::mat(gold));
  return render(l);
}

}  // namespace

void paint_aimed_shots(SpriteSet& out) {
  out.put(spr::s_dmg_area_10_0, make_sprite({stamped(20, 7, kArrow)}, Origin{10, 3.5}));
  out.put(spr::s_dmg_area_44_0, make_sprite({stamped(13, 13, kShuriken)}, Origin{6.5, 6.5}, plat::MaskKind::Ellipse));
  out.put(spr::s_dmg_area_27_0, make_sprite({stamped(18, 7, kDagger)}, Origin{9, 3.5}));
  out.put(spr::s_dmg_area_61_0, make_sprite({stamped(21, 6, kStake)}, Origin{10.5, 3}));
  out.put(spr::s_dmg_area_87_0, make_sprite({torch_fire()}, Origin{6, 6}, plat::MaskKind::Ellipse));
}

}  // namespace art
