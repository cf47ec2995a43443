// The 112 weapon icons (frame N for weapon N), their silhouettes (the icon's shadow on cards and
// in the HUD) and the locked-card image. Each icon shows what the weapon's title names, in the
// weapon's own colours: a staff with an ice or a fire orb, a scroll with a storm or a tentacle,
// a crystal ball hot, cold, dark or dazzling. Icons are 24 x 24 and drawn large by the interface.
#include <array>
#include <cmath>
#include <cstdlib>

#include "assets/icons.h"
#include "assets/names.h"
#include "assets/painters.h"

namespace art {

// ---- pieces shared with the interface icons ---------------------------------------------------

void ring(Layer& l, double cx, double cy, double r_out, double r_in, const Ink& ink) {
  // Tests pixel centres, hence the 0.5: a centre of (12, 12) is the middle of a 24 x 24 layer.
  // Both radii are inclusive and compared squared. With radii 10 and 6 the row y = 12 gets x = 2
  // to 5 on the left: x = 5 gives 42.5, over 36, while x = 6 gives 30.5 and stays empty. An inner
  // radius of 0 fills the whole disc, and an empty ink turns the function into an eraser.
  for (int y = 0; y < l.h(); ++y)
    for (int x = 0; x < l.w(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = dx * dx + dy * dy;
      if (d <= r_out * r_out && d >= r_in * r_in) l.put(x, y, ink);
    }
}

void heart(Layer& l, double cx, double cy, double r, const Ink& ink) {
  l.ellipse(cx - r * 0.5, cy - r * 0.3, r * 0.6, r * 0.6, ink);
  l.ellipse(cx + r * 0.5, cy - r * 0.3, r * 0.6, r * 0.6, ink);
  // Two overlapping discs make the lobes; these rows make the point, each narrower than the last
  // by a pixel on both sides. For r = 9 and cy = 11 the first row is y = 10 with half = 9, so 18
  // wide, and half reaches 0 at k = 9. The loop runs one step further, to k = 10, where the test
  // keeps a negative width from rect.
  for (int k = 0; k <= static_cast<int>(r * 1.2); ++k) {
    const int y = static_cast<int>(cy - r * 0.1) + k, half = static_cast<int>(r * 1.1) - k;
    if (half >= 0) l.rect(static_cast<int>(cx) - half, y, 2 * half, 1, ink);
  }
}

void coin(Layer& l, double cx, double cy, double r) {
  // Rim, darker groove and face, painted from the outside in. The face is half a pixel up and
  // left, so the groove shows wider at the lower right. The face's radius is r - 2.5, so r has to
  // be larger than that; the smallest coin among the icons has 3.
  l.ellipse(cx, cy, r, r, Ink::mat(gold));
  l.ellipse(cx, cy, r - 1.5, r - 1.5, Ink::mat(gold, 1));
  l.ellipse(cx - 0.5, cy - 0.5, r - 2.5, r - 2.5, Ink::mat(gold));
}

// A 12 x 12 stamp with (x, y) at its top left. The exclamation mark is rebound to the caller's eye
// colour, one pixel per socket, while the other letters keep the default legend's inks.
void skull(Layer& l, int x, int y, Rgba eyes) {
  constexpr const char* kSkull[] = {
      "..bbbbbbbb..", ".bbbbbbbbbb.", "bbbbbbbbbbbb", "bbbbbbbbbbbb", "bb##bbbb##bb", "bb#!bbbb#!bb",
      "bb##bbbb##bb", "bbbbbb#bbbbb", ".bbbb##bbbb.", "..bbbbbbbb..", "..b+b+b+b...", "..bbbbbbbb..",
  };
  l.stamp(x, y, kSkull, Legend().set('!', Ink::fixed(eyes)));
}

void hourglass(Layer& l) {
  l.rect(5, 1, 14, 2, Ink::mat(wood));
  l.rect(5, 21, 14, 2, Ink::mat(wood));
  for (int y = 3; y < 21; ++y) {
    // The glass is 14 wide at y = 3, narrows to 2 at y = 12 and widens again. The multiplication
    // has to come first: 8 * 6 / 9 is 5, but 8 / 9 * 6 would be 0.
    const int half = 1 + std::abs(y - 12) * 6 / 9;
    l.rect(12 - half, y, 2 * half, 1, Ink::tone(spirit, 1));
  }
  for (int y = 15; y < 21; ++y) {
    // The same slope without the added 1, so a column of glass stays visible on either side of the
    // sand: at y = 20 the sand is 10 wide in a glass of 12.
    const int half = std::abs(y - 12) * 6 / 9;
    l.rect(12 - half, y, 2 * half, 1, Ink::mat(gold));
  }
  l.rect(11, 6, 2, 2, Ink::mat(gold));
  l.rect(11, 12, 1, 3, Ink::mat(gold));
}

namespace {

constexpr int S = kIconSize;

// A round-bellied glass flask, stoppered, holding a liquid.
void flask(Layer& l, Ramp liquid) {
  // The belly is painted as glass first and the liquid as a smaller, flatter ellipse a row lower,
  // so the glass remains as a rim that is thicker at the top. What is to be seen inside a flask
  // must be painted after this call.
  l.rect(10, 2, 4, 2, Ink::mat(wood));
  l.rect(10, 4, 4, 5, Ink::mat(spirit));
  l.ellipse(12, 15, 7, 7, Ink::mat(spirit));
  l.ellipse(12, 16, 6, 5, Ink::mat(liquid));
}

// ---- the pieces weapon icons are made of ----------------------------------------------------

// A staff leaning from the lower left, its head at the upper right.
void staff(Layer& l, Ramp orb, Rgba glow) {
  // The two gold prongs start at the upper end of the shaft and are partly covered by the orb, so
  // they seem to hold it. Emblems for the head go round (18, 5), over the orb.
  l.stroke(3, 21, 16, 8, 2, Ink::mat(wood));
  l.stroke(14, 10, 19, 3, 1, Ink::mat(gold));
  l.stroke(14, 10, 21, 7, 1, Ink::mat(gold));
  l.ellipse(18.5, 5.5, 4, 4, Ink::mat(orb));
  l.put(17, 4, Ink::fixed(glow));
  l.put(18, 4, Ink::fixed(kWhite));
}

// An unrolled scroll with room for an emblem in 7..16 x 6..17.
void scroll(Layer& l, Ramp paper = bone) {
  // The rollers overlap the sheet's top and bottom rows, so an emblem belongs between them and
  // must be painted after this call.
  l.rect(5, 4, 14, 16, Ink::mat(paper));
  l.stroke(4, 3, 19, 3, 3, Ink::mat(paper, 1));
  l.stroke(4, 20, 19, 20, 3, Ink::mat(paper, 1));
  l.rect(3, 3, 1, 1, Ink::mat(wood));
  l.rect(20, 3, 1, 1, Ink::mat(wood));
  l.rect(3, 20, 1, 1, Ink::mat(wood));
  l.rect(20, 20, 1, 1, Ink::mat(wood));
}

// A closed book seen from the front, cover of a ramp; emblem room 8..17 x 5..17.
void book(Layer& l, Ramp cover) {
  l.rect(4, 2, 15, 20, Ink::mat(cover));
  l.rect(18, 3, 2, 18, Ink::tone(bone, 1));  // the pages' edge
  l.rect(4, 2, 2, 20, Ink::mat(cover, 1));   // the spine
  l.rect(7, 4, 9, 1, Ink::mat(gold));
  l.rect(7, 19, 9, 1, Ink::mat(gold));
}

void crystal_ball(Layer& l, Ramp glass, Rgba core) {
  l.ellipse(12, 10, 8, 8, Ink::mat(glass));
  l.ellipse(12, 11, 4, 4, Ink::mat(glass, -1));
  l.put(11, 10, Ink::fixed(core));
  l.put(12, 11, Ink::fixed(core));
  l.put(9, 6, Ink::fixed(kWhite));
  l.put(8, 7, Ink::fixed(kWhite));
  l.rect(6, 18, 12, 2, Ink::mat(gold));
  l.rect(4, 20, 16, 2, Ink::mat(wood));
}

// A ring of something round a dark centre (fire, ice, water, stones).
void element_ring(Layer& l, Ramp ramp, std::uint32_t seed) {
  ring(l, 12, 12, 10, 6, Ink::mat(ramp));
  // Adds a pixel above some of the ring's upper edges to make them ragged, including the bottom
  // edge of the hole. Rows are scanned downwards and the new pixel lands in the row already
  // passed, so it can't grow another one on top. The seed decides which places sprinkle picks.
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x)
      if (l.filled(x, y) && !l.filled(x, y - 1) && sprinkle(x, y, seed, 150)) l.put(x, y - 1, Ink::mat(ramp, -1));
}

void rune_stone(Layer& l, Ramp stone_ramp, Rgba glyph) {
  l.ellipse(12, 12, 8, 10, Ink::mat(stone_ramp));
  l.rect(5, 19, 14, 3, Ink::mat(stone_ramp));
  const Ink g = Ink::fixed(glyph);
  l.line(12, 5, 12, 18, g);
  l.line(12, 8, 16, 5, g);
  l.line(12, 11, 8, 7, g);
  l.line(12, 13, 16, 16, g);
}

// A tongue of fire standing on `base`: round below, tapering to a flickering tip 2.8 r above.
void flame(Layer& l, double cx, double base, double r, Ramp outer = ember) {
  // Fills one tongue row by row. From mid down the outline is the lower half of a circle; above it
  // the width falls in a straight line to zero at the tip. Both formulas give the full radius at
  // mid, so they join. For base = 22 and radius = 6, mid is 16 and the tip 5.2. A base smaller
  // than 2.8 radii would put the tip above the layer.
  auto tongue = [&](double radius, const Ink& ink, double lean) {
    const double mid = base - radius, tip = base - radius * 2.8;
    for (int y = static_cast<int>(tip); y < static_cast<int>(base) + 1; ++y) {
      const double yc = y + 0.5;
      double half = 0;
      if (yc >= mid) {
        const double d = (yc - mid) / radius;
        // The loop includes the row that holds base, whose centre can lie past the circle: at y =
        // 22 in that example d is 6.5 / 6, and the square root would get a negative number.
        half = d < 1 ? radius * std::sqrt(1 - d * d) : 0;
      } else {
        half = radius * (yc - tip) / (mid - tip);
      }
      // Leans the tongue: no shift at mid, to the right above it and slightly left below. With a
      // lean of 0.6 the tip moves by 1.8 * 0.6, about one pixel.
      const double shift = lean * (mid - yc) / radius;
      // The cast bounds are rough and can take in a pixel at either end that lies mostly outside,
      // so the pixel's centre is tested before painting.
      for (int x = static_cast<int>(cx - half + shift); x <= static_cast<int>(cx + half + shift); ++x)
        if (x + 0.5 >= cx - half + shift && x + 0.5 <= cx + half + shift) l.put(x, y, ink);
    }
  };
  // Both tongues stand on the same base; the inner one is painted second and reaches 1.54 r, a
  // little over half the height of the outer.
  tongue(r, Ink::mat(outer), 0.6);
  tongue(r * 0.55, Ink::mat(gold, -1), 0.3);
}


void bolt(Layer& l, int x, int y, const Ink& ink) {
  constexpr const char* kBolt[] = {"..###", ".###.", "####.", ".####", "..##.", ".##..", "##...", "#...."};
  l.stamp(x, y, kBolt, Legend().set('#', ink));
}

// Eight arms in a square of 2r + 1 pixels. The diagonals stop one pixel short, so that the points
// of the upright cross stand out; with r = 2 they reach a single step from the centre.
void snowflake(Layer& l, int cx, int cy, int r, const Ink& ink) {
  l.line(cx - r, cy, cx + r, cy, ink);
  l.line(cx, cy - r, cx, cy + r, ink);
  l.line(cx - r + 1, cy - r + 1, cx + r - 1, cy + r - 1, ink);
  l.line(cx - r + 1, cy + r - 1, cx + r - 1, cy - r + 1, ink);
}

void digit(Layer& l, int x, int y, int d, const Ink& ink) {
  // Each number is a 3 x 5 bitmap read row by row from bit 14 down; the digit 1 is 010 110 010 010
  // 111. Row 0, column 1 tests bit 13, which is set. The table starts at 1, so d must be 1, 2 or
  // 3. A set bit becomes a 2 x 2 block, which makes the digit 6 x 10.
  constexpr int kDigits[] = {0b010110010010111, 0b110001010100111, 0b110001010001110};
  const int bits = kDigits[d - 1];
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      if (bits >> (14 - row * 3 - col) & 1) l.rect(x + col * 2, y + row * 2, 2, 2, ink);
}

// Small glints of a fixed colour round the icon (for light, magic, fireworks).
void sparks(Layer& l, Rgba c, std::uint32_t seed, int n) {
  for (int k = 0; k < n; ++k) {
    // The position comes from k and the seed alone, so an icon looks the same on each run, and two
    // calls with one seed would put their glints in the same places. Coordinates are 2 to 21,
    // which leaves room for the arms of the crosses that even k get: 1 to 22 fits a layer of 24.
    const std::uint32_t h = hash(k, 0, seed);
    const int x = 2 + static_cast<int>(h % 20u), y = 2 + static_cast<int>((h >> 8) % 20u);
    l.put(x, y, Ink::fixed(c));
    if (k % 2 == 0) {
      l.put(x + 1, y, Ink::fixed(c));
      l.put(x - 1, y, Ink::fixed(c));
      l.put(x, y + 1, Ink::fixed(c));
      l.put(x, y - 1, Ink::fixed(c));
    }
  }
}

// Each stretch of the body starts where the last one ended, at (7, 14) and (12, 17), which keeps
// it in one piece. The darker marks go on last and alternate between rows 15 and 16 as x is odd or
// even.
void worm(Layer& l, Ramp body, Rgba eye) {
  l.stroke(3, 18, 7, 14, 4, Ink::mat(body));
  l.stroke(7, 14, 12, 17, 4, Ink::mat(body));
  l.stroke(12, 17, 17, 11, 4, Ink::mat(body));
  l.ellipse(18.5, 8.5, 3.5, 3.5, Ink::mat(body));
  l.put(19, 7, Ink::fixed(eye));
  for (int x = 5; x < 17; x += 3) l.put(x, 16 - (x % 2), Ink::mat(body, 1));
}

void dragon_head(Layer& l, Ramp scales, Ramp mane, Rgba eye) {
  // Painted from the back forward: neck, skull, snout and jaw, then the horns and the ruff in the
  // mane's ramp, and the eye after the scales that would cover it. Callers add their sparks on
  // top.
  l.stroke(2, 21, 8, 14, 5, Ink::mat(scales));  // the neck
  l.ellipse(12, 10, 6, 5, Ink::mat(scales));
  l.rect(14, 9, 8, 5, Ink::mat(scales));        // the snout
  l.rect(15, 13, 6, 2, Ink::mat(scales, 1));    // the jaw
  l.stroke(8, 6, 3, 2, 2, Ink::mat(mane));      // horns
  l.stroke(11, 5, 9, 1, 2, Ink::mat(mane));
  l.rect(5, 11, 3, 3, Ink::mat(mane));
  l.put(13, 8, Ink::fixed(eye));
  l.put(14, 8, Ink::fixed(eye));
  l.line(20, 15, 22, 17, Ink::mat(mane));       // whiskers
}

// ---- the 112 icons --------------------------------------------------------------------------

Light icon_light(int n) {
  // Goes by the same numbers as the cases of paint_icon, so an icon that is moved to another
  // number has to be moved here too.
  switch (n) {
    case 20: case 22: case 23: case 24: case 25: case 26: case 39: case 53: case 67: case 68: case 73: return Light{2};
    default: return Light{1};
  }
}

// Expects an empty layer and paints an icon from back to front: later calls cover earlier ones,
// and Ink::none() erases whatever is there, which is how rings become arcs and discs get notches.
// Wipes therefore come before the parts they would hit. A number without a case leaves the layer
// as it was.
void paint_icon(Layer& l, int n) {
  switch (n) {
    case 0:  // Phantom sword: a ghostly blade
      l.stroke(5, 19, 18, 6, 3, Ink::mat(spirit));
      l.stroke(19, 5, 21, 3, 1, Ink::mat(spirit, -1));
      l.stroke(4, 14, 10, 20, 2, Ink::mat(frost));
      l.stroke(2, 22, 6, 18, 2, Ink::mat(frost, 1));
      l.line(7, 17, 17, 7, Ink::fixed(kEyeCyan));
      break;
    case 1:  // Battle ax: a double-bitted head on a haft
      l.stroke(5, 22, 15, 6, 2, Ink::mat(wood));
      l.ellipse(11, 7, 5, 6, Ink::mat(steel));
      l.ellipse(20, 12, 5, 6, Ink::mat(steel));
      l.stroke(12, 7, 19, 12, 3, Ink::mat(steel, 1));
      // These two erase bites out of the outer sides of the discs, so the discs have to be on the
      // layer already.
      l.ellipse(8, 5, 2, 2, Ink::none());
      l.ellipse(23, 15, 2, 2, Ink::none());
      break;
    case 2: staff(l, frost, kEyeCyan); snowflake(l, 18, 5, 2, Ink::fixed(kWhite)); break;  // Ice staff
    case 3: staff(l, ember, kEyeYellow); flame(l, 18.5, 6, 2, ember); break;               // Fire staff
    case 4:  // Morning scythe: a long curved blade on a snath
      ring(l, 13, 13, 11, 8, Ink::mat(steel));
      // Keeps the upper right of the ring, rows up to 9 and columns from 5, as the blade. The
      // snath runs down to row 22 through the wiped area, so it is painted afterwards.
      for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
          if (y > 9 || x < 5) l.put(x, y, Ink::none());
      l.stroke(5, 22, 16, 3, 2, Ink::mat(wood));
      l.stroke(8, 17, 11, 18, 1, Ink::mat(wood, 1));
      l.put(23, 9, Ink::mat(steel, -1));
      break;
    case 5: scroll(l); bolt(l, 8, 7, Ink::mat(gold)); l.stroke(7, 6, 16, 6, 2, Ink::mat(steel, 1)); break;  // Thunderstorm manuscript
    case 6:  // Cthulhu manuscript
      scroll(l);
      l.stroke(8, 17, 10, 10, 2, Ink::mat(rot));
      l.stroke(10, 10, 14, 8, 2, Ink::mat(rot));
      l.stroke(14, 8, 16, 12, 1, Ink::mat(rot));
      l.stroke(12, 17, 13, 12, 1, Ink::mat(rot, 1));
      l.put(11, 9, Ink::fixed(kEyeGreen));
      break;
    case 7:  // Scandinavian hammer
      l.stroke(6, 22, 13, 11, 3, Ink::mat(wood));
      l.rect(7, 3, 14, 8, Ink::mat(steel));
      l.rect(7, 6, 14, 2, Ink::mat(steel, 1));
      l.line(9, 4, 11, 6, Ink::mat(gold));
      l.line(16, 4, 18, 6, Ink::mat(gold));
      l.rect(4, 21, 3, 2, Ink::mat(gold));
      break;
    case 8:  // The Chakram: a bladed throwing ring
      ring(l, 12, 12, 10, 5, Ink::mat(steel));
      ring(l, 12, 12, 8, 6.5, Ink::mat(gold));
      for (int k = 0; k < 8; ++k) {
        constexpr int kTips[8][2] = {{12, 0}, {21, 3}, {23, 12}, {20, 21}, {11, 23}, {2, 20}, {0, 11}, {3, 2}};
        l.put(kTips[k][0], kTips[k][1], Ink::mat(steel, -1));
      }
      break;
    case 9:  // Morgenshtern: a spiked ball on a chain
      l.stroke(2, 22, 6, 18, 3, Ink::mat(wood));
      // Taking every second pixel on the diagonal and switching the shade each time makes the
      // links. The ball is painted next and covers the fourth one, at (13, 10).
      for (int k = 0; k < 4; ++k) l.put(7 + k * 2, 16 - k * 2, Ink::mat(steel, k % 2));
      l.ellipse(16, 8, 5, 5, Ink::mat(steel));
      for (int k = 0; k < 8; ++k) {
        constexpr int kSpikes[8][2] = {{16, 1}, {22, 8}, {16, 14}, {10, 8}, {20, 3}, {20, 13}, {12, 13}, {12, 3}};
        l.put(kSpikes[k][0], kSpikes[k][1], Ink::mat(steel, -1));
      }
      break;
    case 10:  // Hunting bow
      // The ring is taller than the layer, and ring() visits just the layer's own pixels, so its
      // top and bottom are cut off. Clearing columns 0 to 7 leaves the bow's curve; the arrow
      // crosses those columns and must come later.
      ring(l, 6, 12, 14, 12, Ink::mat(wood));
      for (int y = 0; y < S; ++y)
        for (int x = 0; x < 8; ++x) l.put(x, y, Ink::none());
      l.line(9, 1, 9, 22, Ink::tone(bone, 0));
      l.stroke(4, 12, 21, 12, 1, Ink::mat(wood, 1));
      l.stamp(19, 10, std::array<const char*, 5>{"s..", "ss.", "sss", "ss.", "s.."});
      l.stamp(2, 10, std::array<const char*, 5>{"r.", ".r", "rr", ".r", "r."});
      break;
    case 11:  // Vial of poison
      flask(l, toxic);
      l.put(10, 14, Ink::fixed(kEyeGreen));
      skull(l, 6, 11, kEyeGreen);
      // The skull stamp covers rows 11 to 22 while the liquid ends at row 20, so bone pixels below
      // that are turned into the liquid's colour.
      for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
          if (l.at(x, y).kind == Ink::Material && l.at(x, y).ramp == bone && y > 20) l.put(x, y, Ink::mat(toxic));
      break;
    case 12: scroll(l); flame(l, 12, 17, 3.5, ember); break;                      // Flame manuscript
    case 13: scroll(l); snowflake(l, 12, 12, 5, Ink::mat(frost, 1)); break;       // Ice manuscript
    case 14:  // Asabikeshiinh: a dreamcatcher
      ring(l, 12, 9, 8, 6.5, Ink::mat(wood));
      l.line(6, 9, 18, 9, Ink::tone(bone, 1));
      l.line(12, 3, 12, 15, Ink::tone(bone, 1));
      l.line(8, 5, 16, 13, Ink::tone(bone, 1));
      l.line(16, 5, 8, 13, Ink::tone(bone, 1));
      // The bead goes on after the four threads, at the point where they cross.
      l.put(12, 9, Ink::mat(frost));
      for (int k = 0; k < 3; ++k) {
        const int x = 6 + k * 6;
        l.line(x, 16, x, 18, Ink::tone(bone, 1));
        l.stroke(x, 19, x, 22, 2, Ink::mat(k == 1 ? blood : frost));
      }
      break;
    case 15:  // Dark particles
      l.ellipse(9, 9, 5, 5, Ink::mat(arcane, 2));
      l.ellipse(17, 14, 4, 4, Ink::mat(arcane, 2));
      l.ellipse(8, 18, 3, 3, Ink::mat(cloak));
      l.ellipse(18, 5, 2, 2, Ink::mat(cloak));
      l.put(8, 8, Ink::fixed(kEyeViolet));
      l.put(16, 13, Ink::fixed(kEyeViolet));
      break;
    case 16: {  // Vampire fang: two curved teeth in a gum, blood at the long one's tip
      // A tooth from row top to row tip. The half width shrinks from 3.6 to 0.4, and the middle
      // moves with the square of t, so the root stays nearly straight and the bend gathers near
      // the tip. The long tooth ends at x = 8 + 2 = 10, which is where the blood is placed. tip
      // must be greater than top, or t divides by zero.
      auto fang = [&](double x0, int top, int tip, double bend) {
        for (int y = top; y <= tip; ++y) {
          const double t = static_cast<double>(y - top) / (tip - top);
          const double half = 3.2 * (1 - t) + 0.4, cx = x0 + bend * t * t;
          for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) l.put(x, y, Ink::mat(bone, -1));
        }
      };
      fang(8, 5, 19, 2);
      fang(17, 5, 13, -1);
      l.stroke(2, 4, 21, 4, 4, Ink::mat(mauve));
      l.rect(9, 20, 2, 2, Ink::mat(blood));
      l.put(10, 22, Ink::mat(blood));
      break;
    }
    case 17:  // Zombie hand reaching out of the ground
      l.rect(7, 9, 9, 9, Ink::mat(rot));
      // Fingers start at x = 7, 9, 12 and 14; the extra 1 from the third on opens a gap at column
      // 11. The middle two reach up to row 2, the outer two to row 4.
      for (int k = 0; k < 4; ++k) l.rect(7 + k * 2 + (k > 1 ? 1 : 0), 2 + (k == 1 || k == 2 ? 0 : 2), 2, 8, Ink::mat(rot));
      l.stroke(16, 12, 19, 8, 2, Ink::mat(rot));
      l.rect(9, 17, 5, 4, Ink::mat(rot, 1));
      l.rect(3, 20, 18, 3, Ink::mat(wood));
      l.put(9, 11, Ink::mat(blood));
      break;
    case 18:  // Meteorite: a burning rock with its trail
      l.stroke(2, 2, 12, 12, 5, Ink::mat(ember));
      l.stroke(3, 3, 11, 11, 2, Ink::mat(gold, -1));
      l.ellipse(15, 15, 6, 6, Ink::mat(stone));
      l.ellipse(13, 17, 1.5, 1.5, Ink::mat(stone, 2));
      l.ellipse(17, 13, 1, 1, Ink::mat(stone, 2));
      break;
    case 19:  // Bones, crossed
      l.stroke(4, 4, 19, 19, 3, Ink::mat(bone));
      l.stroke(19, 4, 4, 19, 3, Ink::mat(bone));
      for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{3, 3}, {20, 3}, {3, 20}, {20, 20}}}) {
        l.ellipse(x - 0.5, y + 1.5, 2, 2, Ink::mat(bone));
        l.ellipse(x + 1.5, y - 0.5, 2, 2, Ink::mat(bone));
      }
      break;
    case 20:  // Scandinavian shield
      l.ellipse(12, 12, 10.5, 10.5, Ink::mat(wood));
      l.ellipse(12, 12, 9, 9, Ink::mat(blood));
      l.rect(3, 11, 18, 3, Ink::mat(bone));
      l.rect(11, 3, 3, 18, Ink::mat(bone));
      l.ellipse(12.5, 12.5, 3, 3, Ink::mat(steel));
      break;
    case 21:  // Holy water
      flask(l, frost);
      l.rect(11, 11, 2, 9, Ink::mat(gold));
      l.rect(8, 13, 8, 2, Ink::mat(gold));
      break;
    case 22: element_ring(l, ember, 221u); l.ellipse(12, 12, 3, 3, Ink::fixed(kEyeYellow)); break;  // Ring of fire
    case 23:  // Ring of ice
      element_ring(l, frost, 231u);
      snowflake(l, 12, 12, 3, Ink::fixed(kWhite));
      break;
    case 24: crystal_ball(l, ember, kEyeYellow); break;   // Hot crystal ball
    case 25: crystal_ball(l, frost, kWhite); break;       // Cold crystal ball
    case 26: crystal_ball(l, cloak, kEyeViolet); break;   // Dark crystal ball
    case 27:  // Thief's dagger
      l.stroke(9, 15, 19, 4, 2, Ink::mat(steel));
      l.line(10, 14, 19, 4, Ink::mat(steel, -1));
      l.stroke(5, 12, 11, 18, 2, Ink::mat(gold));
      l.stroke(3, 21, 8, 16, 2, Ink::mat(cloak));
      l.put(2, 22, Ink::mat(gold));
      break;
    case 28:  // Tiki mask
      l.rect(6, 2, 12, 20, Ink::mat(wood));
      l.rect(4, 6, 2, 8, Ink::mat(wood, 1));
      l.rect(18, 6, 2, 8, Ink::mat(wood, 1));
      l.rect(7, 6, 4, 3, Ink::fixed(kOutline));
      l.rect(13, 6, 4, 3, Ink::fixed(kOutline));
      l.put(8, 7, Ink::fixed(kEyeYellow));
      l.put(15, 7, Ink::fixed(kEyeYellow));
      l.rect(10, 10, 4, 4, Ink::mat(wood, -1));
      l.rect(7, 16, 10, 3, Ink::fixed(kOutline));
      for (int x = 8; x < 17; x += 2) l.put(x, 16, Ink::mat(bone));
      l.rect(6, 1, 12, 1, Ink::mat(moss));
      l.stroke(6, 1, 3, 0, 1, Ink::mat(moss));
      l.stroke(17, 1, 20, 0, 1, Ink::mat(moss));
      break;
    case 29: skull(l, 6, 5, kEyeGreen); l.rect(8, 17, 8, 3, Ink::mat(bone, 1)); l.put(7, 3, Ink::mat(rot)); l.put(8, 3, Ink::mat(rot)); break;  // Undead skull
    case 30:  // Sai: a three-pronged dagger
      l.rect(11, 2, 2, 15, Ink::mat(steel));
      l.stroke(6, 12, 11, 14, 1, Ink::mat(steel));
      l.stroke(17, 12, 12, 14, 1, Ink::mat(steel));
      l.line(6, 12, 6, 8, Ink::mat(steel));
      l.line(17, 12, 17, 8, Ink::mat(steel));
      l.rect(10, 15, 4, 6, Ink::mat(blood));
      for (int y = 15; y < 21; y += 2) l.rect(10, y, 4, 1, Ink::mat(blood, 1));
      l.rect(10, 21, 4, 2, Ink::mat(gold));
      break;
    case 31:  // Triangular prism splitting light
      for (int y = 4; y < 20; ++y) {
        // Widens every two rows, from half = 0 at y = 4 to 7 at y = 19. The width 2 * half + 1 is
        // odd, so the top is a single pixel at x = 10 and the last rows are 15 wide.
        const int half = (y - 4) / 2;
        l.rect(10 - half, y, 2 * half + 1, 1, Ink::mat(spirit));
      }
      l.line(0, 12, 6, 12, Ink::fixed(kWhite));
      {
        constexpr Rgba kBands[] = {kEyeRed, kEyeYellow, kEyeGreen, kEyeCyan, kEyeViolet};
        // The bands leave the glass one row apart and end two rows apart, the last at (23, 22), so
        // they spread.
        for (int k = 0; k < 5; ++k) l.line(15, 12 + k, 23, 14 + k * 2, Ink::fixed(kBands[k]));
      }
      break;
    case 32: worm(l, toxic, kOutline); l.ellipse(4, 18, 3, 3, Ink::fixed(kEyeGreen)); sparks(l, kEyeGreen, 321u, 3); break;  // Friendly glowworm
    case 33:  // Candy canes
      ring(l, 9, 8, 5, 2.5, Ink::mat(bone, -1));
      // Drops the lower right quarter of the ring, so that the straight shaft can take its place.
      for (int y = 0; y < 8; ++y)
        for (int x = 9; x < S; ++x) l.put(x, y + 8, Ink::none());
      l.rect(12, 8, 3, 14, Ink::mat(bone, -1));
      // Recolours what is painted so far, two diagonals in four: (12, 8) sums to 20 and turns red,
      // (14, 8) sums to 22 and stays white. The second cane is painted after this and keeps its
      // plain green.
      for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
          if (l.filled(x, y) && (x + y) % 4 < 2) l.put(x, y, Ink::mat(blood));
      l.stroke(16, 6, 19, 21, 2, Ink::mat(moss));
      break;
    case 34: worm(l, cloak, kEyeRed); break;  // Shadow worm
    case 35:  // Cross
      l.rect(10, 2, 4, 20, Ink::mat(gold));
      l.rect(5, 7, 14, 4, Ink::mat(gold));
      l.put(11, 8, Ink::mat(blood));
      l.put(12, 8, Ink::mat(blood));
      break;
    case 36:  // Hurricane manuscript
      scroll(l);
      ring(l, 12, 12, 5, 3.5, Ink::mat(steel, 1));
      ring(l, 13, 11, 3, 1.5, Ink::mat(frost, 1));
      l.stroke(12, 17, 16, 17, 1, Ink::mat(steel, 1));
      break;
    case 37: sparks(l, kWhite, 371u, 9); sparks(l, kEyeYellow, 372u, 5); l.ellipse(12, 12, 3, 3, Ink::mat(gold, -1)); break;  // Particles of light
    case 38: staff(l, steel, kEyeYellow); bolt(l, 15, 0, Ink::fixed(kEyeYellow)); break;  // Thunderstorm staff
    case 39:  // Black hole
      l.ellipse(12, 12, 11, 5, Ink::mat(arcane));
      l.ellipse(12, 12, 8, 3.5, Ink::mat(ember));
      l.ellipse(12, 12, 6, 6, Ink::fixed(kBlack));
      // The bright line crosses the dark disc, and the smaller black disc after it covers the
      // line's middle, so light is left at the sides.
      l.rect(4, 12, 16, 1, Ink::mat(gold, -1));
      l.ellipse(12, 12, 5, 5, Ink::fixed(kBlack));
      break;
    case 40: dragon_head(l, moss, gold, kEyeRed); break;  // Tatsu
    case 41:  // Christmas cookies: a gingerbread man
      l.ellipse(12, 5, 4, 4, Ink::mat(wood));
      l.rect(8, 9, 8, 8, Ink::mat(wood));
      l.stroke(8, 10, 3, 13, 3, Ink::mat(wood));
      l.stroke(16, 10, 21, 13, 3, Ink::mat(wood));
      l.stroke(9, 16, 6, 21, 3, Ink::mat(wood));
      l.stroke(15, 16, 18, 21, 3, Ink::mat(wood));
      l.put(10, 4, Ink::fixed(kOutline));
      l.put(13, 4, Ink::fixed(kOutline));
      l.put(12, 11, Ink::mat(blood));
      l.put(12, 14, Ink::mat(moss));
      l.line(10, 6, 13, 6, Ink::tone(bone, 0));
      break;
    case 42:  // Guide to the worlds: a book with a globe
      book(l, night);
      l.ellipse(12, 11, 4.5, 4.5, Ink::mat(frost));
      l.rect(10, 9, 3, 2, Ink::mat(moss));
      l.rect(12, 12, 3, 2, Ink::mat(moss));
      break;
    case 43:  // Sunstrike scroll
      scroll(l);
      l.ellipse(12, 11, 3.5, 3.5, Ink::mat(gold));
      for (int k = 0; k < 8; ++k) {
        constexpr int kRays[8][2] = {{12, 5}, {12, 17}, {6, 11}, {18, 11}, {8, 7}, {16, 7}, {8, 15}, {16, 15}};
        l.put(kRays[k][0], kRays[k][1], Ink::mat(ember));
      }
      break;
    case 44:  // Shuriken
      l.stamp(1, 1, std::array<const char*, 22>{
          "..........s...........", ".........sss..........", ".........sss..........", "........sssss.........",
          "........sssss.........", ".......ssssss.........", ".......sssssss........", "s.....sssssssss.......",
          ".ssssssssssssssss.....", "..ssssssssssssssssssss", "....sssss@@sssssssss..", "..sssssss@@sssssss....",
          "ssssssssssssssssss....", ".....ssssssssssssss...", ".......sssssss......s.", "........ssssss........",
          ".........sssss........", ".........sssss........", "..........sss.........", "..........sss.........",
          "...........s..........", "......................"});
      break;
    case 45:  // Fireworks
      l.stroke(4, 20, 10, 14, 3, Ink::mat(blood));
      l.stroke(4, 20, 1, 23, 1, Ink::mat(wood));
      l.stamp(9, 11, std::array<const char*, 3>{"yy.", "yyy", ".yy"});
      // Three seeds, one per colour; with a shared one the later colours would cover the earlier
      // glints. The seeds are the icon's number followed by a counter.
      sparks(l, kEyeYellow, 451u, 4);
      sparks(l, kEyeRed, 452u, 3);
      sparks(l, kEyeCyan, 453u, 3);
      break;
    case 46:  // Snowman head
      l.ellipse(12, 14, 8, 8, Ink::mat(spirit));
      l.rect(6, 2, 12, 3, Ink::fixed(kBlack));
      l.rect(8, 0, 8, 3, Ink::fixed(kBlack));
      l.rect(6, 4, 12, 1, Ink::mat(blood));
      l.put(9, 11, Ink::fixed(kOutline));
      l.put(14, 11, Ink::fixed(kOutline));
      l.stroke(12, 14, 17, 15, 1, Ink::mat(ember));
      // The end pixels, x = 8 and 14, are a row above the two between them, which curves the mouth
      // into a smile.
      for (int x = 8; x < 16; x += 2) l.put(x, 18 + (x == 8 || x == 14 ? -1 : 0), Ink::fixed(kOutline));
      break;
    case 47:  // Sakura petals
      for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{7, 7}, {16, 5}, {14, 15}, {5, 17}}}) {
        l.ellipse(x + 0.5, y + 0.5, 3, 2, Ink::mat(mauve, -1));
        // Erases a notch in the petal just painted, so it has to follow the ellipse.
        l.put(x + 2, y, Ink::none());
        l.put(x, y, Ink::mat(mauve));
      }
      break;
    case 48: rune_stone(l, stone, kEyeCyan); break;        // Scandinavian runes
    case 49:  // Demonic runes
      l.ellipse(12, 12, 8, 10, Ink::mat(cloak));
      l.rect(5, 19, 14, 3, Ink::mat(cloak));
      l.stamp(7, 5, std::array<const char*, 11>{"*...*.", ".*.*..", "..*...", ".*.*..", "*...*.", "......", "**.**.", "*.*.*.",
                                                  "*...*.", ".*.*..", "..*..."});
      l.put(17, 8, Ink::fixed(kEyeRed));
      break;
    case 50:  // Trident of Poseidon
      l.rect(11, 8, 2, 15, Ink::mat(gold));
      l.rect(5, 8, 14, 2, Ink::mat(gold));
      for (int x : {5, 11, 17}) {
        // x is the left column of a prong 2 wide, so the barbs at x - 1 and x + 2 touch it on both
        // sides.
        l.rect(x, 2, 2, 6, Ink::mat(gold));
        l.put(x - 1, 3, Ink::mat(gold));
        l.put(x + 2, 3, Ink::mat(gold));
      }
      l.put(11, 1, Ink::mat(gold, -1));
      break;
    case 51:  // Anchor
      ring(l, 12, 4, 3, 1.5, Ink::mat(steel));
      l.rect(11, 6, 2, 15, Ink::mat(steel));
      l.rect(6, 9, 12, 2, Ink::mat(steel));
      ring(l, 12, 13, 9, 7, Ink::mat(steel));
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < S; ++x)
          if (l.at(x, y).kind == Ink::Material && (x < 10 || x > 13) && y < 16 && y > 11) l.put(x, y, Ink::none());
      l.stamp(2, 15, std::array<const char*, 2>{"s.", "ss"});
      l.stamp(20, 15, std::array<const char*, 2>{".s", "ss"});
      break;
    case 52:  // Witch's broom
      l.stroke(20, 2, 9, 14, 2, Ink::mat(wood));
      // Bristles fan out from one point. k % 3 ends them at rows 22, 21 and 20 in turn for a
      // ragged edge, and k % 2 alternates the shade. The red binding is then laid across them near
      // the point they share.
      for (int k = 0; k < 6; ++k) l.stroke(10, 13, 2 + k, 22 - (k % 3), 2, Ink::mat(gold, k % 2));
      l.stroke(8, 12, 12, 16, 2, Ink::mat(blood));
      break;
    case 53:  // Scary pumpkin
      l.ellipse(12, 13, 10, 8.5, Ink::mat(ember));
      for (int x : {7, 12, 17}) l.rect(x, 6, 1, 14, Ink::mat(ember, 1));
      l.rect(11, 2, 3, 4, Ink::mat(moss));
      l.stamp(6, 9, std::array<const char*, 9>{"@.....@....", "@@...@@@...", "@@@.@@@@@..", "...........", "@@@@@@@@@@@",
                                                 ".@@.@@.@@@.", "..@@@@@@@..", "...........", "..........."},
              Legend().set('@', Ink::fixed(kEyeYellow)));
      break;
    case 54:  // Black cat, sitting
      l.stamp(2, 1, std::array<const char*, 22>{
          "..k...k.........", "..kk.kk.........", "..kkkkk.........", ".kkkkkkk........", ".k!kk!kk........",
          ".kkkkkkk........", "..kkmkk.........", "..kkkkk.........", ".kkkkkkk........", ".kkkkkkkk.......",
          "kkkkkkkkkk......", "kkkkkkkkkk......", "kkkkkkkkkkk.....", "kkkkkkkkkkk.....", "kkkkkkkkkkkk....",
          "kkkkkkkkkkkk...k", "kkkkkkkkkkkk...k", ".kkkkkkkkkkk..kk", ".kkkkkkkkkkkkkk.", ".kk.kk.kkkkkkk..",
          ".kk.kk..........", "................"},
              Legend().set('k', Ink::tone(cloak, 3)).set('!', Ink::fixed(kEyeYellow)));
      // Moves the finished drawing, eyes included, three columns right: the 16-wide grid stamped
      // at x = 2 ends up at 5 to 20.
      l.shift(3, 0);
      break;
    case 55:  // Stick
      l.stroke(3, 21, 20, 3, 2, Ink::mat(wood));
      l.stroke(12, 12, 18, 13, 1, Ink::mat(wood));
      l.stamp(17, 11, std::array<const char*, 3>{".g.", "ggg", ".g."});
      break;
    case 56:  // Gravestone
      l.ellipse(12, 8, 7, 6, Ink::mat(stone));
      l.rect(5, 8, 14, 12, Ink::mat(stone));
      l.rect(11, 5, 2, 8, Ink::mat(stone, 2));
      l.rect(9, 7, 6, 2, Ink::mat(stone, 2));
      l.rect(2, 20, 20, 3, Ink::mat(moss));
      break;
    case 57:  // Uroboros: a snake swallowing its tail
      ring(l, 12, 12, 10, 6.5, Ink::mat(moss));
      // Turns one pixel in seven gold along a row; since 5 * y moves the pattern from row to row,
      // the spots form slanting lines instead of columns. The head is painted later and stays
      // plain.
      for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
          if (l.filled(x, y) && (x * 3 + y * 5) % 7 == 0) l.put(x, y, Ink::mat(gold));
      l.ellipse(17, 5, 3.5, 3, Ink::mat(moss));
      l.put(18, 4, Ink::fixed(kEyeRed));
      l.put(20, 6, Ink::fixed(kOutline));
      break;
    case 58:  // Shadow clone: the wanderer's black double
      l.ellipse(12, 6, 4, 4, Ink::fixed(kBlack));
      l.rect(7, 9, 10, 9, Ink::fixed(kBlack));
      l.rect(8, 18, 3, 4, Ink::fixed(kBlack));
      l.rect(13, 18, 3, 4, Ink::fixed(kBlack));
      l.put(13, 5, Ink::fixed(kEyeViolet));
      l.put(15, 5, Ink::fixed(kEyeViolet));
      l.rect(3, 10, 2, 9, Ink::mat(arcane, -1));
      l.rect(19, 10, 2, 9, Ink::mat(arcane, -1));
      break;
    case 59:  // Samsara wheel
      ring(l, 12, 12, 10, 8, Ink::mat(gold));
      l.ellipse(12, 12, 2.5, 2.5, Ink::mat(gold));
      l.line(12, 3, 12, 21, Ink::mat(gold, 1));
      l.line(3, 12, 21, 12, Ink::mat(gold, 1));
      l.line(6, 6, 18, 18, Ink::mat(gold, 1));
      l.line(18, 6, 6, 18, Ink::mat(gold, 1));
      for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{12, 0}, {12, 23}, {0, 12}, {23, 12}}}) l.put(x, y, Ink::mat(gold));
      break;
    case 60:  // Rat
      l.ellipse(11, 15, 7, 5, Ink::mat(fur));
      l.ellipse(18, 13, 4, 3, Ink::mat(fur));
      l.ellipse(16, 9.5, 2, 2, Ink::mat(mauve));
      l.put(19, 12, Ink::fixed(kEyeRed));
      l.put(22, 14, Ink::mat(mauve));
      l.stroke(4, 15, 1, 8, 1, Ink::mat(mauve));
      l.rect(8, 20, 2, 1, Ink::mat(mauve));
      l.rect(14, 20, 2, 1, Ink::mat(mauve));
      break;
    case 61:  // Aspen stake
      l.stroke(5, 19, 16, 8, 3, Ink::mat(bone, 1));
      l.stroke(16, 8, 21, 3, 1, Ink::mat(bone));
      l.line(7, 19, 14, 12, Ink::mat(wood));
      l.stroke(2, 22, 6, 18, 3, Ink::mat(wood));
      break;
    case 62:  // Flower from gravestone
      l.rect(4, 12, 11, 10, Ink::mat(stone));
      l.ellipse(9.5, 12, 5.5, 4, Ink::mat(stone));
      l.rect(9, 10, 1, 6, Ink::mat(stone, 2));
      l.stroke(17, 21, 17, 10, 1, Ink::mat(moss));
      l.put(18, 15, Ink::mat(moss));
      l.ellipse(17.5, 7.5, 3.5, 3.5, Ink::mat(blood));
      l.put(17, 7, Ink::fixed(kEyeYellow));
      l.rect(2, 21, 20, 2, Ink::mat(moss, 1));
      break;
    case 63:  // Light ray
      l.ellipse(5, 5, 4, 4, Ink::mat(gold));
      l.stroke(7, 7, 21, 21, 5, Ink::mat(gold, -1));
      l.stroke(8, 8, 21, 21, 2, Ink::fixed(kWhite));
      break;
    case 64:  // Sack of gold, tied at the neck, coins spilling out
      l.ellipse(11, 14, 8, 7.5, Ink::mat(wood, -1));
      l.rect(8, 4, 6, 4, Ink::mat(wood, -1));
      l.stroke(6, 2, 8, 4, 1, Ink::mat(wood, -1));
      l.stroke(16, 2, 14, 4, 1, Ink::mat(wood, -1));
      l.rect(7, 7, 8, 2, Ink::mat(blood));
      l.stamp(8, 11, std::array<const char*, 6>{".yyyy.", "yy....", ".yyy..", "...yy.", "yyyy..", "..y..."},
              Legend().set('y', Ink::mat(gold, 1)));
      // With an inner radius of 0 this clears a disc, one pixel larger in radius than the coin
      // painted next, so the coin stands apart from the sack.
      ring(l, 19, 19, 5, 0, Ink::none());
      coin(l, 19, 19, 4);
      break;
    case 65:  // Geyser ring: spouts of water round a ring
      ring(l, 12, 16, 10, 6, Ink::mat(stone));
      for (int x : {4, 12, 20}) l.stroke(x, 14, x, 2 + (x == 12 ? 0 : 4), 3, Ink::mat(frost));
      l.ellipse(12, 16, 5, 2, Ink::mat(frost));
      break;
    case 66:  // Volcano ring: a cone spewing lava
      for (int y = 9; y < 22; ++y) {
        // Half the cone's width goes from 3 at y = 9 to 11 at y = 21, so it is 6 to 22 pixels
        // wide. The flame below has its base at that same top row.
        const int half = 3 + (y - 9) * 8 / 12;
        l.rect(12 - half, y, 2 * half, 1, Ink::mat(stone, 1));
      }
      l.rect(9, 9, 6, 2, Ink::mat(ember));
      l.stroke(11, 10, 13, 17, 2, Ink::mat(ember));
      flame(l, 12, 9, 3, ember);
      sparks(l, kEyeYellow, 661u, 3);
      break;
    case 67: crystal_ball(l, spirit, kEyeYellow); sparks(l, kWhite, 671u, 4); break;  // Dazzling light crystal ball
    case 68:  // Strange red cube
      // Three shades make the three faces: r on top, R on the left, and the hash sign, rebound to
      // a bias of 2, on the right.
      l.stamp(3, 2, std::array<const char*, 20>{
          ".........rr.........", ".......rrrrrr.......", ".....rrrrrrrrrr.....", "...rrrrrrrrrrrrrr...", ".rrrrrrrrrrrrrrrrrr.",
          "RRrrrrrrrrrrrrrrrr##", "RRRRrrrrrrrrrrrr####", "RRRRRRrrrrrrrr######", "RRRRRRRRrrrr########", "RRRRRRRRR#r#########",
          "RRRRRRRRRR##########", "RRRRRRRRRR##########", "RRRRRRRRRR##########", "RRRRRRRRRR##########", "RRRRRRRRRR##########",
          "RRRRRRRRRR##########", ".RRRRRRRRR########..", "...RRRRRRR######....", ".....RRRRR####......", ".......RRR##........"},
              Legend().set('#', Ink::mat(blood, 2)));
      l.put(13, 12, Ink::fixed(kEyeYellow));
      break;
    case 69: case 70: case 71: {  // Diaries #1, #2, #3
      // One case for three icons: n - 69 gives the cover's index 0 to 2, n - 68 the digit 1 to 3
      // that digit() accepts. At 6 x 10 pixels the digit fills x 9 to 14 and y 7 to 16, inside the
      // book's emblem room.
      constexpr Ramp kCovers[] = {blood, moss, night};
      book(l, kCovers[n - 69]);
      digit(l, 9, 7, n - 68, Ink::mat(gold));
      break;
    }
    case 72:  // Demon summon scroll: a pentagram in red
      scroll(l);
      ring(l, 12, 12, 6, 5, Ink::mat(blood));
      // Five lines join five points near the ring, two of them meeting in each point, and none
      // runs between neighbouring points.
      l.line(12, 6, 8, 17, Ink::mat(blood));
      l.line(12, 6, 16, 17, Ink::mat(blood));
      l.line(7, 10, 17, 10, Ink::mat(blood));
      l.line(7, 10, 16, 17, Ink::mat(blood));
      l.line(17, 10, 8, 17, Ink::mat(blood));
      break;
    case 73:  // Solar sistem
      l.ellipse(12, 12, 4, 4, Ink::mat(gold));
      ring(l, 12, 12, 9.5, 8.8, Ink::tone(stone, 2));
      l.ellipse(4, 9, 2, 2, Ink::mat(frost));
      l.ellipse(19, 17, 2.5, 2.5, Ink::mat(ember));
      l.ellipse(17, 4, 1.5, 1.5, Ink::mat(moss));
      break;
    case 74:  // Faithful dog
      l.ellipse(12, 12, 7, 7, Ink::mat(wood, -1));
      l.ellipse(12, 16, 4, 3.5, Ink::mat(bone));
      l.stroke(5, 6, 3, 14, 3, Ink::mat(wood, 1));
      l.stroke(19, 6, 21, 14, 3, Ink::mat(wood, 1));
      l.put(9, 10, Ink::fixed(kOutline));
      l.put(15, 10, Ink::fixed(kOutline));
      l.rect(11, 14, 3, 2, Ink::fixed(kOutline));
      l.rect(11, 18, 3, 3, Ink::mat(mauve));
      l.rect(8, 20, 9, 2, Ink::mat(blood));
      break;
    case 75:  // Holy incineration: a pillar of white-gold fire under a halo
      flame(l, 12, 22, 6, gold);
      ring(l, 12, 4, 6, 4.5, Ink::fixed(kEyeYellow));
      l.rect(11, 11, 2, 9, Ink::fixed(kWhite));
      l.rect(9, 13, 6, 2, Ink::fixed(kWhite));
      break;
    case 76:  // Midas coin: a coin with a crown
      coin(l, 12, 12, 10);
      l.stamp(7, 8, std::array<const char*, 6>{"y.yy.y....", "y.yy.y....", "yyyyyy....", "yyyyyy....", "..........", "yyyyyy...."},
              Legend().set('y', Ink::mat(gold, 2)));
      l.shift(1, 0);
      break;
    case 77:  // Bottomless chest: open, a swirl of void inside
      l.rect(3, 11, 18, 10, Ink::mat(wood));
      l.rect(3, 5, 18, 5, Ink::mat(wood, -1));
      l.rect(4, 9, 16, 3, Ink::fixed(kBlack));
      ring(l, 12, 10, 4, 2, Ink::mat(arcane));
      l.rect(3, 14, 18, 1, Ink::mat(gold));
      l.rect(11, 13, 2, 3, Ink::mat(gold));
      break;
    case 78:  // Bristle shell: a shell bristling with spines
      l.ellipse(12, 14, 8, 6, Ink::mat(mauve));
      // The roots are 2 apart and the tips 3 apart, so the spines fan out; odd ones end at row 5
      // and even ones at row 2.
      for (int k = 0; k < 7; ++k) l.stroke(6 + k * 2, 10, 3 + k * 3, 2 + (k % 2) * 3, 1, Ink::mat(bone));
      for (int x = 6; x < 19; x += 3) l.line(x, 11, 12, 19, Ink::mat(mauve, 1));
      break;
    case 79:  // Card deck: a card face up over the deck's back
      l.rect(2, 1, 12, 17, Ink::mat(blood, 1));
      for (int y = 3; y < 16; y += 3)
        for (int x = 4; x < 12; x += 3) l.put(x + (y / 3) % 2, y, Ink::mat(gold));
      l.rect(8, 5, 15, 19, Ink::none());  // a gap, so the two cards part by an outline
      l.rect(9, 6, 13, 17, Ink::tone(bone, 0));
      heart(l, 15.5, 14, 4, Ink::mat(blood));
      l.put(10, 7, Ink::mat(blood));
      l.put(20, 21, Ink::mat(blood));
      break;
    case 80:  // Lock of thouthends keys
      ring(l, 12, 8, 6, 3.5, Ink::mat(steel));
      l.rect(5, 9, 14, 11, Ink::mat(gold));
      l.rect(11, 12, 2, 5, Ink::fixed(kOutline));
      l.stroke(16, 16, 22, 22, 1, Ink::mat(gold, -1));
      l.ellipse(16, 16, 2, 2, Ink::mat(gold, -1));
      l.stroke(8, 16, 2, 22, 1, Ink::mat(steel));
      l.ellipse(8, 16, 2, 2, Ink::mat(steel));
      break;
    case 81:  // Heart of The Danko: a heart held up, burning
      flame(l, 12, 12, 4, ember);
      heart(l, 12, 15, 7, Ink::mat(blood));
      l.put(9, 12, Ink::fixed(kWhite));
      break;
    case 82:  // Rain of gold: a cloud raining coins
      l.ellipse(7, 7, 5, 4, Ink::mat(steel));
      l.ellipse(13, 5, 6, 5, Ink::mat(steel));
      l.ellipse(18, 8, 4.5, 3.5, Ink::mat(steel));
      l.rect(4, 8, 17, 3, Ink::mat(steel));
      for (auto [x, y] : std::array<std::array<int, 2>, 3>{{{6, 16}, {13, 20}, {18, 15}}}) coin(l, x, y, 3);
      break;
    case 83:  // Stack of books
      l.rect(4, 17, 16, 5, Ink::mat(blood));
      l.rect(6, 12, 14, 5, Ink::mat(night, -1));
      l.rect(3, 7, 15, 5, Ink::mat(moss));
      l.rect(7, 2, 12, 5, Ink::mat(arcane));
      // One y for each book. The green book at row 9 ends at x = 17, before the others, so its
      // page mark starts at 15 instead of 17.
      for (int y : {4, 9, 14, 19}) l.rect(y == 9 ? 15 : 17, y, 2, 1, Ink::tone(bone, 0));
      break;
    case 84:  // Starfall: a falling star
      l.stroke(2, 2, 12, 12, 3, Ink::fixed(kEyeCyan));
      l.stamp(9, 9, std::array<const char*, 13>{
                        "......y......", ".....yyy.....", ".....yyy.....", "yyyyyyyyyyyyy", ".yyyyyyyyyyy.", "..yyyyyyyyy..",
                        "...yyyyyyy...", "...yyyyyyy...", "..yyyy.yyyy..", "..yyy...yyy..", ".yy.......yy.", ".............", "............."},
              Legend().set('y', Ink::mat(gold, -1)));
      break;
    case 85:  // Rainbow glaive
      {
        constexpr Ramp kBands[] = {blood, ember, gold, moss, frost, arcane};
        // The rings touch: k = 0 covers radii 10 to 11, k = 5 covers 5 to 6. The bounds of ring()
        // include both ends, so a pixel exactly on a shared radius takes the later colour.
        for (int k = 0; k < 6; ++k) ring(l, 12, 12, 11 - k, 10 - k, Ink::mat(kBands[k]));
        l.ellipse(12, 12, 4, 4, Ink::none());
      }
      break;
    case 86:  // Musical instrument: a lute
      l.ellipse(9, 15, 6.5, 6.5, Ink::mat(wood, -1));
      l.stroke(12, 12, 20, 3, 3, Ink::mat(wood));
      l.rect(19, 1, 3, 3, Ink::mat(wood, 1));
      l.ellipse(9, 15, 2, 2, Ink::fixed(kOutline));
      l.line(6, 19, 20, 3, Ink::tone(bone, 0));
      break;
    case 87:  // The Torch
      l.stroke(7, 22, 13, 12, 3, Ink::mat(wood));
      l.rect(12, 10, 4, 3, Ink::mat(steel));
      flame(l, 14.5, 10, 3.5, ember);
      break;
    case 88:  // Water bolt: a drop trailing spray
      l.ellipse(14, 14, 6, 6, Ink::mat(frost, 1));
      // Both ends of a stroke are the same point here, so it makes a dot. The dots shrink from 6
      // to 1 while moving up and left from (14, 8) to (9, 3), which draws the drop's tail.
      for (int k = 0; k < 6; ++k) l.stroke(14 - k, 8 - k, 14 - k, 8 - k, 6 - k, Ink::mat(frost, 1));
      l.put(12, 12, Ink::fixed(kWhite));
      l.put(5, 19, Ink::mat(frost));
      l.put(3, 15, Ink::mat(frost));
      break;
    case 89: dragon_head(l, arcane, spirit, kEyeCyan); sparks(l, kWhite, 891u, 3); break;  // Space wyvern
    case 90: dragon_head(l, gold, ember, kEyeRed); l.put(20, 2, Ink::fixed(kWhite)); l.put(21, 4, Ink::fixed(kEyeYellow)); break;  // Star Dragon
    case 91:  // Sakura: a blossoming branch
      l.stroke(2, 21, 20, 6, 2, Ink::mat(wood));
      // The four petals lie 2 away from the middle of the pixel (x, y), which gets the yellow
      // centre last.
      for (auto [x, y] : std::array<std::array<int, 2>, 3>{{{8, 12}, {16, 6}, {14, 15}}}) {
        l.ellipse(x + 0.5, y - 1.5, 2, 2, Ink::mat(mauve, -1));
        l.ellipse(x + 2.5, y + 0.5, 2, 2, Ink::mat(mauve, -1));
        l.ellipse(x - 1.5, y + 0.5, 2, 2, Ink::mat(mauve, -1));
        l.ellipse(x + 0.5, y + 2.5, 2, 2, Ink::mat(mauve, -1));
        l.put(x, y, Ink::fixed(kEyeYellow));
      }
      break;
    case 92:  // Krampus horn: a ridged horn curling to a sharp tip
      for (int k = 0; k <= 16; ++k) {
        // 17 overlapping discs follow the curve. The terms with t * (1 - t) are 0 at both ends, so
        // the horn runs from (4, 20) to (19, 3), and at t = 0.5 they pull it to (8.5, 10), up and
        // left of the straight line's (11.5, 11.5).
        const double t = k / 16.0;
        // Along a curve from the root (lower left) up and over to the tip (upper right).
        const double x = 4 + 15 * t + 3 * t * (1 - t) * -4, y = 20 - 17 * t + 6 * t * (1 - t) * -1;
        const double r = 3.6 * (1 - t) + 0.6;
        // Two discs dark, two light, in turn, which makes the ridges; later discs cover part of
        // the earlier ones.
        l.ellipse(x + 0.5, y + 0.5, r, r, Ink::mat(bone, k % 4 < 2 ? 1 : 0));
      }
      break;
    case 93:  // Artist's brush
      l.stroke(3, 21, 14, 10, 2, Ink::mat(wood, -1));
      l.stroke(14, 10, 16, 8, 3, Ink::mat(steel));
      l.stroke(16, 8, 20, 4, 3, Ink::mat(blood));
      l.put(21, 3, Ink::mat(blood));
      l.ellipse(19, 17, 3, 2, Ink::mat(frost));
      l.ellipse(14, 20, 2, 1.5, Ink::mat(gold));
      break;
    case 94:  // Old seine: a net with a goldfish
      for (int k = 0; k < 6; ++k) {
        l.line(2 + k * 4, 2, 2 + k * 4, 21, Ink::tone(bone, 2));
        l.line(2, 2 + k * 4, 22, 2 + k * 4, Ink::tone(bone, 2));
      }
      l.ellipse(12, 12, 5, 3.5, Ink::mat(ember));
      l.stamp(16, 9, std::array<const char*, 6>{"..e", ".ee", "eee", "eee", ".ee", "..e"});
      l.put(9, 11, Ink::fixed(kOutline));
      break;
    case 95:  // Sun glaive
      l.ellipse(12, 12, 6, 6, Ink::mat(gold));
      // The rays start from the centre, over the disc, and the brighter disc of radius 4 then
      // hides where they meet.
      for (int k = 0; k < 8; ++k) {
        constexpr int kTips[8][2] = {{12, 0}, {20, 4}, {23, 12}, {20, 20}, {12, 23}, {4, 20}, {0, 12}, {4, 4}};
        l.stroke(12, 12, kTips[k][0], kTips[k][1], 2, Ink::mat(ember));
      }
      l.ellipse(12, 12, 4, 4, Ink::mat(gold, -1));
      break;
    case 96:  // Observer: an eye with tentacles
      // Tentacles first: they start inside the head, at (12, 14), and the head painted next covers
      // that.
      for (int k = 0; k < 4; ++k) l.stroke(12, 14, 2 + k * 6, 23, 2, Ink::mat(mauve));
      l.ellipse(12, 10, 8, 8, Ink::mat(mauve));
      l.ellipse(12, 10, 5, 5, Ink::tone(bone, 0));
      l.ellipse(13, 10, 2.5, 2.5, Ink::fixed(kEyeRed));
      l.put(13, 10, Ink::fixed(kBlack));
      break;
    case 97:  // The Happiness: a four-leaf clover
      for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{8, 7}, {16, 7}, {8, 14}, {16, 14}}}) l.ellipse(x, y, 4, 4, Ink::mat(moss));
      l.stroke(12, 11, 17, 22, 2, Ink::mat(moss, 1));
      l.line(12, 5, 12, 16, Ink::mat(moss, 1));
      l.line(6, 10, 18, 10, Ink::mat(moss, 1));
      break;
    case 98:  // The Beer: a foaming mug
      l.rect(4, 6, 13, 16, Ink::mat(gold));
      ring(l, 18, 13, 5, 2.5, Ink::mat(wood));
      l.rect(4, 2, 13, 5, Ink::tone(bone, 0));
      l.ellipse(6, 3, 3, 2.5, Ink::tone(bone, 0));
      l.ellipse(14, 2.5, 3, 2.5, Ink::tone(bone, 0));
      for (int x = 6; x < 16; x += 3) l.rect(x, 9, 1, 11, Ink::mat(gold, -1));
      break;
    case 99:  // Brain in jar
      l.rect(5, 5, 14, 17, Ink::tone(spirit, 2));
      l.rect(5, 2, 14, 3, Ink::mat(steel));
      l.ellipse(12, 13, 5, 4.5, Ink::mat(mauve, -1));
      l.line(12, 9, 12, 17, Ink::mat(mauve, 1));
      l.line(8, 12, 10, 14, Ink::mat(mauve, 1));
      l.line(14, 11, 16, 13, Ink::mat(mauve, 1));
      l.rect(6, 19, 12, 2, Ink::tone(toxic, 2));
      l.put(7, 7, Ink::fixed(kWhite));
      break;
    case 100:  // Camera
      l.rect(2, 7, 20, 13, Ink::mat(stone, 2));
      l.rect(6, 4, 7, 3, Ink::mat(stone, 2));
      l.ellipse(12, 13.5, 5, 5, Ink::mat(steel));
      l.ellipse(12, 13.5, 3, 3, Ink::mat(night));
      l.put(11, 12, Ink::fixed(kWhite));
      l.rect(17, 9, 3, 2, Ink::fixed(kEyeYellow));
      break;
    case 101:  // Apofiz: the black serpent
      l.stroke(3, 21, 6, 14, 4, Ink::tone(cloak, 3));
      l.stroke(6, 14, 13, 17, 4, Ink::tone(cloak, 3));
      l.stroke(13, 17, 14, 9, 4, Ink::tone(cloak, 3));
      l.ellipse(16, 6, 5, 4, Ink::tone(cloak, 3));
      l.put(17, 5, Ink::fixed(kEyeRed));
      l.put(18, 5, Ink::fixed(kEyeRed));
      l.stroke(20, 8, 22, 10, 1, Ink::mat(blood));
      break;
    case 102:  // Electric Creature
      l.ellipse(11, 13, 7, 6, Ink::mat(gold));
      l.stroke(6, 8, 4, 2, 2, Ink::mat(gold));
      l.stroke(15, 8, 18, 2, 2, Ink::mat(gold));
      l.put(4, 2, Ink::fixed(kOutline));
      l.put(18, 2, Ink::fixed(kOutline));
      l.put(8, 12, Ink::fixed(kOutline));
      l.put(13, 12, Ink::fixed(kOutline));
      l.put(6, 15, Ink::mat(blood));
      l.put(15, 15, Ink::mat(blood));
      bolt(l, 17, 13, Ink::mat(gold, -1));
      break;
    case 103:  // Bad luck: a cracked mirror
      l.ellipse(12, 11, 7, 9.5, Ink::mat(wood));
      l.ellipse(12, 11, 5.5, 8, Ink::mat(spirit, 1));
      l.line(9, 4, 13, 10, Ink::fixed(kOutline));
      l.line(13, 10, 10, 17, Ink::fixed(kOutline));
      l.line(13, 10, 17, 13, Ink::fixed(kOutline));
      l.rect(10, 20, 4, 3, Ink::mat(wood));
      l.put(3, 21, Ink::fixed(kEyeRed));
      break;
    case 104: hourglass(l); break;  // Sand Clock
    case 105:  // Clock
      l.ellipse(12, 12, 10, 10, Ink::mat(gold));
      l.ellipse(12, 12, 8, 8, Ink::tone(bone, 0));
      l.line(12, 12, 12, 6, Ink::fixed(kOutline));
      l.line(12, 12, 16, 14, Ink::fixed(kOutline));
      for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{12, 5}, {19, 12}, {12, 19}, {5, 12}}}) l.put(x, y, Ink::mat(stone, 2));
      break;
    case 106:  // Ankh
      ring(l, 12, 7, 5.5, 3, Ink::mat(gold));
      l.rect(11, 11, 3, 11, Ink::mat(gold));
      l.rect(5, 12, 15, 3, Ink::mat(gold));
      break;
    case 107:  // Chaos: the star of eight arrows
      for (int k = 0; k < 8; ++k) {
        constexpr int kTips[8][2] = {{12, 1}, {20, 4}, {23, 12}, {20, 20}, {12, 23}, {4, 20}, {1, 12}, {4, 4}};
        l.stroke(12, 12, kTips[k][0], kTips[k][1], 1, Ink::mat(arcane));
        l.ellipse(kTips[k][0] + 0.5, kTips[k][1] + 0.5, 1.5, 1.5, Ink::mat(arcane, -1));
      }
      l.ellipse(12, 12, 4, 4, Ink::mat(arcane));
      l.put(12, 12, Ink::fixed(kEyeViolet));
      break;
    case 108:  // Reapers taunt: a hooded skull and its scythe
      l.stroke(19, 2, 19, 22, 1, Ink::mat(wood));
      l.stamp(11, 1, std::array<const char*, 4>{"ssssssss", "......ss", ".......s", "........"});
      l.ellipse(10, 10, 7, 8, Ink::mat(cloak));
      l.rect(3, 10, 14, 12, Ink::mat(cloak));
      l.ellipse(10, 10, 4, 4.5, Ink::tone(bone, 0));
      l.put(8, 9, Ink::fixed(kEyeRed));
      l.put(11, 9, Ink::fixed(kEyeRed));
      l.rect(8, 12, 4, 1, Ink::fixed(kOutline));
      break;
    case 109:  // Voodoo Doll with its pins
      l.ellipse(12, 6, 5, 5, Ink::mat(wood, -1));
      l.rect(8, 10, 8, 8, Ink::mat(wood, -1));
      l.stroke(8, 11, 3, 14, 2, Ink::mat(wood, -1));
      l.stroke(16, 11, 21, 14, 2, Ink::mat(wood, -1));
      l.rect(8, 18, 3, 4, Ink::mat(wood, -1));
      l.rect(13, 18, 3, 4, Ink::mat(wood, -1));
      l.stamp(9, 4, std::array<const char*, 3>{"@...@", ".@.@.", "@...@"});
      l.rect(9, 13, 6, 1, Ink::mat(blood));
      l.line(15, 8, 20, 3, Ink::mat(steel));
      l.put(20, 3, Ink::mat(blood));
      l.line(10, 15, 5, 19, Ink::mat(steel));
      l.put(5, 19, Ink::mat(gold));
      break;
    case 110:  // Earthquake ring: a ring of broken stones
      for (int k = 0; k < 8; ++k) {
        constexpr int kAt[8][2] = {{12, 3}, {18, 6}, {20, 12}, {18, 18}, {12, 21}, {6, 18}, {4, 12}, {6, 6}};
        // Stones alternate between two ramps, and k % 2 and k % 3 vary width and height
        // separately: the radii are 2.5 by 3 for k = 0 and 3.5 by 2 for k = 1. The comparison
        // counts as 1 or 0 in the sum.
        l.ellipse(kAt[k][0] + 0.5, kAt[k][1] + 0.5, 2.5 + (k % 2), 2 + (k % 3 == 0), Ink::mat(k % 2 ? stone : fur));
      }
      l.line(9, 9, 15, 15, Ink::fixed(kOutline));
      l.line(12, 12, 15, 9, Ink::fixed(kOutline));
      break;
    case 111:  // Bait bucket: a pail under its handle, worms wriggling over the rim
      ring(l, 12, 11, 9, 8, Ink::mat(steel, 1));
      // Clears the ring below row 10 and so turns it into the arched handle. The pail takes up the
      // same area and is painted after.
      for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
          if (y > 10 && l.at(x, y).kind == Ink::Material) l.put(x, y, Ink::none());
      for (int y = 10; y < 22; ++y) {
        // Steps in by one pixel per four rows: 8 at y = 10 to 13, 7 up to row 17, 6 up to row 21,
        // so the pail narrows from 16 to 12.
        const int half = 8 - (y - 10) / 4;
        l.rect(12 - half, y, 2 * half, 1, Ink::mat(steel));
      }
      l.rect(3, 10, 18, 2, Ink::mat(steel, -1));
      l.rect(5, 15, 14, 1, Ink::mat(steel, 1));
      // The worms come last, since they start on the rim at row 10 and would be covered by it.
      l.stroke(8, 10, 6, 5, 2, Ink::mat(mauve));
      l.stroke(6, 5, 8, 3, 2, Ink::mat(mauve));
      l.stroke(14, 10, 17, 6, 2, Ink::mat(mauve));
      break;
    default: break;
  }
}

