// The obstacles of the 14 maps: trees, rocks, ruins and furniture that block the hero, the
// crowds and the chests. Each stands on its base (the origin at the bottom middle) and blocks
// with its footprint only, the smooth box of what stands on the ground (a trunk's foot, a rock,
// a piece of furniture's legs), given with each look as {half width, depth}: the hero and the
// crowds slide along it and pass behind a crown. Several looks hold more than one
// frame (a wall shows a random one), so a forest is not one tree repeated. The grave of the
// Cursed forest (s_wall_0_1) is the hero's too and is painted with the hero.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/ground.h"
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// Looks per map, indexed by map number. The count is of sprite ids, not frames: map 13 has 1 look
// although that look holds 4 frames. Map 0 counts 3, because the grave s_wall_0_1 belongs to it
// even though paint_walls does not paint it. Adding or dropping a put_wall for a map means
// changing its number here too.
constexpr std::array<int, kMapCount> kLooks = {3, 3, 5, 4, 3, 4, 4, 3, 3, 5, 4, 2, 5, 1};
// The first look of each map, in the same map order as kLooks. A list shorter than kMapCount would
// still compile and leave the tail zero-filled, so a new map needs its entry in both tables.
constexpr std::array<plat::SpriteId, kMapCount> kFirst = {
    spr::s_wall_0_0, spr::s_wall_1_0, spr::s_wall_2_0,  spr::s_wall_3_0,  spr::s_wall_4_0,
    spr::s_wall_5_0, spr::s_wall_6_0, spr::s_wall_7_0,  spr::s_wall_8_0,  spr::s_wall_9_0,
    spr::s_wall_10_0, spr::s_wall_11_0, spr::s_wall_12_0, spr::s_wall_13_0};

// ---- shapes ---------------------------------------------------------------------------------

// A round mass with a ragged edge (leaves, rock, snow): an ellipse whose rim is nibbled.
void clump(Layer& l, double cx, double cy, double rx, double ry, const Ink& ink, std::uint32_t seed, int ragged = 60) {
  // The box is one texel wider than the ellipse on each side, so truncating the bounds to int
  // loses no rim cell; the distance test below decides what is really drawn.
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      // Measured from the middle of the texel and scaled by the radii, so d is 1 exactly on the
      // rim. Neither radius may be zero.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = dx * dx + dy * dy;
      // The nibble runs from 0 to ragged / 256. With the default 60 that is at most 0.234, so
      // cells with d up to 0.766 (the inner 87% of the radius) are filled whatever the hash says,
      // and only the ring outside them is ragged. Nothing is drawn past d = 1, so raggedness never
      // makes a clump bigger.
      const double nibble = static_cast<double>(hash(x, y, seed) & 255u) * ragged / (255.0 * 256.0);
      if (d <= 1.0 - nibble) l.put(x, y, ink);
    }
}

// Texture on every cell of a material: clusters a shade darker where the noise is low and a
// shade lighter where it is high.
void texture(Layer& l, Ramp r, int cell, std::uint32_t seed, int dark = 80, int light = 215) {
  // The noise depends on the position and not on neighbouring cells, so rewriting the layer during
  // the scan is harmless and a cell moves by one step at most per call.
  for (int y = 0; y < l.h(); ++y)
    for (int x = 0; x < l.w(); ++x) {
      const Ink& c = l.at(x, y);
      // Other ramps, non-material inks and locked cells keep their look. That lets a painter
      // texture one material after others are already on the layer.
      if (c.kind != Ink::Material || c.ramp != r || c.locked) continue;
      const int v = value_noise(x, y, cell, seed);
      // A higher bias is darker. The step is added to the bias the cell already has, so a part
      // drawn in shade stays darker than its surroundings: bias 1 becomes 2 in a dark cluster and
      // 0 in a light one.
      if (v < dark) l.put(x, y, Ink::mat(r, c.bias + 1));
      else if (v > light) l.put(x, y, Ink::mat(r, c.bias - 1));
    }
}

// A few single texels of an ink over the cells of a material (berries, lights, shells).
void dot_over(Layer& l, Ramp r, const Ink& ink, std::uint32_t seed, int per256) {
  // A cell takes a dot only if the cells above and below it are filled, which keeps dots off the
  // top and bottom rims of a shape and off parts one texel high. About per256 in 256 of the cells
  // left get one. Call it after texture, which would otherwise shade dots of the same ramp.
  for (int y = 0; y < l.h(); ++y)
    for (int x = 0; x < l.w(); ++x)
      if (l.at(x, y).kind == Ink::Material && l.at(x, y).ramp == r && l.filled(x, y - 1) && l.filled(x, y + 1) &&
          sprinkle(x, y, seed, per256))
        l.put(x, y, ink);
}

// A tree with a trunk and a round leafy crown of a few clumps.
void leafy_tree(Layer& l, Ramp leaves, Ramp bark, std::uint32_t seed) {
  // Wood is drawn first and the crown over it, so the leaves hide the upper ends of the trunk and
  // boughs. The crown is sized from the layer's width and the trunk from its height, so a layer
  // too low for its width would bury the trunk.
  const int w = l.w(), h = l.h();
  const int cx = w / 2;
  l.stroke(cx - 1, h - 2, cx - 1, h / 2, 4, Ink::mat(bark));
  l.stroke(cx - 1, h - 8, cx - 5, h / 2 - 1, 2, Ink::mat(bark));
  l.stroke(cx - 1, h - 10, cx + 4, h / 2 - 2, 2, Ink::mat(bark));
  l.rect(cx - 4, h - 2, 7, 1, Ink::mat(bark, 1));  // roots
  // The 1.5 texels held back from the half width are the side lobes' room to move. On a 28 wide
  // layer r is 12.5, and the left lobe at its widest (dl = 2) has its centre at 8.4 and a radius
  // of 8.1, so it still ends inside the layer.
  const double r = w / 2.0 - 1.5;
  // The crown's lobes sit a little differently on every tree.
  const double dl = static_cast<double>(hash(1, 0, seed) % 5u) - 2, dr = static_cast<double>(hash(2, 0, seed) % 5u) - 2;
  // The middle lobe is the same on each tree but for its ragged rim. The side lobes shift up or
  // down by up to 2 texels, the left one growing as it sinks and the right one shrinking.
  clump(l, w / 2.0, r * 0.9 + 1.0, r * 0.9, r * 0.8, Ink::mat(leaves), seed);
  clump(l, w / 2.0 - r * 0.45, r * 1.3 + 1.0 + dl, r * 0.6 + dl * 0.3, r * 0.55, Ink::mat(leaves), seed + 1);
  clump(l, w / 2.0 + r * 0.45, r * 1.25 + 1.0 + dr, r * 0.6 - dr * 0.3, r * 0.55, Ink::mat(leaves), seed + 2);
  texture(l, leaves, 3, seed + 3);
}

