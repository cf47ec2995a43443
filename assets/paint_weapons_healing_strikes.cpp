// The strikes that heal the character: the Vampire fang's bite, the Zombie hand rising from the
// ground, and the Dark particles that fly back from their victim. The bites are centred on the
// enemy they strike; the hand stands on the ground at its feet.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Vampire fang: two jaws snapping shut (frames 0 to 3), blood on the last -----------
// A curved tooth from its root row down (dir +1) or up (dir -1) to its point.
void tooth(Layer& l, double x0, int root, int len, int dir, double bend) {
  for (int i = 0; i < len; ++i) {
    const double t = static_cast<double>(i) / len;
    const double cx = x0 + bend * t * t;
    const int half = t < 0.45 ? 1 : 0;
    for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + (t < 0.7 ? half : 0); ++x)
      l.put(x, root + dir * i, Ink::mat(bone, x > cx ? 0 : -1));
  }
}

void fang_frame(Layer& l, int f) {
  static constexpr int kGap[5] = {8, 5, 2, 0, 0};
  const int gap = kGap[f];
  const int top = 3 - (gap + 1) / 2 + 2, bottom = 15 + gap / 2 - 1;  // rows of the two gums
  // Upper jaw: a lip of gum, the two long fangs and small teeth between them.
  l.rect(3, top - 1, 14, 2, Ink::mat(mauve, 1));
  l.rect(4, top - 2, 12, 1, Ink::mat(mauve));
  tooth(l, 5, top + 1, 9, 1, 1.5);
  tooth(l, 14, top + 1, 9, 1, -1.5);
  for (int x = 8; x <= 11; x += 3) l.rect(x, top + 1, 1, 2, Ink::mat(bone));
  // Lower jaw: shorter fangs pointing up.
  l.rect(4, bottom, 12, 2, Ink::mat(mauve, 2));
  tooth(l, 7, bottom - 1, 5, -1, 0.8);
  tooth(l, 12, bottom - 1, 5, -1, -0.8);
  if (f >= 3) {  // the bite has landed: blood wells between the teeth and drips from the lip
    for (int x : {6, 13}) l.rect(x, top + 6, 1, 2, Ink::mat(blood, -1));
    l.put(9, bottom - 2, Ink::mat(blood));
    l.put(10, bottom - 1, Ink::mat(blood, 1));
    l.rect(12, bottom + 2, 1, 2, Ink::mat(blood));
  }
}

// ---- the Zombie hand: rising out of a heap of earth, clawing (frames 0 to 2) -----------------
constexpr const char* kHand[] = {
    "..b.b..b....",
    "..z.z..z..b.",
    "..z.z.zz..z.",
    ".zz.zzzz.zz.",
    ".zzzzzzzzzz.",
    "..zzzzzzzz..",
    "bz.zzzzzzz..",
    "zzzzzzrzzZ..",
    ".zzzzzzzZZ..",
    "..zzzzzzZ...",
    "..ZzzzzzZ...",
    "..wWwwWww...",
    "...ZzzzZ....",
    "...ZzzzZ....",
    "...ZzzzZ....",
};
void hand_frame(Layer& l, int f) {
  static constexpr int kRise[4] = {10, 5, 1, 1};
  l.stamp(3, kRise[f], kHand);
  const int wrist = kRise[f] + 15;  // the forearm reaches down into the heap
  if (wrist < 20) l.rect(6, wrist, 5, 20 - wrist, Ink::mat(rot, 1));
  // The heap of earth it breaks out of, in front of the arm.
  l.ellipse(8.5, 21, 7.5, 2.4, Ink::mat(wood, 1));
  l.ellipse(6.5, 20.5, 3, 1.3, Ink::mat(wood));
  l.put(12, 20, Ink::mat(stone));
  l.put(3, 21, Ink::mat(stone, 1));
}

// ---- Dark particles: a knot of darkness trailing motes, flying right ------------------------
Image dark_particles() {
  Layer l(15, 9);
  l.ellipse(10.5, 4.5, 3.4, 3.4, Ink::mat(cloak));
  l.ellipse(6, 4.5, 2.4, 2, Ink::mat(cloak, 1));
  l.ellipse(2.5, 3.5, 1.2, 1, Ink::mat(arcane, 2));
  l.put(1, 6, Ink::mat(arcane, 2));
  l.put(4, 7, Ink::mat(cloak, 1));
  l.put(11, 3, Ink::fixed(kEyeViolet));
  l.put(10, 5, Ink::mat(arcane));
  return render(l);
}

}  // namespace

void paint_healing_strikes(SpriteSet& out) {
  // Frame 4 repeats the closed bite: the bite holds frame 3 as soon as its animation reaches 4.
  // It stands on an enemy's feet, so its origin sits low: the jaws close on the body.
  out.put(spr::s_dmg_area_16_0, make_sprite(frames(20, 21, 5, fang_frame), Origin{10, 16}));
  // Frame 3 repeats the open hand for the same reason; the hand stands on its heap's base.
  out.put(spr::s_dmg_area_17_0, make_sprite(frames(17, 25, 4, hand_frame), Origin{8.5, 22}));
  out.put(spr::s_dmg_area_15_0, make_sprite({dark_particles()}, Origin{10.5, 4.5}));
}

}  // namespace art
