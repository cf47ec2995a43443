// The emitting orbiters and what they send out: the Demon summon scroll with its red seal, the
// padlock and its keys (the last two golden), the beating heart, the brain bobbing in its jar,
// an old box camera, the sand clock with its sand at four heights; the demon bolt's and the
// flash's shapes serve as masks only, the brain bolt is a small brain, the ring a unit disc.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Demon summon scroll: a rolled parchment with a sigil and a wax seal ----------------
Image scroll() {
  Layer l(16, 14);
  l.rect(2, 3, 12, 8, Ink::mat(bone));
  l.rect(1, 2, 2, 10, Ink::mat(bone, 1));   // the rolls at both ends
  l.rect(13, 2, 2, 10, Ink::mat(bone, 1));
  l.line(5, 5, 10, 5, Ink::fixed(kEyeRed));  // the sigil
  l.line(5, 5, 7, 9, Ink::fixed(kEyeRed));
  l.line(10, 5, 7, 9, Ink::fixed(kEyeRed));
  l.ellipse(11.5, 10, 1.6, 1.6, Ink::mat(blood));  // the seal
  return render(l);
}

// ---- the padlock --------------------------------------------------------------------------
constexpr const char* kLock[] = {
    "...ssss...",
    "..sS..Ss..",
    "..s....s..",
    "..s....s..",
    "yyyyyyyyyy",
    "yyyyyyyyyy",
    "yyyy@@yyyy",
    "yyyy@@yyyy",
    "yyyyy@yyyy",
    "YYYYYYYYYY",
};
constexpr int kLockLooks = 3;
Image padlock(int f) {
  Layer l(12, 12);
  l.stamp(1, 1, kLock);
  constexpr Ramp kBody[kLockLooks] = {gold, steel, ember};
  l.swap(gold, kBody[f]);
  return render(l);
}

// ---- the keys: four iron ones with their own bits, two golden ones ------------------------
constexpr const char* kBits[4][2] = {{"s.s", "sss"}, {"ss.", "s.s"}, {".ss", "sss"}, {"sss", "s.."}};
Image key(int f) {
  Layer l(14, 7);
  l.ellipse(2.5, 3, 2.2, 2.2, Ink::mat(steel));  // the bow
  l.put(2, 3, Ink::none());
  l.line(5, 3, 12, 3, Ink::mat(steel));
  l.stamp(10, 4, kBits[f % 4]);
  if (f >= 4) l.swap(steel, gold);
  return render(l);
}

// ---- the Heart of The Danko, glowing from within, four ways of beating ---------------------
Image heart(int f) {
  Layer l(14, 13);
  l.ellipse(4.5, 4.5, 3.5, 3.2, Ink::mat(blood));
  l.ellipse(9.5, 4.5, 3.5, 3.2, Ink::mat(blood));
  for (int y = 5; y < 12; ++y) l.rect(1 + (y - 5), y, 12 - 2 * (y - 5), 1, Ink::mat(blood));
  l.ellipse(5, 5, 1.5 + (f % 2) * 0.5, 1.3, Ink::fixed(kEyeYellow));  // its fire
  l.put(10, 3 + f % 3, Ink::mat(blood, -1));
  return render(l);
}

// ---- the Brain in jar: a jar of teal liquid, the brain bobbing, bubbles rising --------------
Image brain_jar(int f) {
  constexpr int kBob[4] = {0, 1, 1, 0};
  Layer l(14, 18);
  l.rect(2, 4, 10, 13, Ink::mat(frost, 1));  // the glass and what it holds
  l.rect(3, 1, 8, 3, Ink::mat(wood));        // the cork
  l.ellipse(7, 9 + kBob[f], 3.6, 2.8, Ink::mat(mauve));
  l.line(7, 7 + kBob[f], 7, 11 + kBob[f], Ink::mat(mauve, 2));  // the fold between its halves
  l.line(7, 12 + kBob[f], 7, 15, Ink::mat(mauve, 1));           // the stem
  l.put(4, 15 - 3 * f % 10, Ink::fixed(kWhite));
  l.put(10, 14 - (2 * f + 5) % 10, Ink::fixed(kWhite));
  return render(l);
}

// ---- the brain bolt: a small brain ----------------------------------------------------------
Image brain_bolt() {
  Layer l(9, 7);
  l.ellipse(4.5, 3.5, 3.6, 2.6, Ink::mat(mauve));
  l.line(4, 1, 4, 5, Ink::mat(mauve, 2));
  l.put(2, 3, Ink::mat(mauve, 1));
  l.put(6, 2, Ink::mat(mauve, 1));
  return render(l);
}