// A conifer: tiers of drooping boughs over a short trunk.
void pine(Layer& l, Ramp needles, Ramp bark, std::uint32_t seed, bool snow) {
  const int w = l.w(), h = l.h(), cx = w / 2;
  l.rect(cx - 1, h - 6, 3, 5, Ink::mat(bark));
  const int tiers = 4;
  const int top = 1, bottom = h - 5;
  for (int t = 0; t < tiers; ++t) {
    // A tier is two fifths of the crown high and starts one fifth below the last, so neighbours
    // overlap by half. On a layer 40 high the tiers cover rows 1 to 14, 7 to 21, 14 to 28 and 21
    // to 35, the last one reaching down over the trunk's top.
    const int y0 = top + (bottom - top) * t / (tiers + 1);
    const int y1 = top + (bottom - top) * (t + 2) / (tiers + 1);
    // The half width grows tier by tier until the lowest reaches w / 2. For w = 22 it is 4, 6, 8
    // and 11.
    const int half = 2 + (w / 2 - 2) * (t + 1) / tiers;
    for (int y = y0; y <= y1; ++y) {
      // Widens evenly from a single texel at y0 to half at y1. The max keeps a very low tree,
      // whose tier has no height, from dividing by zero.
      const int span = half * (y - y0) / std::max(1, y1 - y0);
      // The jag adds a texel on the left only: the start moves left and the width grows with it,
      // so the right edge stays at cx + span.
      const int jag = static_cast<int>(hash(y, t, seed) % 2);
      l.rect(cx - span - jag, y, 2 * span + 1 + jag, 1, Ink::mat(needles, t == 0 ? 0 : 0));
      // These tips stay in view although the next tier is painted over this one, because that tier
      // is still narrower here. On a 22 by 40 layer the first tier ends 4 texels out on row 14,
      // where the second reaches only 3 to the right.
      if (y == y1) {  // the drooping tips of a tier are in shade
        l.put(cx - span - jag, y, Ink::mat(needles, 1));
        l.put(cx + span, y, Ink::mat(needles, 1));
      }
    }
    // Snow lies across the middle row of the tier, with odd columns one row higher and about one
    // texel in four left out. It goes on before the next tier, so lower boughs stand in front of
    // it, and the texture at the end passes it by because it is not of the needles' ramp.
    if (snow) {
      const int sy = y0 + (y1 - y0) / 2;
      const int span = half * (sy - y0) / std::max(1, y1 - y0);
      for (int x = cx - span; x <= cx + span; ++x)
        if ((hash(x, t, seed) & 3u) != 0) l.put(x, sy - (x & 1), Ink::mat(spirit));
    }
  }
  texture(l, needles, 2, seed + 9, 70, 240);
}

// Bare, twisted branches.
void dead_tree(Layer& l, Ramp bark, std::uint32_t seed) {
  const int w = l.w(), h = l.h(), cx = w / 2;
  // Trunk, upper trunk and tip get thinner in turn (4, 3, 2) and share end points, so they read as
  // one twisted stem.
  l.stroke(cx, h - 2, cx - 1, h / 2, 4, Ink::mat(bark));
  l.stroke(cx - 1, h / 2, cx + 1, h / 3, 3, Ink::mat(bark));
  l.rect(cx - 4, h - 2, 9, 1, Ink::mat(bark, 1));
  const int n = 5;
  // Boughs alternate sides, starting on the left: three left and two right. One hash serves each
  // bough, with different bits for its root, length and rise, so the seed alone fixes the tree.
  for (int i = 0; i < n; ++i) {
    const std::uint32_t hh = hash(i, 0, seed);
    // Roots lie in the middle third of the height: rows 12 to 23 for h = 36. The remainder by h /
    // 3 needs a layer at least 3 high.
    const int y0 = h / 3 + static_cast<int>(hh % static_cast<std::uint32_t>(h / 3));
    const int side = i % 2 == 0 ? -1 : 1;
    const int len = w / 2 - 2 - static_cast<int>((hh >> 8) % 3);
    // The tip is a quarter of the height above the root plus 0 to 3 more. A root at row 12 with h
    // = 36 could reach row 0, so the tip is held at row 1 or below, as is the claw after it.
    const int x1 = cx + side * len, y1 = std::max(1, y0 - static_cast<int>(h / 4 + (hh >> 12) % 4));
    l.stroke(cx, y0, x1, y1, 2, Ink::mat(bark));
    l.line(x1, y1, x1 + side, y1 - 2 < 1 ? 1 : y1 - 2, Ink::mat(bark));  // a claw at the tip
    l.line(x1, y1, x1 + side * 2, y1 + 1, Ink::mat(bark));
  }
  l.stroke(cx, h / 3, cx + 2, 1, 2, Ink::mat(bark));
}

// A boulder, flattened at its foot.
void boulder(Layer& l, Ramp stone_ramp, std::uint32_t seed, bool moss_top = false) {
  const int w = l.w(), h = l.h();
  clump(l, w / 2.0, h / 2.0 + 0.5, w / 2.0 - 1.0, h / 2.0 - 1.0, Ink::mat(stone_ramp), seed, 50);
  // One full row near the bottom widens the round foot so the rock sits on the ground instead of
  // balancing on a point.
  l.rect(3, h - 3, w - 6, 1, Ink::mat(stone_ramp));
  texture(l, stone_ramp, 3, seed + 1, 70, 230);
  // A crack.
  int x = w / 2 + static_cast<int>(hash(1, 1, seed) % 5) - 2, y = 2;
  // The crack wanders down half the height, moving sideways by -1, 0 or 1 a row. Testing the cell
  // above keeps it off the top rim and outside the rock. It comes after texture so that its bias
  // of 2 stays even along its length.
  for (int i = 0; i < h / 2; ++i, ++y) {
    if (l.filled(x, y - 1)) l.put(x, y, Ink::mat(stone_ramp, 2));
    x += static_cast<int>(hash(i, 2, seed) % 3) - 1;
  }
  // A cell is mossy when the one two rows above is empty, which picks the top two cells of each
  // column, and about one in four of those is skipped. Moss cells still count as filled, so cells
  // already changed do not disturb the test for later ones.
  if (moss_top)
    for (int xx = 0; xx < w; ++xx)
      for (int yy = 0; yy < h / 2; ++yy)
        if (l.filled(xx, yy) && !l.filled(xx, yy - 2) && (hash(xx, yy, seed + 5) & 3u)) l.put(xx, yy, Ink::mat(moss));
}

// Cuts every frame to the box round the opaque texels of all of them: no margin beyond the outline.
void crop(std::vector<Image>& frames) {
  // The box starts inside out, so the first texel found sets all four sides. It is shared by all
  // frames: cutting each to its own box would give them different sizes and make the looks sit
  // differently on one origin. There must be at least one frame.
  int x0 = frames[0].w, y0 = frames[0].h, x1 = -1, y1 = -1;
  for (const Image& f : frames)
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x)
        if (f.at(x, y).a) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  // Nothing was drawn in any frame, so there is no box to cut to and the frames stay as they are.
  if (x1 < 0) return;
  for (Image& f : frames) {
    Image c(x1 - x0 + 1, y1 - y0 + 1);
    draw_over(c, f, -x0, -y0);
    f = std::move(c);
  }
}

// Takes the frames by value because it crops them and then gives them away. The crop must come
// before the origin: Origin::feet has to see the cut size, or the wall would stand above the
// ground by the empty rows under it. The origin is worked out in its own statement since the
// frames are moved from in the next one.
void put_wall(SpriteSet& out, plat::SpriteId id, Footprint foot, std::vector<Image> frames) {
  crop(frames);
  const Origin base = Origin::feet(frames.front());
  out.put(id, make_wall_sprite(std::move(frames), base, foot));
}

