// The interface's icons: counters (gold, kills, deaths), markers of things off-screen, the
// buttons (pause, reroll, close), the language flags, the lock of a map, and the pictures of the
// level-up buffs, the weapon upgrades, the trader's goods and the astrologer's outcomes. They are
// drawn much larger than the world, so they are painted at 24 x 24 with a clear silhouette, and
// gains carry a green arrow, losses a red one.
#include <array>
#include <cstdlib>

#include "assets/icons.h"
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// Side of the square layers icon_frames paints on. The pieces below use literal coordinates laid
// out for 24 x 24, with 12 as the middle, so changing this alone resizes the layer without scaling
// the drawings.
constexpr int S = kIconSize;

// Takes the frames by value and reads the origin from the first one before moving the vector away;
// the other way round, front() would look into an emptied vector. The list must hold at least one
// frame, and later frames share the first one's origin, so a frame of another size would sit off
// centre.
void put_centred(SpriteSet& out, plat::SpriteId id, std::vector<Image> frames) {
  const Origin o = Origin::centre(frames.front());
  out.put(id, make_sprite(std::move(frames), o));
}

// ---- pieces ---------------------------------------------------------------------------------

// An arrow 7 wide at (x, y), pointing up or down, in a ramp (moss for a gain, blood for a loss).
void arrow(Layer& l, int x, int y, bool up, Ramp r) {
  // Just the upward shape is stored. For a downward arrow row i is taken from 6 - i, so row 0 gets
  // the flat end of the shaft and row 6 the single-pixel tip. The letter a is bound to the
  // caller's ramp, which keeps direction and colour independent: a red arrow may point up.
  constexpr const char* kUp[] = {"...a...", "..aaa..", ".aaaaa.", "aaaaaaa", "..aaa..", "..aaa..", "..aaa.."};
  std::array<const char*, 7> rows{};
  for (int i = 0; i < 7; ++i) rows[static_cast<std::size_t>(i)] = kUp[up ? i : 6 - i];
  l.stamp(x, y, rows, Legend().set('a', Ink::mat(r, -1)));
}

void plus_sign(Layer& l, int x, int y, Ramp r) {
  l.rect(x + 2, y, 3, 7, Ink::mat(r, -1));
  l.rect(x, y + 2, 7, 3, Ink::mat(r, -1));
}

void sword(Layer& l) {
  l.stroke(6, 17, 18, 5, 3, Ink::mat(steel));
  l.line(7, 16, 18, 5, Ink::mat(steel, -1));
  l.stroke(3, 13, 10, 20, 2, Ink::mat(gold));
  l.stroke(2, 21, 6, 17, 2, Ink::mat(wood));
}

void chest(Layer& l) {
  l.rect(2, 9, 20, 12, Ink::mat(wood));
  l.ellipse(12, 9, 10, 5, Ink::mat(wood, -1));
  l.rect(2, 9, 20, 2, Ink::mat(wood, 1));
  for (int x : {4, 18}) l.rect(x, 4, 2, 17, Ink::mat(gold));
  l.rect(10, 10, 4, 5, Ink::mat(gold, -1));
  l.put(11, 12, Ink::fixed(kOutline));
}

// The sockets go over the bone first and the pupils into them, so the caller's eye colour shows as
// one pixel in a dark hollow. The teeth are the bone left between five dark slits at x = 8, 10,
// 12, 14 and 16.
void big_skull(Layer& l, Rgba eyes) {
  l.ellipse(12, 10, 9, 8.5, Ink::mat(bone));
  l.rect(7, 15, 10, 6, Ink::mat(bone));
  l.ellipse(8, 11, 2.5, 3, Ink::fixed(kOutline));
  l.ellipse(16, 11, 2.5, 3, Ink::fixed(kOutline));
  l.put(8, 11, Ink::fixed(eyes));
  l.put(16, 11, Ink::fixed(eyes));
  l.rect(11, 15, 2, 2, Ink::fixed(kOutline));
  for (int x = 8; x < 17; x += 2) l.rect(x, 19, 1, 2, Ink::fixed(kOutline));
}