// The card over a locked weapon: a dark panel with a keyhole, smaller than the icon so that the
// weapon's shadow still shows round it.
Image lock_card() {
  // 16 wide by S high. The panel leaves one pixel free at each edge, and the corner studs sit at 2
  // and 13 across, 2 and S - 3 down, so they follow S in height but are fixed in width.
  Layer l(16, S);
  l.rect(1, 1, 14, S - 2, Ink::mat(cloak));
  l.rect(3, 3, 10, S - 6, Ink::mat(cloak, 1));
  l.ellipse(8, 10, 2.5, 2.5, Ink::fixed(kBlack));
  l.rect(7, 11, 2, 5, Ink::fixed(kBlack));
  for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{2, 2}, {13, 2}, {2, S - 3}, {13, S - 3}}}) l.put(x, y, Ink::mat(gold));
  return render(l, Light{1});
}

}  // namespace

// Starts from an empty layer, as paint_icon needs; a number paint_icon has no case for gives an
// icon with nothing painted.
Image weapon_icon(int n) {
  Layer l(S, S);
  paint_icon(l, n);
  return render(l, icon_light(n));
}

// Copies the alpha of each pixel and sets the colour to black, so the shadow has exactly the
// icon's shape and partly transparent pixels stay so. It relies on the new image having as many
// pixels as the given one.
Image silhouette(const Image& icon) {
  Image s(icon.w, icon.h);
  for (std::size_t i = 0; i < icon.px.size(); ++i) s.px[i] = rgb(0, 0, 0, icon.px[i].a);
  return s;
}

void paint_icons(SpriteSet& out) {
  std::vector<Image> icons, shadows;
  // Icon and shadow are added in the same turn, so frame n of one sprite matches frame n of the
  // other. The shadow is taken from the rendered icon.
  for (int n = 0; n < kWeaponIcons; ++n) {
    icons.push_back(weapon_icon(n));
    shadows.push_back(silhouette(icons.back()));
  }
  // The three sprites share this top-left origin, so shadow, icon and lock cover the same square
  // when drawn at one position.
  const Origin o{0, 0};
  out.put(spr::s_weapon_icon_0, make_sprite(std::move(icons), o));
  out.put(spr::s_weapon_hud_0, make_sprite(std::move(shadows), o));
  Image card = lock_card();
  Image framed(S, S);
  // Pads the narrow card to the icon's size, centred: for a card 16 wide x is (24 - 16) / 2 = 4.
  draw_over(framed, card, (S - card.w) / 2, (S - card.h) / 2);
  out.put(spr::s_weapon_lock_0, make_sprite({framed}, o));
}

}  // namespace art
