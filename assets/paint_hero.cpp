// The hero: a hooded wanderer with a lantern, walking right; and the grave that marks where it fell.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// The wanderer above the hips, facing right: teal hood and cape, red scarf, steel vest,
// a lantern swinging from the front hand.
constexpr const char* kHeroBody[] = {
    "................",
    ".....III........",
    "....IIIII.......",
    "....IIIIIII.....",
    "...IIIIIIIII....",
    "...IIIIIKKKII...",
    "..IIIIIKff@fI...",
    "..IIIIIKffff....",
    "..IIIIIIKff.....",
    "..rrIIIrrrrr....",
    "..IrrrrrrrrR....",
    "..IIIIwwwWWw....",
    "..IIIwwwwWWwf...",
    "..IIIyWWWWWwf...",
    "..III.wwwwww....",
    "......wwwww.....",
    "......wwww......",
};

// The cape's hem, flapping behind in the four frames of the walk.
constexpr const char* kCapeHem[4][4] = {
    {".II.", "III.", "II..", "I..."},
    {"III.", "III.", ".II.", "..I."},
    {".II.", "III.", "III.", ".I.."},
    {"III.", "III.", "II..", ".II."},
};

constexpr const char* kLantern[] = {
    ".y.",
    "yyy",
    "!!!",
    "Y!Y",
    "YYY",
};

Image hero_frame(int f) {
  Layer l(16, 24);
  const Gait g = walk(f);
  leg(l, 5, 16, 22, g.far, LegStyle{2, Ink::mat(cloak, 2), Ink::mat(wood, 2), 1});
  leg(l, 7, 16, 22, g.near, LegStyle{2, Ink::mat(cloak, 1), Ink::mat(wood, 1), 1});
  l.stamp(0, g.bob, kHeroBody);
  l.stamp(1, 13 + g.bob, kCapeHem[f & 3]);
  // The lantern sways against the stride.
  l.stamp(11, 13 + g.bob + (f & 1), kLantern);
  return render(l);
}

// Remains and grave, in three looks (a random one is shown): a cross-marked tombstone, a worn
// headstone, and a sword left standing in a cairn of bones. Each stands on its base.
constexpr const char* kGraveCross[] = {
    "......ww......",
    "......ww......",
    "....wwwwww....",
    "......ww......",
    "......WW......",
    "...oooooooo...",
    "..oooooooooo..",
    "..oooOOOoooo..",
    "..oooooooooo..",
    "..ooooooOooo..",
    "..oooooooooo..",
    ".ggooooooooog.",
    "ggggGgggggGggg",
};
constexpr const char* kGraveHeadstone[] = {
    "..............",
    "..............",
    ".....oooo.....",
    "...oooooooo...",
    "..oooooooooo..",
    "..ooOOOOOOoo..",
    "..oooooooooo..",
    "..ooOOOOOooo..",
    "..oooooooooo..",
    "..oooOoooooo..",
    "..oooooooooo..",
    ".goooooooooog.",
    "ggGgggggggGggg",
};
constexpr const char* kGraveCairn[] = {
    "......yy......",
    ".....yyyy.....",
    "......ss......",
    "......ss......",
    "......ss......",
    "......ss......",
    "......ss......",
    "....b.ss......",
    "...bbbssbb....",
    "..bbBbssbBbb..",
    ".bbbbbbbbbbbb.",
    ".bBbbbbBbbbbb.",
    "gggggGgggggGgg",
};

}  // namespace

void paint_hero(SpriteSet& out) {
  out.put(spr::s_hero_0, make_actor_sprite(each_frame(4, hero_frame), Origin{8, 23}));

  std::vector<Image> graves;
  for (Grid look : {Grid(kGraveCross), Grid(kGraveHeadstone), Grid(kGraveCairn)}) {
    Layer grave(16, 15);
    grave.stamp(1, 1, look);
    graves.push_back(render(grave));
  }
  // A wall of the Cursed forest, blocking with the foot of its stone.
  out.put(spr::s_wall_0_1, make_wall_sprite(std::move(graves), Origin{8, 14}, Footprint{6, 5}));
}

}  // namespace art
