// The ground zones' art: the two circles of runes (six symbols each, drawn unscaled round the
// circle), the spore patch of Diary #3 (it sprouts upward from its origin), and the tentacles of
// the Cthulhu manuscript (frames 0 to 3 rise out of the ground, 4 to 7 sway).
#include <cstdlib>

#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

struct Stroke {
  int x0, y0, x1, y1;
};
using Glyph = std::initializer_list<Stroke>;

// Old northern runes: fehu, uruz, thurisaz, ansuz, raido, algiz.
const Glyph kNorthRunes[] = {
    {{1, 0, 1, 8}, {1, 3, 5, 0}, {1, 5, 5, 2}},
    {{1, 0, 1, 8}, {1, 0, 5, 3}, {5, 3, 5, 8}},
    {{1, 0, 1, 8}, {1, 2, 4, 4}, {4, 4, 1, 6}},
    {{1, 0, 1, 8}, {1, 0, 5, 2}, {1, 3, 5, 5}},
    {{1, 0, 1, 8}, {1, 0, 4, 2}, {4, 2, 1, 4}, {1, 4, 5, 8}},
    {{3, 0, 3, 8}, {3, 3, 0, 0}, {3, 3, 6, 0}},
};

// Sigils of the pit: a horned triangle, a trident, a hooked cross, a serpent, an inverted
// cross and a broken wheel.
const Glyph kPitSigils[] = {
    {{0, 0, 6, 0}, {0, 0, 3, 8}, {6, 0, 3, 8}, {0, 0, 0, -1}, {6, 0, 6, -1}},
    {{3, 1, 3, 8}, {0, 0, 0, 3}, {0, 3, 6, 3}, {6, 3, 6, 0}, {2, 6, 4, 6}},
    {{3, 0, 3, 8}, {0, 4, 6, 4}, {0, 4, 0, 6}, {6, 4, 6, 2}},
    {{0, 0, 6, 2}, {6, 2, 0, 4}, {0, 4, 6, 6}, {6, 6, 2, 8}},
    {{3, 0, 3, 8}, {1, 6, 5, 6}, {2, 1, 4, 1}},
    {{1, 1, 5, 1}, {5, 1, 5, 7}, {5, 7, 1, 7}, {1, 7, 1, 3}, {3, 0, 3, 4}, {3, 4, 6, 4}},
};

// One symbol, 7 x 9 strokes on a 9 x 11 layer (its outline takes the margin).
Image glyph(const Glyph& strokes, Ink ink) {
  Layer l(9, 12);
  for (const Stroke& s : strokes) l.line(s.x0 + 1, s.y0 + 2, s.x1 + 1, s.y1 + 2, ink);
  return render(l);
}

std::vector<Image> runes(const Glyph* glyphs, Ink ink) {
  std::vector<Image> out;
  for (int k = 0; k < 6; ++k) out.push_back(glyph(glyphs[k], ink));
  return out;
}

// Red-capped toadstools on a mouldy mound, standing on the zone's point.
Image spore_patch() {
  Layer l(34, 20);
  l.ellipse(17, 16.5, 15, 2.5, Ink::mat(rot, 1));
  l.ellipse(16.5, 16, 12, 1.6, Ink::mat(rot));
  struct Cap {
    int cx, h, r;
  };
  constexpr Cap kCaps[] = {{12, 5, 3}, {21, 4, 3}, {8, 8, 4}, {25, 7, 4}, {17, 12, 5}};
  for (const Cap& c : kCaps) {
    l.rect(c.cx - 1, 16 - c.h, 2, c.h, Ink::mat(bone));
    l.ellipse(c.cx + 0.5, 16.5 - c.h, c.r, c.r * 0.6 + 0.4, Ink::mat(blood, -1));
    l.put(c.cx - 1, 16 - c.h, Ink::mat(bone, -1));
    if (c.r > 3) l.put(c.cx + 2, 15 - c.h, Ink::mat(bone, -1));
  }
  for (int x = 2; x < 32; x += 5) l.put(x, 1 + (x * 7) % 4, Ink::fixed(kEyeGreen));
  return render(l);
}

constexpr int kTentacleFrames = 8;

// A triangle wave of period 8 between -2 and 2: the sway of a tentacle along its length.
int sway(int t) { return std::abs(((t % 8) + 8) % 8 - 4) - 2; }

// Frame f: three tentacles out of a pit, rising over frames 0 to 3, then swaying.
Image tentacles(int f) {
  constexpr int kW = 30, kH = 25, kBase = 21;
  constexpr int kRise[] = {4, 9, 15, 21};
  Layer l(kW, kH);
  l.ellipse(15, kBase + 0.5, 11, 2.2, Ink::tone(cloak, 3));
  struct Arm {
    int x, tall, phase;
  };
  constexpr Arm kArms[] = {{8, 17, 0}, {22, 15, 3}, {15, 21, 5}};
  const int phase = f < 4 ? 0 : f - 4;
  for (const Arm& a : kArms) {
    const int full = f < 4 ? kRise[f] * a.tall / 21 : a.tall;
    for (int k = 0; k < full; ++k) {
      const int y = kBase - k;
      const int dx = f < 4 ? sway(k / 3 + a.phase) / 2 : sway(k / 3 + a.phase + 2 * phase);
      const int width = 1 + 3 * (full - k) / (full + 1);
      l.rect(a.x + dx - width / 2, y, width, 1, Ink::mat(mauve, k % 4 == 3 ? 1 : 0));
      if (k % 4 == 1 && width > 1) l.put(a.x + dx - width / 2, y, Ink::mat(bone));
    }
  }
  return render(l);
}

}  // namespace

void paint_ground_zones(SpriteSet& out) {
  out.put(spr::s_dmg_area_48_0, make_sprite(runes(kNorthRunes, Ink::mat(frost, -1)), Origin{4.5, 6}));
  out.put(spr::s_dmg_area_49_0, make_sprite(runes(kPitSigils, Ink::mat(blood, -1)), Origin{4.5, 6}));
  out.put(spr::s_dmg_area_71_0, make_sprite({spore_patch()}, Origin{17, 15}));
  out.put(spr::s_dmg_area_6_0, make_sprite(each_frame(kTentacleFrames, tentacles), Origin{15, 22}));
}

}  // namespace art