// Paints n frames of one size with the same painter, which gets a layer and the frame's number.
// Painters add that number to their seeds or branch on it; that is all that sets the looks of one
// sprite apart, and painters of a single frame ignore it.
template <class Paint>
std::vector<Image> looks(int w, int h, int n, Paint paint, int shadow = 2) {
  return frames(w, h, n, paint, Light{shadow});
}

// ---- templates ------------------------------------------------------------------------------

constexpr const char* kRibcage[] = {
    "......bbbbbbbbbbbbbbbb......",
    "....bbb..............bbb....",
    "...bb..bb..bb..bb..bb..bb...",
    "..bb..b...b...b...b...b.bb..",
    "..b...b...b...b...b...b..b..",
    ".bb..b...b...b...b...b...bb.",
    ".b...b...b...b...b...b....b.",
    ".b...b...b...b...b...b....b.",
    ".b..b....b...b...b....b...b.",
    ".b..b...b.....b...b...b...b.",
    "bb..b...b.....b...b...b...bb",
    "b...b...b.....b...b....b...b",
    "b..b....b.....b....b...b...b",
    "oooooooooooooooooooooooooooo",
};

constexpr const char* kHornedSkull[] = {
    "bb..............bb",
    ".bb............bb.",
    "..bbb...bbb..bbb..",
    "...bbbbbbbbbbbb...",
    "....bbbbbbbbbb....",
    "....bb@@bb@@bb....",
    "....bb@@bb@@bb....",
    "....bbbbbbbbbb....",
    ".....bbb@@bbb.....",
    "..b..bbbbbbbb..b..",
    ".bbb..b+b+b+..bbb.",
    "bbbbbooooooooobbbb",
    "oooooooooooooooooo",
};

constexpr const char* kSnowman[] = {
    ".....@@@@.....",
    ".....@@@@.....",
    "....@@@@@@....",
    "....pppppp....",
    "...pp@pp@pp...",
    "...pppeeepp...",
    "...pppppppp...",
    "....rrrrrr....",
    "...prrrrrrrp..",
    "w.pppprppppp.w",
    ".wppppp@pppw..",
    "..ppppppppp...",
    "..pppppp@ppp..",
    ".pppppppppppp.",
    ".ppppppp@pppp.",
    ".pppppppppppp.",
    "..pppppppppp..",
    "...pppppppp...",
};

constexpr const char* kAnchor[] = {
    "......ss......",
    ".....s..s.....",
    ".....s..s.....",
    "......ss......",
    "..ssssssssss..",
    "......ss......",
    "......ss......",
    "......ss......",
    "......ss......",
    "......ss......",
    "s.....ss.....s",
    "ss....ss....ss",
    ".ss...ss...ss.",
    "..sssssssssss.",
    "...sssssssss..",
    ".oooooooooooo.",
};

constexpr const char* kClam[] = {
    "......mmmmmm......",
    "....mmbmmbmmmm....",
    "...mmbmmbmmbmmm...",
    "..mbmmbmmbmmbmmm..",
    ".mbmmbmmbmmbmmbmm.",
    ".mmmmmmmmmmmmmmmm.",
    "mbbbbbbbbbbbbbbbbm",
    "mmmmmmmmbbmmmmmmmm",
    ".mmbmmbmmbmmbmmbm.",
    "..mmbmmbmmbmmbmm..",
    "...mmmmmmmmmmmm...",
    "oooooooooooooooooo",
};

constexpr const char* kAmphora[] = {
    "....yyyyyy....",
    ".....eeee.....",
    "..y..eeee..y..",
    "..y.eeeeee.y..",
    "...yeeeeeeyy..",
    "..eeeeeeeeee..",
    ".eeEEEEEEEEee.",
    ".eeEyeyeyeEee.",
    ".eeEeyeyeyEee.",
    ".eeEEEEEEEEee.",
    ".eeeeeeeeeeee.",
    "..eeeeeeeeee..",
    "...eeeeeeee...",
    ".....eeee.....",
    "....yyyyyy....",
    "..bbbbbbbbbb..",
    "..bbbbbbbbbb..",
    ".bbbbbbbbbbbb.",
    ".bbbbbbbbbbbb.",
    "bbbbbbbbbbbbbb",
};

// Rows have two lengths: most are 14 letters, while the crossguard row and the two base rows are
// 15. The 17 wide layer it is stamped on is measured from the longest.
constexpr const char* kArmour[] = {
    "......rr......",
    ".....rr.......",
    "....ssss......",
    "...ssssss.....",
    "...s@@@@s.....",
    "...ssssss.....",
    "....ssss......",
    "..ssssssss....",
    ".ssssssssss...",
    ".ssSssssSss..w",
    ".ss.sssS.ss..w",
    ".ss.ssss.ss..w",
    ".ss.ssss.ss.sss",
    ".ss.yyyy.ss..w",
    ".ss.ssss.ss..w",
    ".ff.ssss.ff..w",
    "....ss.ss....w",
    "....ss.ss....w",
    "....ss.ss....w",
    "....ss.ss....w",
    "....ss.ss....w",
    "...sss.sss...w",
    ".oooooooooooooo",
    ".oooooooooooooo",
};

constexpr const char* kTotem[] = {
    ".ww........ww.",
    "wwwwwwwwwwwwww",
    ".ww.wwwwww.ww.",
    "....wwwwww....",
    "....w!ww!w....",
    "....wwwwww....",
    "....wWWWWw....",
    "....wwwwww....",
    "...eeeeeeee...",
    "...e@ee@eee...",
    "...eeeeeeee...",
    "...eewwwwee...",
    "...eeeeeeee...",
    "....gggggg....",
    "....g*gg*g....",
    "....gggggg....",
    "....gG@@Gg....",
    "....gggggg....",
    "....iiiiii....",
    "....iwiiwi....",
    "....iiiiii....",
    "....i@ii@i....",
    "....iiiiii....",
    "...wwwwwwww...",
};

constexpr const char* kSignpost[] = {
    "wwwwwwwwwwwwwwwww",
    "wwwwwwwyywwwwwwww",
    "wwwwwwyWWywwwwwww",
    "wwwwwwwwWywwwwwww",
    "wwwwwwwwywwwwwwww",
    "wwwwwwwwwwwwwwwww",
    "wwwwwwwwywwwwwwww",
    "wwwwwwwwwwwwwwwww",
    "........w........",
    "........w........",
    "........w........",
    "........w........",
    "........w........",
    "......ggwgg......",
};

constexpr const char* kStumpAxe[] = {
    "..........sss...",
    ".........sssss..",
    "..........ssss..",
    "...bbbbbbw.ss...",
    ".bbwwwwbbwbb....",
    "bbwbbbbwbwbbb...",
    "bwbwwwbwbwbbb...",
    "bbwbbbbwbbbbb...",
    ".bbwwwwbbbbb....",
    ".wwbbbbbbbww....",
    ".wwwwwwwwwww....",
    ".wwWwwwwwWww....",
    ".wwWwwwwwWww....",
    "wwwWwwwwwWwww...",
    "w.ww.www.ww.w...",
};