// ---- the Camera: a wooden box camera, its lens catching the light in turns ------------------
Image camera(int f) {
  Layer l(16, 13);
  l.rect(1, 3, 12, 9, Ink::mat(wood));
  l.rect(3, 1, 4, 2, Ink::mat(steel));        // the flash lamp on top
  l.ellipse(8.5, 7.5, 3, 3, Ink::mat(steel));  // the lens ring
  l.ellipse(8.5, 7.5, 1.8, 1.8, Ink::fixed(kBlack));
  l.put(8 + (f % 2), 6 + (f / 2), Ink::fixed(kWhite));  // the glint moves round the lens
  l.rect(13, 5, 2, 5, Ink::mat(steel, 1));     // the bellows' end
  return render(l);
}

// ---- the Sand Clock: a wooden frame, glass bulbs, the sand at four heights ------------------
Image sand_clock(int f) {
  Layer l(12, 18);
  l.rect(1, 1, 10, 2, Ink::mat(wood));
  l.rect(1, 15, 10, 2, Ink::mat(wood));
  l.rect(1, 3, 1, 12, Ink::mat(wood, 1));
  l.rect(10, 3, 1, 12, Ink::mat(wood, 1));
  for (int y = 3; y < 15; ++y) {
    const int half = y < 9 ? 4 - (y - 3) * 3 / 6 : 1 + (y - 9) * 3 / 5;
    l.rect(6 - half, y, 2 * half, 1, Ink::mat(frost, 1));
  }
  const int top = 3 + f, low = 14 - f;  // the sand: less above, more below, frame by frame
  for (int y = 3 + 2 * f; y < 8; ++y) {
    const int half = 4 - (y - 3) * 3 / 6;
    l.rect(6 - half, y, 2 * half, 1, Ink::mat(gold));
  }
  for (int y = low; y < 15; ++y) {
    const int half = 1 + (y - 9) * 3 / 5;
    l.rect(6 - half, y, 2 * half, 1, Ink::mat(gold));
  }
  l.line(6, 8, 6, low, Ink::mat(gold, 1));  // the thin stream
  (void)top;
  return render(l);
}

// A disc of radius r that only its mask needs.
Image disc(int r) {
  Layer l(2 * r, 2 * r);
  l.ellipse(r - 0.5, r - 0.5, r, r, Ink::fixed(kWhite));
  return render(l, Light{0, false, false}, kWhite);
}

}  // namespace

void paint_emitting_orbiters(SpriteSet& out) {
  const Image sc = scroll();
  out.put(spr::s_dmg_area_72_0, make_sprite({sc}, Origin::centre(sc)));
  const Image mark = disc(5);  // the demon bolt, never drawn
  out.put(spr::s_dmg_area_72_1, make_sprite({mark}, Origin::centre(mark), plat::MaskKind::Ellipse));

  const std::vector<Image> locks = each_frame(kLockLooks, padlock);
  out.put(spr::s_dmg_area_80_0, make_sprite(locks, Origin::centre(locks[0])));
  const std::vector<Image> keys = each_frame(6, key);
  out.put(spr::s_dmg_area_80_1, make_sprite(keys, Origin::centre(keys[0])));

  const std::vector<Image> hearts = each_frame(4, heart);
  out.put(spr::s_dmg_area_81_0, make_sprite(hearts, Origin::centre(hearts[0]), plat::MaskKind::Ellipse));
  const Image unit = disc(1);  // the rings' mask, scaled by their radius
  out.put(spr::s_dmg_area_81_1, make_sprite({unit}, Origin{1, 1}, plat::MaskKind::Ellipse));

  const std::vector<Image> jars = each_frame(4, brain_jar);
  out.put(spr::s_dmg_area_99_0, make_sprite(jars, Origin::centre(jars[0])));
  const Image bolt = brain_bolt();
  out.put(spr::s_dmg_area_99_1, make_sprite({bolt}, Origin::centre(bolt), plat::MaskKind::Ellipse));

  const std::vector<Image> cams = each_frame(4, camera);
  out.put(spr::s_dmg_area_100_0, make_sprite(cams, Origin::centre(cams[0])));
  const Image flash = disc(32);  // the flash, never drawn: its mask blocks shots
  out.put(spr::s_dmg_area_100_1, make_sprite({flash}, Origin::centre(flash), plat::MaskKind::Ellipse));

  const std::vector<Image> clocks = each_frame(4, sand_clock);
  out.put(spr::s_dmg_area_104_0, make_sprite(clocks, Origin::centre(clocks[0])));
}

}  // namespace art