void gravestone(Layer& l) {
  l.ellipse(12, 9, 8, 7, Ink::mat(stone));
  l.rect(4, 9, 16, 11, Ink::mat(stone));
  l.rect(11, 5, 2, 10, Ink::mat(stone, 2));
  l.rect(8, 8, 8, 2, Ink::mat(stone, 2));
  l.rect(2, 19, 20, 3, Ink::mat(moss));
}

void padlock(Layer& l) {
  ring(l, 12, 9, 7, 4, Ink::mat(steel));
  // Cuts the ring down to a shackle: steel from row 9 down is cleared and the arch above stays.
  // The test on the ramp leaves other inks alone.
  for (int y = 9; y < S; ++y)
    for (int x = 0; x < S; ++x)
      if (l.at(x, y).kind == Ink::Material && l.at(x, y).ramp == steel) l.put(x, y, Ink::none());
  l.rect(3, 10, 18, 12, Ink::mat(gold));
  l.rect(3, 13, 18, 1, Ink::mat(gold, 1));
  l.ellipse(12, 15.5, 2, 2, Ink::fixed(kOutline));
  l.rect(11, 16, 2, 4, Ink::fixed(kOutline));
}

void demon_head(Layer& l) {
  l.ellipse(12, 12, 7.5, 8, Ink::mat(blood));
  l.stroke(6, 7, 2, 1, 2, Ink::mat(bone, 1));
  l.stroke(18, 7, 22, 1, 2, Ink::mat(bone, 1));
  l.put(9, 11, Ink::fixed(kEyeYellow));
  l.put(15, 11, Ink::fixed(kEyeYellow));
  l.rect(9, 16, 6, 1, Ink::fixed(kOutline));
}

// ---- flags ----------------------------------------------------------------------------------

Image flag(int language) {
  constexpr int W = 30, H = 20;
  Layer l(W, H);
  const Ink white = Ink::tone(bone, 0), red = Ink::tone(blood, 1), blue = Ink::tone(night, 1);
  switch (language) {
    case 0:  // English: a blue field, a white saltire and cross, a red cross
      l.rect(1, 1, W - 2, H - 2, blue);
      // Three parallel lines one pixel apart give the white diagonals their width; the single red
      // lines then run down their middle.
      for (int k = -1; k <= 1; ++k) {
        l.line(1, 1 + k, W - 2, H - 2 + k, white);
        l.line(1, H - 2 + k, W - 2, 1 + k, white);
      }
      l.line(1, 1, W - 2, H - 2, red);
      l.line(1, H - 2, W - 2, 1, red);
      // Both white bars go down before either red one. They are 6 wide against 4, so a white edge
      // one pixel wide shows on both sides of the red: columns 12 and 17 beside 13 to 16. Painting
      // bar by bar would let the second white cut through the first red.
      l.rect(12, 1, 6, H - 2, white);
      l.rect(1, 7, W - 2, 6, white);
      l.rect(13, 1, 4, H - 2, red);
      l.rect(1, 8, W - 2, 4, red);
      break;
    case 1:  // Russian: white, blue, red
      l.rect(1, 1, W - 2, 6, white);
      l.rect(1, 7, W - 2, 6, Ink::tone(frost, 3));
      l.rect(1, 13, W - 2, 6, red);
      break;
    // Also taken for a language number other than 0 and 1. The bands are 5, 8 and 5 rows high,
    // together the 18 rows from y = 1 to H - 2.
    default:  // Spanish: red, a broad gold band, red
      l.rect(1, 1, W - 2, 5, red);
      l.rect(1, 6, W - 2, 8, Ink::tone(gold, 1));
      l.rect(1, 14, W - 2, 5, red);
      l.rect(7, 8, 4, 4, Ink::tone(blood, 2));
      break;
  }
  // A soft shine from the top left.
  for (int x = 1; x < W - 1; ++x) {
    Ink c = l.at(x, 1);
    // A lower bias is a lighter shade, so colours in the top row move one step up their ramp: a
    // red at bias 1 becomes 0. Inks already at 0, such as the white band on top of the flag in
    // case 1, stay as they are, which keeps the bias from going below zero.
    if (c.kind == Ink::Material && c.bias > 0) l.put(x, 1, Ink::tone(c.ramp, c.bias - 1));
  }
  return render(l, Light{1, false, false});
}

template <class Paint>
std::vector<Image> icon_frames(int n, Paint paint) {
  return frames(S, S, n, paint);
}

}  // namespace