constexpr const char* kBell[] = {
    "wwwwwwwwwwwwwwwwww",
    ".w..............w.",
    ".w......yy......w.",
    ".w.....yyyy.....w.",
    ".w....yyyyyy....w.",
    ".w....yyyyyy....w.",
    ".w....yYyyyy....w.",
    ".w....yYyyyy....w.",
    ".w...yyyyyyyy...w.",
    ".w...yyyyyyyy...w.",
    ".w..yyyyyyyyyy..w.",
    ".w......yy......w.",
    ".w..............w.",
    ".w..............w.",
    "www............www",
};

constexpr const char* kLantern[] = {
    "......oo......",
    "....oooooo....",
    "..oooooooooo..",
    "oooooooooooooo",
    "...oooooooo...",
    "...o!!oo!!o...",
    "...o!!oo!!o...",
    "...oooooooo...",
    ".oooooooooooo.",
    ".....oooo.....",
    ".....oooo.....",
    ".....oooo.....",
    "....oooooo....",
    "..oooooooooo..",
    "..oooooooooo..",
};

constexpr const char* kObeliskEye[] = {
    "......kk......",
    ".....kkkk.....",
    ".....kkkk.....",
    "....kkkkkk....",
    "....kk%%kk....",
    "....k%++%k....",
    "....k%*@%k....",
    "....kk%%kk....",
    "....kkkkkk....",
    "...kkkkkkkk...",
    "...kk%kkkkk...",
    "...kkkkk%kk...",
    "...kkkkkkkk...",
    "...kk%kkkkk...",
    "...kkkkkkkk...",
    "..kkkkk%kkkk..",
    "..kkkkkkkkkk..",
    "..kkkkkkkkkk..",
    ".oooooooooooo.",
    "oooooooooooooo",
};

constexpr const char* kAltar[] = {
    ".!..............!.",
    ".k......bbb.....k.",
    ".k.....b@b@b....k.",
    ".k.....bbbbb....k.",
    "kkk.....b+b....kkk",
    "bbbbbbbbbbbbbbbbbb",
    "bBBBBBBBBBBBBBBBBb",
    ".ooooooooooooooo..",
    ".oo%ooooooooo%oo..",
    ".ooooooooooooooo..",
    ".oooooo%%%oooooo..",
    ".ooooooooooooooo..",
    "oooooooooooooooooo",
};

constexpr const char* kSpiritTotem[] = {
    "..p.p.p.p.p..",
    "..ppppppppp..",
    "..pp&ppp&pp..",
    "..ppppppppp..",
    "...p@@@@@p...",
    "...ppppppp...",
    "....kkkkk....",
    "..kkkkkkkkk..",
    "..kk*kkk*kk..",
    "..kkkkkkkkk..",
    "...kk@@@kk...",
    "...kkkkkkk...",
    "....kkkkk....",
    "..vvvvvvvvv..",
    "..vv%vvv%vv..",
    "..vvvvvvvvv..",
    "...vvv@vvv...",
    "....vvvvv....",
    "....wwwww....",
    "....wwwww....",
    "..wwwwwwwww..",
};

}  // namespace

// A map number out of range gives 0 looks, and first_wall_of gives no_sprite for the same numbers,
// so a caller that picks a look by a remainder must test for 0 first.
int wall_looks_of(int map) { return map >= 0 && map < kMapCount ? kLooks[static_cast<std::size_t>(map)] : 0; }
plat::SpriteId first_wall_of(int map) {
  return map >= 0 && map < kMapCount ? kFirst[static_cast<std::size_t>(map)] : plat::no_sprite;
}

// Each put_wall stands alone: footprint, layer size, frame count and a painter that draws back to
// front, since later inks replace earlier ones. The seeds are constants, so the art comes out the
// same on each run. Changing a seed, or the order of calls that share a cell, changes the picture.
void paint_walls(SpriteSet& out) {
  // ---- 0 Cursed forest: a twisted dead tree, a rotten stump with toadstools (and the grave)
  put_wall(out, spr::s_wall_0_0, {4, 4}, looks(26, 36, 2, [](Layer& l, int f) {
             dead_tree(l, cloak, 7u + static_cast<std::uint32_t>(f));
             // Put after the tree so that no bough covers them. They land at x = 14 and 12 on the
             // 26 wide layer, either side of the trunk's centre at 13.
             l.put(l.w() / 2 + 1, l.h() / 2 + 2, Ink::fixed(kEyeYellow));  // something watches from the hollow
             l.put(l.w() / 2 - 1, l.h() / 2 + 2, Ink::fixed(kEyeYellow));
           }));
  put_wall(out, spr::s_wall_0_2, {6, 5}, looks(24, 22, 2, [](Layer& l, int f) {
             // A rotten stump, roots clawing the ground, toadstools feeding on it.
             l.rect(5, 7, 14, 12, Ink::mat(wood));
             l.stroke(6, 17, 1, 20, 2, Ink::mat(wood));
             l.stroke(17, 17, 22, 20, 2, Ink::mat(wood));
             l.stroke(11, 18, 12, 20, 2, Ink::mat(wood));
             for (int x : {8, 12, 16}) l.rect(x, 10, 1, 8, Ink::mat(wood, 1));
             // Three ellipses, each inside the last and alternating bone and wood, make the cut
             // face with its rings; drawn in another order the largest would hide the others.
             l.ellipse(12, 7, 7, 2.5, Ink::mat(bone, 1));
             l.ellipse(12, 7, 4.5, 1.5, Ink::mat(wood, 1));
             l.ellipse(12, 7, 2, 0.8, Ink::mat(bone, 1));
             // Toadstools: violet ones on the left, a red one on the right (two ways of growing).
             const int lx = f ? 3 : 4, ly = f ? 12 : 10;
             // Stems come before caps, so a cap sits over the top of its stem. Frame 0 has its
             // left cluster at 4, 10 and frame 1 at 3, 12.
             l.rect(lx + 1, ly + 1, 1, 3, Ink::mat(bone));
             l.ellipse(lx + 1.5, ly + 0.5, 2.5, 1.5, Ink::mat(arcane));
             l.put(lx + 1, ly, Ink::fixed(kEyeViolet));
             l.rect(lx + 3, ly + 4, 1, 2, Ink::mat(bone));
             l.ellipse(lx + 3.5, ly + 3.5, 1.5, 1, Ink::mat(arcane));
             const int rx = f ? 18 : 19, ry = f ? 8 : 12;
             l.rect(rx, ry + 1, 1, 3, Ink::mat(bone));
             l.ellipse(rx + 0.5, ry + 0.5, 2.5, 1.5, Ink::mat(blood));
             l.put(rx - 1, ry, Ink::fixed(kWhite));
             // Only wood is textured, so the cut face's bone rings and the toadstools keep their
             // shades.
             texture(l, wood, 2, 17u + static_cast<std::uint32_t>(f));
           }));

  // ---- 1 Peaceful forest: an oak, a berry bush, a mossy boulder
  put_wall(out, spr::s_wall_1_0, {4, 4}, looks(28, 38, 2, [](Layer& l, int f) { leafy_tree(l, moss, wood, 21u + static_cast<std::uint32_t>(f)); }));
  put_wall(out, spr::s_wall_1_1, {8, 5}, looks(22, 16, 1, [](Layer& l, int) {
             clump(l, 7, 9, 6, 6, Ink::mat(moss), 31u);
             clump(l, 14, 8, 7, 6.5, Ink::mat(moss), 32u);
             l.rect(3, 14, 16, 1, Ink::mat(moss, 1));
             texture(l, moss, 2, 33u);
             // Berries go on about one leaf in nine (28 of 256). None lands on the shaded row 14,
             // because nothing is filled beneath it.
             dot_over(l, moss, Ink::tone(blood, 1), 34u, 28);
           }));
  put_wall(out, spr::s_wall_1_2, {8, 5}, looks(22, 17, 1, [](Layer& l, int) { boulder(l, stone, 41u, true); }));

  // ---- 2 Lifeless valley: boulders, a dead tree, a rock spire, a beast's ribs, a horned skull
  put_wall(out, spr::s_wall_2_0, {9, 5}, looks(24, 18, 2, [](Layer& l, int f) { boulder(l, fur, 51u + static_cast<std::uint32_t>(f)); }));
  put_wall(out, spr::s_wall_2_1, {4, 4}, looks(24, 34, 1, [](Layer& l, int) { dead_tree(l, fur, 61u); }));
  put_wall(out, spr::s_wall_2_2, {5, 5}, looks(14, 34, 1, [](Layer& l, int) {
             for (int y = 1; y < l.h() - 1; ++y) {
               // The half width grows from 1 at the top to 6 at the foot, plus 0 or 1 that changes
               // every three rows and gives ledges. The most it can be is 7, which fills the 14
               // wide layer exactly, so a steeper slope needs a wider layer.
               const int half = 1 + (y * 6) / l.h() + static_cast<int>(hash(y / 3, 0, 71u) % 2);
               l.rect(7 - half, y, 2 * half, 1, Ink::mat(stone));
             }
             texture(l, stone, 2, 72u, 90, 250);
           }));
  // The template is 28 by 14 and is stamped at 1, 1 on a 30 by 16 layer, leaving an empty ring one
  // texel wide. The other walls made from one whole template follow the same rule, so a template
  // that grows needs its layer to grow with it.
  put_wall(out, spr::s_wall_2_3, {12, 5}, looks(30, 16, 1, [](Layer& l, int) { l.stamp(1, 1, kRibcage); }, 1));
  put_wall(out, spr::s_wall_2_4, {7, 5}, looks(20, 15, 1, [](Layer& l, int) { l.stamp(1, 1, kHornedSkull); }, 1));

  // ---- 3 Santa's sanctuary: a decked fir, a snowman, a stack of presents, a snowy rock
  put_wall(out, spr::s_wall_3_0, {4, 4}, looks(24, 38, 2, [](Layer& l, int f) {
             pine(l, moss, wood, 81u + static_cast<std::uint32_t>(f), true);
             // The lights go on after the pine is finished and only on needles, so they miss the
             // snow and the trunk. The cyan ones follow with a seed of their own and fewer of them
             // (14 against 30 in 256).
             dot_over(l, moss, Ink::fixed(f ? kEyeYellow : kEyeRed), 83u + static_cast<std::uint32_t>(f), 30);
             dot_over(l, moss, Ink::fixed(kEyeCyan), 85u + static_cast<std::uint32_t>(f), 14);
             l.put(12, 0, Ink::fixed(kEyeYellow));
             l.put(11, 1, Ink::fixed(kEyeYellow));
             l.put(13, 1, Ink::fixed(kEyeYellow));
             l.put(12, 1, Ink::fixed(kWhite));
           }));
  put_wall(out, spr::s_wall_3_1, {5, 5}, looks(16, 20, 1, [](Layer& l, int) { l.stamp(1, 1, kSnowman); }));
  put_wall(out, spr::s_wall_3_2, {9, 5}, looks(22, 20, 1, [](Layer& l, int) {
             // The boxes overlap in column 12 and the order settles who is in front: the moss one
             // covers the last column of the blood one, then the frost one on top covers the moss
             // one's column at rows 6 to 8. Each ribbon follows its own box.
             l.rect(1, 9, 12, 10, Ink::mat(blood));
             l.rect(6, 9, 2, 10, Ink::mat(gold));
             l.rect(12, 6, 9, 13, Ink::mat(moss));
             l.rect(15, 6, 2, 13, Ink::mat(bone));
             l.rect(4, 2, 9, 7, Ink::mat(frost));
             l.rect(8, 2, 2, 7, Ink::mat(blood));
             l.stamp(6, 0, std::array<const char*, 2>{"r..r", ".rr."});
           }));
  put_wall(out, spr::s_wall_3_3, {8, 5}, looks(22, 18, 1, [](Layer& l, int) {
             boulder(l, stone, 91u);
             // Snow takes the top three cells of each column, whatever they were, so it also fills
             // the start of the crack. The limit on y keeps it off the foot, where the frost
             // texels then go on row 15, the row boulder widened.
             for (int x = 0; x < l.w(); ++x)
               for (int y = 0; y < l.h(); ++y)
                 if (l.filled(x, y) && !l.filled(x, y - 3) && y < l.h() - 4) l.put(x, y, Ink::mat(spirit));
             for (int x = 4; x < l.w() - 4; x += 4) l.put(x, l.h() - 3, Ink::mat(frost, -1));
           }));

  // ---- 4 Pine swamp: two floor looks lying flat (a black pool, a fallen log) and the pine
  put_wall(out, spr::s_wall_4_0, {10, 5}, looks(30, 16, 1, [](Layer& l, int) {
             clump(l, 15, 8, 14, 7, Ink::tone(night, 2), 101u, 40);
             clump(l, 13, 7.5, 10, 4.5, Ink::tone(night, 3), 102u, 30);
             l.ellipse(19.5, 6.5, 3, 1.5, Ink::tone(frost, 3));
             l.stamp(6, 6, std::array<const char*, 3>{".ggg.", "ggg.g", ".ggg."});
             l.stamp(22, 9, std::array<const char*, 2>{"gg.", "ggg"});
           }, 1));
  put_wall(out, spr::s_wall_4_1, {13, 5}, looks(32, 12, 1, [](Layer& l, int) {
             l.stroke(3, 6, 28, 5, 8, Ink::mat(wood));
             l.ellipse(28.5, 5.5, 2.5, 4, Ink::mat(bone, 1));
             l.ellipse(28.5, 5.5, 1, 2, Ink::mat(wood, 1));
             texture(l, wood, 3, 103u);
             for (int x = 3; x < 25; ++x)
               if (!l.filled(x, 0) && (hash(x, 0, 104u) % 3u) == 0u) l.put(x, 2, Ink::mat(moss));
           }));
  put_wall(out, spr::s_wall_4_2, {4, 4}, looks(22, 40, 3, [](Layer& l, int f) { pine(l, moss, wood, 105u + static_cast<std::uint32_t>(f), false); }));

  // ---- 5 Great libruary: a bookcase (the common look), a desk with a candle, a globe, a pile of books
  put_wall(out, spr::s_wall_5_0, {10, 5}, looks(24, 34, 2, [](Layer& l, int f) {
             l.rect(1, 1, 22, 32, Ink::mat(wood));
             // Shelves start at rows 3, 10, 17 and 24 and are 6 high, so one row of the case is
             // left between them as the board.
             for (int shelf = 0; shelf < 4; ++shelf) {
               const int y = 3 + shelf * 7;
               l.rect(3, y, 18, 6, Ink::tone(wood, 3));
               for (int x = 3; x < 21;) {
                 // The hash is keyed by where the book starts, and different bits give its width
                 // (1 to 3), height (4 to 6), colour and whether a gap follows. The remainder 7
                 // for the colour must match the length of kSpines.
                 const std::uint32_t hh = hash(x, shelf, 111u + static_cast<std::uint32_t>(f));
                 const int bw = 1 + static_cast<int>(hh % 3u), bh = 4 + static_cast<int>((hh >> 4) % 3u);
                 constexpr Ramp kSpines[] = {blood, night, moss, wood, arcane, gold, frost};
                 const Ramp spine = kSpines[(hh >> 8) % 7u];
                 // Books stand on the shelf's last row: one 4 high on the shelf at row 3 fills
                 // rows 5 to 8. The width is cut at column 21, so the last book does not run into
                 // the side of the case.
                 l.rect(x, y + 6 - std::min(bh, 6), std::min(bw, 21 - x), std::min(bh, 6), Ink::mat(spine));
                 x += bw + ((hh >> 12) % 5u == 0u ? 1 : 0);
               }
             }
           }));
  put_wall(out, spr::s_wall_5_1, {9, 5}, looks(24, 20, 1, [](Layer& l, int) {
             l.rect(1, 8, 22, 4, Ink::mat(wood));
             l.rect(2, 12, 3, 7, Ink::mat(wood, 1));
             l.rect(19, 12, 3, 7, Ink::mat(wood, 1));
             l.rect(5, 6, 9, 2, Ink::mat(bone));      // an open book
             l.put(9, 6, Ink::mat(bone, 2));
             l.rect(17, 4, 2, 4, Ink::mat(bone));     // the candle
             l.put(17, 2, Ink::fixed(kEyeYellow));
             l.put(17, 3, Ink::fixed(kEyeYellow));
             l.put(18, 1, Ink::fixed(kEyeYellow));
           }));
  // The footprint follows the stand, 11 texels wide, and not the globe above it, which is wider.
  put_wall(out, spr::s_wall_5_2, {5, 4}, looks(18, 26, 1, [](Layer& l, int) {
             l.ellipse(9, 9, 7, 7, Ink::mat(frost));
             clump(l, 7, 7, 3, 2.5, Ink::mat(moss), 121u, 30);
             clump(l, 12, 11, 2.5, 3, Ink::mat(moss), 122u, 30);
             l.stroke(9, 1, 9, 17, 1, Ink::mat(gold));
             l.rect(8, 17, 3, 5, Ink::mat(wood));
             l.rect(4, 22, 11, 3, Ink::mat(wood));
           }));
  put_wall(out, spr::s_wall_5_3, {7, 5}, looks(20, 18, 1, [](Layer& l, int) {
             constexpr Ramp kCovers[] = {blood, moss, night, arcane, wood};
             for (int i = 0; i < 5; ++i) {
               // From the bottom up the widths are 16, 12, 14, 10 and 12 and the left edges 2, 4,
               // 3, 2 and 4, so the pile looks carelessly stacked. Books are 3 high, which puts
               // the top one at row 2, right under the small bone piece at row 0.
               const int w = 16 - (i % 2) * 3 - i, x = 2 + (i * 5) % 3;
               l.rect(x, 14 - i * 3, w, 3, Ink::mat(kCovers[i]));
               l.rect(x + w - 1, 15 - i * 3, 1, 1, Ink::mat(bone));
             }
             l.rect(9, 0, 2, 2, Ink::mat(bone));
           }));

  // ---- 6 Withered sea: a wreck's prow, an anchor, dead coral, a giant clam
  put_wall(out, spr::s_wall_6_0, {12, 5}, looks(32, 28, 1, [](Layer& l, int) {
             // A wreck's bow run aground: a curved hull of planks, its keel in the sand, a broken mast.
             for (int y = 10; y < 26; ++y) {
               const int d = y - 10;
               // The left side slopes outward over the first six rows, from column 8 to 2, and
               // then drops straight. The right side curves in with the square of the depth, from
               // 29 at the top to 20 at the keel (15 * 15 / 24 = 9).
               const int x0 = 2 + std::max(0, 6 - d), x1 = 29 - d * d / 24;
               l.rect(x0, y, x1 - x0, 1, Ink::mat(wood, (y / 3) % 2 ? 1 : 0));
             }
             l.rect(2, 9, 26, 2, Ink::mat(wood, -1));       // the gunwale
             l.stroke(26, 9, 30, 4, 2, Ink::mat(wood, -1));  // the stem post rising at the bow
             for (int x = 10; x < 24; x += 5) l.rect(x, 13, 2, 2, Ink::tone(night, 3));  // holes in the planks
             l.stroke(12, 9, 10, 1, 2, Ink::mat(wood));      // the stump of the mast
             l.line(10, 3, 15, 4, Ink::mat(wood, 1));
             l.rect(4, 26, 24, 1, Ink::mat(bone, 1));        // sand heaped at the keel
             dot_over(l, wood, Ink::mat(bone), 136u, 20);     // barnacles
           }));
  put_wall(out, spr::s_wall_6_1, {5, 4}, looks(16, 18, 1, [](Layer& l, int) {
             l.stamp(1, 1, kAnchor);
             // Rust falls only on steel cells with filled cells above and below. The ring at the
             // top and the arms of the crossbar therefore stay bare, while the shank can rust.
             dot_over(l, steel, Ink::mat(ember, 1), 131u, 50);  // rust
           }));
  put_wall(out, spr::s_wall_6_2, {4, 4}, looks(20, 24, 2, [](Layer& l, int f) {
             const std::uint32_t s = 141u + static_cast<std::uint32_t>(f);
             const int cx = 10;
             l.stroke(cx, 22, cx, 8, 3, Ink::mat(bone));
             for (int i = 0; i < 4; ++i) {
               const std::uint32_t hh = hash(i, 1, s);
               // Arms leave the stem at rows 18, 14, 10 and 6, left and right in turn, go out and
               // up by 5 and then straight up. The top one has no room left, so its upright
               // shrinks to the single point at row 1. It starts above the trunk's end at row 8
               // and is joined to it by the tip stroke after the loop.
               const int y = 18 - i * 4, side = i % 2 ? 1 : -1;
               const int x1 = cx + side * (4 + static_cast<int>(hh % 4u));
               l.stroke(cx, y, x1, y - 5, 2, Ink::mat(bone));
               l.stroke(x1, y - 5, x1, std::max(1, y - 9), 2, Ink::mat(bone));
             }
             l.stroke(cx, 8, cx + 1, 1, 2, Ink::mat(bone));
             l.rect(5, 22, 11, 1, Ink::mat(bone, 1));
             dot_over(l, bone, Ink::mat(mauve), s + 5, 40);
           }));
  put_wall(out, spr::s_wall_6_3, {8, 5}, looks(20, 14, 1, [](Layer& l, int) { l.stamp(1, 1, kClam); }));

  // ---- 7 Olimpus: a marble column, a broken one, an amphora on its plinth
  auto column = [](Layer& l, int top) {
    const int w = l.w(), h = l.h();
    l.rect(1, h - 4, w - 2, 3, Ink::mat(bone));
    // The shaft fills the rows between the capital and the base, and the flutes stop one row short
    // of it at both ends. With h = 40 and top = 1 the shaft covers rows 4 to 35 and the flutes
    // rows 5 to 34.
    l.rect(3, top + 3, w - 6, h - top - 7, Ink::mat(bone));
    for (int x = 5; x < w - 4; x += 3) l.rect(x, top + 4, 1, h - top - 9, Ink::mat(bone, 1));  // flutes
    // The capital belongs only to a column that reaches the top of its layer; a larger top gives a
    // bare shaft.
    if (top <= 1) {
      l.rect(1, top, w - 2, 3, Ink::mat(bone));
      l.put(1, top + 2, Ink::mat(bone, 1));
      l.put(w - 2, top + 2, Ink::mat(bone, 1));
    }
  };
  put_wall(out, spr::s_wall_7_0, {5, 5}, looks(14, 40, 1, [&](Layer& l, int) {
             column(l, 1);
             for (int x = 2; x < 12; x += 3) l.put(x, 2, Ink::mat(gold));
           }));
  put_wall(out, spr::s_wall_7_1, {10, 5}, looks(24, 26, 1, [&](Layer& l, int) {
             // A column broken at half its height, a drum of it lying at its foot.
             Layer c(14, 26);
             // A whole column is built on a layer of its own and its top erased, 8 to 12 rows deep
             // in steps two texels wide, which takes the capital with it. The rest is copied
             // before the drum is drawn, so the drum lies in front of the base.
             column(c, 1);
             for (int x = 0; x < 14; ++x) {
               const int cut = 8 + static_cast<int>(hash(x / 2, 0, 151u) % 5u);
               for (int y = 0; y < cut; ++y) c.put(x, y, Ink::none());
             }
             l.blit(c, 0, 0);
             l.rect(12, 18, 9, 6, Ink::mat(bone));
             for (int y = 19; y < 24; y += 2) l.rect(12, y, 8, 1, Ink::mat(bone, 1));
             l.ellipse(20.5, 21, 2, 3, Ink::mat(bone, -1));
             l.ellipse(20.5, 21, 1, 1.5, Ink::mat(bone, 1));
           }));
  put_wall(out, spr::s_wall_7_2, {6, 5}, looks(16, 22, 1, [](Layer& l, int) { l.stamp(1, 1, kAmphora); }));

  // ---- 8 Valhalla: a runestone, round shields on a post, a burning brazier
  put_wall(out, spr::s_wall_8_0, {6, 5}, looks(18, 30, 2, [](Layer& l, int f) {
             clump(l, 9, 15, 7.5, 14, Ink::mat(steel), 161u + static_cast<std::uint32_t>(f), 30);
             l.rect(3, 27, 12, 2, Ink::mat(steel));
             texture(l, steel, 3, 162u);
             // Its runes glow cold blue.
             const int x = 8;
             // The runes are put on after texture in a fixed colour. The staff ends at row 23,
             // which is just where the lowest twig starts in frame 1 (20 + 1 + 2), so moving the
             // twigs further down would leave that one hanging free.
             for (int y = 6; y < 24; ++y) l.put(x, y, Ink::fixed(kEyeCyan));
             for (int k = 0; k < 3; ++k) {
               const int y = 8 + k * 6 + f;
               l.line(x, y, x + 3, y - 3, Ink::fixed(kEyeCyan));
               if (k != 1) l.line(x, y + 2, x - 3, y - 1, Ink::fixed(kEyeCyan));
             }
           }));
  put_wall(out, spr::s_wall_8_1, {3, 4}, looks(26, 24, 1, [](Layer& l, int) {
             l.rect(12, 1, 3, 22, Ink::mat(wood));
             l.rect(2, 6, 22, 2, Ink::mat(wood));
             constexpr Ramp kPaint[] = {blood, frost, gold};
             for (int i = 0; i < 3; ++i) {
               // Shields stand 7 apart with a radius of 5, so they overlap and each later one lies
               // over the one before. The middle one hangs 3 rows higher. The footprint is for the
               // post alone, as the shields are off the ground.
               const double cx = 6.5 + i * 7, cy = 14.5 - (i == 1 ? 3 : 0);
               l.ellipse(cx, cy, 5, 5, Ink::mat(wood));
               l.ellipse(cx, cy, 4, 4, Ink::mat(kPaint[i]));
               l.rect(static_cast<int>(cx) - 4, static_cast<int>(cy), 9, 1, Ink::mat(kPaint[i], 1));
               l.ellipse(cx, cy, 1.5, 1.5, Ink::mat(steel, -1));
             }
           }));
  put_wall(out, spr::s_wall_8_2, {5, 4}, looks(16, 26, 2, [](Layer& l, int f) {
             l.rect(2, 12, 12, 6, Ink::mat(steel));
             l.rect(3, 18, 2, 6, Ink::mat(steel, 1));
             l.rect(11, 18, 2, 6, Ink::mat(steel, 1));
             l.rect(7, 18, 2, 7, Ink::mat(steel, 1));
             for (int x = 3; x < 13; ++x) {
               // Each column gets a flame 4 to 10 high rising from the bowl at row 12, with its
               // lower half repainted in light gold. A flame of 7 is ember on rows 5 to 11 and
               // gold on rows 9 to 11. The frame number feeds the hash, so the two frames burn
               // differently.
               const int hgt = 4 + static_cast<int>(hash(x, f, 171u) % 7u);
               l.rect(x, 12 - hgt, 1, hgt, Ink::mat(ember));
               l.rect(x, 12 - hgt / 2, 1, hgt / 2, Ink::mat(gold, -1));
             }
           }, 1));

  // ---- 9 Great East: a stone lantern, bamboo, a cherry tree, a scholar's rock, a temple bell
  put_wall(out, spr::s_wall_9_0, {5, 4}, looks(16, 17, 1, [](Layer& l, int) { l.stamp(1, 1, kLantern); }));
  put_wall(out, spr::s_wall_9_1, {7, 4}, looks(18, 38, 2, [](Layer& l, int f) {
             for (int k = 0; k < 4; ++k) {
               // The stems stand at columns 3, 7, 10 and 14 and start at rows 1 to 8. The joints
               // are counted from each stem's own top, so they do not line up across stems of
               // different heights.
               const int x = 3 + k * 4 - (k > 1 ? 1 : 0), top = 1 + static_cast<int>(hash(k, f, 181u) % 8u);
               l.rect(x, top, 2, 37 - top, Ink::mat(moss, k % 2));
               for (int y = top + 4; y < 36; y += 6) l.rect(x, y, 2, 1, Ink::mat(rot));  // joints
               l.stroke(x + 1, top + 6, x + (k % 2 ? 4 : -2), top + 3, 1, Ink::mat(moss));
             }
           }, 1));
  put_wall(out, spr::s_wall_9_2, {4, 4}, looks(30, 36, 1, [](Layer& l, int) { leafy_tree(l, mauve, wood, 191u); }));
  put_wall(out, spr::s_wall_9_3, {6, 5}, looks(16, 28, 1, [](Layer& l, int) {
             clump(l, 8, 7, 6, 6, Ink::mat(stone), 201u, 70);
             clump(l, 7, 16, 5, 6, Ink::mat(stone), 202u, 70);
             clump(l, 8, 22, 7, 5, Ink::mat(stone), 203u, 50);
             // The holes have to be cut after all three clumps, or a later clump could fill them
             // again. Texture leaves them empty, since they hold no material.
             l.ellipse(9, 7, 1.5, 2, Ink::none());  // weathered holes
             l.ellipse(6, 15, 1, 1.5, Ink::none());
             texture(l, stone, 2, 204u);
             for (int x = 2; x < 14; ++x) l.put(x, 26, Ink::mat(moss));
           }));
  put_wall(out, spr::s_wall_9_4, {8, 4}, looks(20, 17, 1, [](Layer& l, int) { l.stamp(1, 1, kBell); }, 1));

  // ---- 10 Evil Spirits sanctuary: an obelisk with an eye, a bone altar, a spirit totem, crystals
  put_wall(out, spr::s_wall_10_0, {6, 5}, looks(16, 22, 1, [](Layer& l, int) { l.stamp(1, 1, kObeliskEye); }));
  put_wall(out, spr::s_wall_10_1, {8, 5}, looks(20, 15, 1, [](Layer& l, int) { l.stamp(1, 1, kAltar); }, 1));
  put_wall(out, spr::s_wall_10_2, {5, 4}, looks(15, 23, 1, [](Layer& l, int) { l.stamp(1, 1, kSpiritTotem); }));
  put_wall(out, spr::s_wall_10_3, {8, 5}, looks(22, 24, 2, [](Layer& l, int f) {
             for (int k = 0; k < 4; ++k) {
               const std::uint32_t hh = hash(k, f, 211u);
               const int x = 4 + k * 4 + static_cast<int>(hh % 3u), top = 1 + static_cast<int>((hh >> 4) % 10u);
               const int lean = k < 2 ? -1 : 1;
               for (int y = top; y < 22; ++y) {
                 // Gives a pointed crystal: the first two rows are 1 wide, the next two 3 wide and
                 // the rest 5 wide.
                 const int half = std::min(2, (y - top) / 2);
                 // The lean shrinks to nothing toward the ground, so the feet stay in place while
                 // the tips move out by up to 2 texels: left for the first two crystals, right for
                 // the others. Alternating the bias keeps overlapping neighbours apart.
                 l.rect(x - half + lean * (22 - y) / 8, y, 2 * half + 1, 1, Ink::mat(arcane, k % 2));
               }
             }
             l.rect(2, 22, 18, 1, Ink::mat(cloak));
           }));

  // ---- 11 Kentlworth castle: a pillar with a banner, a suit of armour
  put_wall(out, spr::s_wall_11_0, {5, 5}, looks(16, 38, 1, [](Layer& l, int) {
             l.rect(2, 1, 12, 36, Ink::mat(stone));
             // Mortar runs along every fifth row, and the upright seam below is drawn in every
             // other course only, so the courses look bonded. The banner comes later and covers
             // the joints behind it.
             for (int y = 1; y < 36; y += 5) l.rect(2, y + 4, 12, 1, Ink::mat(stone, 2));
             for (int y = 1; y < 36; y += 10) l.rect(8, y, 1, 5, Ink::mat(stone, 2));
             l.rect(4, 5, 8, 18, Ink::mat(blood));
             l.rect(4, 23, 3, 2, Ink::mat(blood));
             l.rect(9, 23, 3, 2, Ink::mat(blood));
             // The two gold bars cross on the banner, and the two short blood pieces before them
             // leave columns 7 and 8 open, which gives the banner its forked end.
             l.rect(7, 9, 2, 8, Ink::mat(gold));
             l.rect(5, 11, 6, 2, Ink::mat(gold));
           }));
  put_wall(out, spr::s_wall_11_1, {6, 4}, looks(17, 26, 1, [](Layer& l, int) { l.stamp(1, 1, kArmour); }));

  // ---- 12 Mystery shack: a totem pole, a barrel, a sign with a question, a stump with an axe, a crate
  put_wall(out, spr::s_wall_12_0, {4, 4}, looks(16, 26, 1, [](Layer& l, int) { l.stamp(1, 1, kTotem); }));
  put_wall(out, spr::s_wall_12_1, {5, 5}, looks(14, 18, 1, [](Layer& l, int) {
             l.ellipse(7, 8.5, 6, 7.5, Ink::mat(wood));
             l.rect(1, 3, 12, 12, Ink::mat(wood));
             for (int x = 3; x < 12; x += 3) l.rect(x, 2, 1, 14, Ink::mat(wood, 1));
             // The hoops follow the staves so that they run unbroken across the dark lines between
             // the planks.
             l.rect(1, 4, 12, 1, Ink::mat(steel));
             l.rect(1, 12, 12, 1, Ink::mat(steel));
           }));
  put_wall(out, spr::s_wall_12_2, {2, 3}, looks(19, 16, 1, [](Layer& l, int) { l.stamp(1, 1, kSignpost); }, 1));
  put_wall(out, spr::s_wall_12_3, {5, 5}, looks(18, 17, 1, [](Layer& l, int) { l.stamp(1, 1, kStumpAxe); }));
  put_wall(out, spr::s_wall_12_4, {6, 5}, looks(16, 16, 1, [](Layer& l, int) {
             l.rect(1, 1, 14, 14, Ink::mat(wood));
             l.rect(3, 3, 10, 10, Ink::mat(wood, 1));
             l.stroke(3, 3, 12, 12, 2, Ink::mat(wood));
             l.stroke(12, 3, 3, 12, 1, Ink::mat(wood, -1));
           }));

  // ---- 13 Desert planet: red rock hoodoos in four shapes, a cap of harder rock on a worn neck
  put_wall(out, spr::s_wall_13_0, {7, 5}, looks(24, 30, 4, [](Layer& l, int f) {
             const std::uint32_t s = 221u + static_cast<std::uint32_t>(f);
             const int w = l.w(), h = l.h();
             const int neck = 6 + static_cast<int>(hash(f, 3, s) % 8u);  // how high the neck is narrowest
             for (int y = 1; y < h - 1; ++y) {
               int half = 0;
               // The cap's half width is 4 to 7, picked once per frame so that its sides stay
               // straight, and its top row is 2 less to round it off. The neck below changes
               // between 2 and 3 every three rows. The skirt widens from 2 to 10 at the last row,
               // whatever the neck's height: with h = 30 and neck = 10, row 28 gives 2 + 14 * 8 /
               // 14.
               if (y < 5) half = 4 + static_cast<int>(hash(f, 4, s) % 4u) - (y == 1 ? 2 : 0);   // the cap
               else if (y < neck + 4) half = 2 + static_cast<int>(hash(y / 3, 5, s) % 2u);    // the neck
               else half = 2 + (y - neck - 4) * 8 / std::max(1, h - neck - 6);               // the skirt
               // Shifts the rock sideways by -1, 0 or 1 in blocks of four rows. At the foot, 10
               // wide on either side of column 12, the shift still fits into the 24 wide layer,
               // with columns 1 and 23 as the outermost.
               const int off = static_cast<int>(hash(y / 4, 6, s) % 3u) - 1;
               l.rect(w / 2 - half + off, y, 2 * half + 1, 1, Ink::mat(ember, y < 5 ? 1 : (y / 5) % 2));
             }
             texture(l, ember, 3, s + 9, 60, 250);
           }));
}

}  // namespace art