void paint_hud(SpriteSet& out) {
  put_centred(out, spr::s_hud_gold_0, icon_frames(1, [](Layer& l, int) {
                coin(l, 12, 12, 10.5);
                l.rect(11, 7, 2, 10, Ink::mat(gold, 2));
                l.put(7, 6, Ink::fixed(kWhite));
              }));
  put_centred(out, spr::s_hud_gold_plus_0, icon_frames(1, [](Layer& l, int) {
                coin(l, 10, 10, 8.5);
                l.rect(9, 6, 2, 8, Ink::mat(gold, 2));
                l.ellipse(17, 17, 6.5, 6.5, Ink::mat(moss));
                plus_sign(l, 14, 14, bone);
              }));
  put_centred(out, spr::s_hud_chest_0, icon_frames(1, [](Layer& l, int) { chest(l); }));
  put_centred(out, spr::s_hud_skull_0, icon_frames(1, [](Layer& l, int) { big_skull(l, kEyeRed); }));
  put_centred(out, spr::s_hud_grave_0, icon_frames(1, [](Layer& l, int) { gravestone(l); }));
  {
    std::vector<Image> lock = icon_frames(1, [](Layer& l, int) { padlock(l); });
    // silhouette returns a new image before push_back can move the vector's storage, so the
    // reference to front() has done its work by then.
    lock.push_back(silhouette(lock.front()));  // frame 1: its shadow
    put_centred(out, spr::s_hud_lock_0, std::move(lock));
  }
  put_centred(out, spr::s_hud_pause_0, icon_frames(1, [](Layer& l, int) {
                l.ellipse(12, 12, 11, 11, Ink::mat(stone, 1));
                l.ellipse(12, 12, 9, 9, Ink::mat(stone));
                l.rect(8, 7, 3, 10, Ink::tone(bone, 0));
                l.rect(13, 7, 3, 10, Ink::tone(bone, 0));
              }));
  {
    std::vector<Image> flags;
    for (int k = 0; k < 3; ++k) flags.push_back(flag(k));
    put_centred(out, spr::s_hud_language_0, std::move(flags));
  }
  put_centred(out, spr::s_hud_astrolog_0, icon_frames(1, [](Layer& l, int) {
                // The astrologer's starry hat.
                for (int y = 2; y < 19; ++y) {
                  // Half the cone's width grows from 1 at y = 2 to 8 at y = 18, multiplying before
                  // dividing so that the integer steps stay even. The term for y < 8 pushes the
                  // top rows right, by 3 at y = 2 down to 0 at y = 7, which bends the tip over.
                  const int half = (y - 2) * 7 / 16 + 1;
                  l.rect(12 - half + (y < 8 ? (8 - y) / 2 : 0), y, 2 * half, 1, Ink::mat(night, -1));
                }
                l.rect(2, 18, 20, 4, Ink::mat(night, -1));
                l.rect(6, 17, 12, 2, Ink::mat(gold));
                l.put(12, 9, Ink::fixed(kEyeYellow));
                l.put(9, 14, Ink::fixed(kWhite));
                l.put(15, 12, Ink::fixed(kEyeYellow));
                l.put(16, 3, Ink::fixed(kEyeCyan));
              }));
  put_centred(out, spr::s_refresh_0, icon_frames(1, [](Layer& l, int) {
                ring(l, 12, 12, 10.8, 7, Ink::mat(frost));
                // Wipes rows 9 to 14 right across, which splits the ring into an upper and a lower
                // arc. The arrowheads reach into those rows, so they have to be stamped
                // afterwards: one points down on the right, the other up on the left, for a
                // clockwise turn.
                for (int y = 9; y < 15; ++y)
                  for (int x = 0; x < S; ++x) l.put(x, y, Ink::none());
                l.stamp(15, 8, std::array<const char*, 4>{"iiiiiii", ".iiiii.", "..iii..", "...i..."});
                l.stamp(2, 13, std::array<const char*, 4>{"...i...", "..iii..", ".iiiii.", "iiiiiii"});
              }));
  put_centred(out, spr::s_up_0, icon_frames(4, [](Layer& l, int f) {
                switch (f) {
                  case 0: heart(l, 11, 11, 9, Ink::mat(blood)); arrow(l, 15, 14, true, moss); break;            // hp max
                  case 1: heart(l, 11, 11, 9, Ink::mat(blood)); plus_sign(l, 15, 14, moss); break;              // hp regen
                  case 2: sword(l); arrow(l, 15, 14, true, moss); break;                                        // damage
                  default:                                                                                       // close
                    l.stroke(4, 4, 19, 19, 4, Ink::mat(blood));
                    l.stroke(19, 4, 4, 19, 4, Ink::mat(blood));
                    break;
                }
              }));
  put_centred(out, spr::s_buff_0, icon_frames(9, [](Layer& l, int f) {
                switch (f) {
                  case 0:  // scale: arrows pushing outwards from a box
                    l.rect(8, 8, 8, 8, Ink::mat(arcane));
                    // Each entry is a corner and the step from it inwards. Since rect takes a left
                    // or top edge, std::min picks the smaller end: from x = 21 with dx = -1 the
                    // bar starts at 18 and covers 18 to 21, just as the bar at x = 2 covers 2 to
                    // 5.
                    for (auto [x, y, dx, dy] : std::array<std::array<int, 4>, 4>{{{2, 2, 1, 1}, {21, 2, -1, 1}, {2, 21, 1, -1}, {21, 21, -1, -1}}}) {
                      l.line(x, y, x + dx * 4, y + dy * 4, Ink::mat(gold));
                      l.rect(std::min(x, x + dx * 3), y, 4, 1, Ink::mat(gold));
                      l.rect(x, std::min(y, y + dy * 3), 1, 4, Ink::mat(gold));
                    }
                    break;
                  case 1:  // count: three darts side by side
                    for (int k = 0; k < 3; ++k) {
                      const int x = 5 + k * 6;
                      l.rect(x, 6, 2, 14, Ink::mat(wood));
                      l.stamp(x - 1, 2, std::array<const char*, 4>{".s..", "ssss", "ssss", "ssss"});
                      l.rect(x - 1, 19, 4, 2, Ink::mat(blood));
                    }
                    break;
                  case 2: hourglass(l); break;                                                   // cooldown
                  case 3: sword(l); break;                                                       // damage
                  case 4:                                                                        // pickup radius: a magnet
                    ring(l, 12, 11, 9, 4.5, Ink::mat(blood));
                    // Everything from the ring's middle row down goes, leaving an arch whose ends
                    // are 5 wide, at x 3 to 7 and 16 to 20. The straight legs continue exactly
                    // those columns, and are painted after the wipe because they lie inside it.
                    for (int y = 11; y < S; ++y)
                      for (int x = 0; x < S; ++x)
                        if (l.filled(x, y)) l.put(x, y, Ink::none());
                    l.rect(3, 11, 5, 7, Ink::mat(blood));
                    l.rect(16, 11, 5, 7, Ink::mat(blood));
                    l.rect(3, 18, 5, 3, Ink::mat(steel, -1));
                    l.rect(16, 18, 5, 3, Ink::mat(steel, -1));
                    break;
                  case 5:                                                                        // experience: a gem
                    l.stamp(3, 3, std::array<const char*, 18>{
                                      "....iiiiiiiiii....", "...iiiiiiiiiiii...", "..iiiiiiiiiiiiii..", ".iiiiiiiiiiiiiiii.",
                                      "iiiiiiiiiiiiiiiiii", "IIIIIIIIIIIIIIIIII", ".IIIIIIIIIIIIIIII.", "..IIIIIIIIIIIIII..",
                                      "...IIIIIIIIIIII...", "....IIIIIIIIII....", ".....IIIIIIII.....", "......IIIIII......",
                                      ".......IIII.......", "........II........", "..................", "..................",
                                      "..................", ".................."});
                    l.put(7, 5, Ink::fixed(kWhite));
                    // The last four rows of the grid are blank, so the gem sits high at rows 3 to
                    // 16; moving the whole layer evens that out. The glint was put down before and
                    // travels with the gem.
                    l.shift(0, 2);
                    break;
                  case 6: heart(l, 12, 12, 10, Ink::mat(blood)); l.put(7, 8, Ink::fixed(kWhite)); break;  // hp max
                  case 7:                                                                                 // hp regen
                    heart(l, 11, 11, 9, Ink::mat(blood));
                    l.ellipse(18, 17, 4, 4, Ink::mat(moss));
                    l.rect(17, 14, 2, 6, Ink::tone(bone, 0));
                    l.rect(15, 16, 6, 2, Ink::tone(bone, 0));
                    break;
                  default:  // speed: a winged boot
                    l.rect(7, 4, 7, 14, Ink::mat(wood));
                    l.rect(7, 15, 13, 5, Ink::mat(wood));
                    l.rect(7, 20, 14, 2, Ink::mat(wood, 1));
                    l.rect(7, 7, 7, 2, Ink::mat(gold));
                    // The feathers start 3 rows apart at the boot and end 4 rows apart at their
                    // tips, so they fan out.
                    for (int k = 0; k < 3; ++k) l.stroke(6, 8 + k * 3, 1, 5 + k * 4, 2, Ink::tone(bone, 0));
                    break;
                }
              }));
  // Small badges for the lower right of an icon: on a dark disc so they read over any weapon.
  {
    std::vector<Image> badges;
    // Badges are 14 x 14, so they are built here one by one instead of through icon_frames, which
    // is tied to S.
    for (int f = 0; f < 4; ++f) {
      Layer l(14, 14);
      l.ellipse(7, 7, 6.5, 6.5, Ink::mat(night));
      switch (f) {
        case 0:  // cooldown: a clock face
          l.ellipse(7, 7, 4.5, 4.5, Ink::tone(bone, 0));
          l.line(7, 7, 7, 4, Ink::fixed(kOutline));
          l.line(7, 7, 9, 8, Ink::fixed(kOutline));
          break;
        case 1:  // count: a plus
          l.rect(6, 2, 3, 10, Ink::mat(moss, -1));
          l.rect(2, 6, 10, 3, Ink::mat(moss, -1));
          break;
        case 2:  // scale: arrows to the corners
          l.line(3, 3, 10, 10, Ink::mat(gold, -1));
          l.line(3, 10, 10, 3, Ink::mat(gold, -1));
          for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{2, 2}, {10, 2}, {2, 10}, {10, 10}}}) l.rect(x, y, 2, 2, Ink::mat(gold, -1));
          break;
        default:  // damage: an upward arrow
          arrow(l, 4, 3, true, blood);
          break;
      }
      badges.push_back(render(l, Light{1}));
    }
    put_centred(out, spr::s_weapon_upgrade_0, std::move(badges));
  }
  put_centred(out, spr::s_astro_0, icon_frames(9, [](Layer& l, int f) {
                switch (f) {
                  case 0:  // projectiles: a volley of darts
                    for (int k = 0; k < 3; ++k) {
                      l.stroke(3 + k * 4, 20 - k * 2, 12 + k * 4, 8 - k * 2, 1, Ink::mat(wood));
                      l.stamp(11 + k * 4, 5 - k * 2, std::array<const char*, 3>{".ss", "sss", "ss."});
                    }
                    plus_sign(l, 15, 15, moss);
                    break;
                  case 1: heart(l, 11, 11, 9, Ink::mat(blood)); arrow(l, 15, 14, true, moss); break;    // max hp up
                  case 2: sword(l); arrow(l, 15, 14, true, moss); break;                                // damage up
                  // The arrow's colour tells good from bad for the player, its direction more from
                  // less: stronger enemies get a red arrow up, weaker ones, in the default case, a
                  // green arrow down.
                  case 3: demon_head(l); arrow(l, 15, 14, true, blood); break;                          // enemies' hp up
                  case 4: heart(l, 11, 11, 9, Ink::mat(blood)); arrow(l, 15, 14, false, blood); break;  // max hp down
                  case 5: sword(l); arrow(l, 15, 14, false, blood); break;                              // damage down
                  // A ring with inner radius 0 is a full disc, and with an empty ink it erases. It
                  // cuts a disc 1.5 larger in radius than the second coin out of the first, so the
                  // two don't merge.
                  case 6: coin(l, 9, 15, 7); ring(l, 15, 9, 8.5, 0, Ink::none()); coin(l, 15, 9, 7); break;  // gold
                  case 7: big_skull(l, kEyeRed); break;                                                 // death
                  default: demon_head(l); arrow(l, 15, 14, false, moss); break;                         // enemies' hp down
                }
              }));
}

}  // namespace art
