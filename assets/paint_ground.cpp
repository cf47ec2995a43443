// The ground of the 14 maps: a tile set of seven 32 x 32 tiles each, and the sheet of map
// previews. A map's tiles share one floor that repeats every 32 texels (grass, planks, marble,
// flagstones, raked gravel, dunes...) and differ only in their interior, where each carries its
// own grain and a few small things lying about: mushrooms, flowers, bones, shells, runes. So any
// tile joins any other without a seam (ground.h), and each map reads at a glance by its colours
// and its floor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "assets/ground.h"
#include "assets/names.h"
#include "assets/painters.h"

namespace art {
namespace {

int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int wrap(int v, int n) { return ((v % n) + n) % n; }

// Smooth value noise, 0 to 255, whose lattice wraps round every 32 texels, so that the noise
// repeats with the tile. cell_x and cell_y divide 32; unequal ones stretch the features.
int tiling_noise(int x, int y, int cell_x, int cell_y, std::uint32_t seed) {
  const int nx = kTileSize / cell_x, ny = kTileSize / cell_y;
  const int cx = floor_div(x, cell_x), cy = floor_div(y, cell_y);
  const int fx = x - cx * cell_x, fy = y - cy * cell_y;
  auto corner = [&](int i, int j) { return static_cast<int>(hash(wrap(cx + i, nx), wrap(cy + j, ny), seed) & 255u); };
  const int top = corner(0, 0) * (cell_x - fx) + corner(1, 0) * fx;
  const int bottom = corner(0, 1) * (cell_x - fx) + corner(1, 1) * fx;
  return (top * (cell_y - fy) + bottom * fy) / (cell_x * cell_y);
}

// How far a texel of a tile lies inside it: 0 on the edge.
int inset(int x, int y) { return std::min(std::min(x, y), std::min(kTileSize - 1 - x, kTileSize - 1 - y)); }

// The structure a floor repeats: none (a grain of soil, grass, snow...) or joints.
enum class Floor { Grain, Planks, Slabs, Bricks, Flags, Ripples, Dunes, Mats };

struct GroundLook {
  Floor floor;
  std::array<Rgba, 4> tone;  // darkest to lightest
  int cell;                  // size of the grain's features
  std::array<int, 3> step;   // grain thresholds between the four tones
  Rgba seam;                 // joints of planks, slabs, bricks and flags; ripple lines
  std::uint32_t seed;
  Grid things[3];            // small things lying about, one on each of tiles 1 to 3
  Rgba rim;                  // outline of the things, a dark of the ground
};

// ---- the floors -----------------------------------------------------------------------------

// The grain level (0 to 255) at a texel of tile t: the floor's own grain on the ring, blended
// into the tile's own grain further in.
int grain(const GroundLook& g, int t, int x, int y) {
  auto at = [&](std::uint32_t seed) {
    return (tiling_noise(x, y, g.cell, g.cell, seed) * 5 + tiling_noise(x, y, g.cell / 2 < 2 ? 2 : g.cell / 2, g.cell / 2 < 2 ? 2 : g.cell / 2, seed + 7) * 3) / 8;
  };
  // Near the edges every tile shows the same grain, so it is kept soft there: strong features
  // repeating with every cell would draw the grid.
  const int ring = 128 + (at(g.seed) - 128) / 2;
  const int d = inset(x, y) - kTileRing;
  if (d < 0 || t == 0) return ring;
  // A long, gentle blend, so that the change of grain draws no lines parallel to the edges.
  constexpr int kBlend = 10;
  const int w = std::min(d, kBlend);
  return (ring * (kBlend - w) + at(g.seed + 101u * static_cast<std::uint32_t>(t)) * w) / kBlend;
}

int tone_of(const GroundLook& g, int v) {
  int k = 0;
  while (k < 3 && v >= g.step[static_cast<std::size_t>(k)]) ++k;
  return k;
}

// A floor's joints at a texel (true: the texel is a joint), and a shift of tone for the piece
// the texel belongs to.
bool joint(const GroundLook& g, int x, int y, int& piece_shift) {
  piece_shift = 0;
  switch (g.floor) {
    case Floor::Grain: return false;
    case Floor::Planks: {  // boards 8 high, one butt joint per board, staggered
      const int row = y / 8;
      piece_shift = static_cast<int>(hash(row, 0, g.seed) % 3) - 1;  // one board per row, wrapping round
      return y % 8 == 7 || x == ((row * 13 + 5) & 31);
    }
    case Floor::Slabs: return x % 16 == 15 || y % 16 == 15;
    case Floor::Bricks: {  // courses 8 high of 16-long stones, every other course offset
      const int row = y / 8, bx = (x + (row & 1) * 8) % 16;
      piece_shift = static_cast<int>(hash((x + (row & 1) * 8) / 16, row, g.seed) % 3) - 1;
      return y % 8 == 7 || bx == 15;
    }
    case Floor::Flags: {  // irregular stones: cells round four points that wrap with the tile
      int best = 1 << 30, second = 1 << 30, who = 0;
      for (int k = 0; k < 5; ++k) {
        const std::uint32_t h = hash(k, 3, g.seed);
        const int px = static_cast<int>(h & 31u), py = static_cast<int>((h >> 8) & 31u);
        for (int oy = -1; oy <= 1; ++oy)
          for (int ox = -1; ox <= 1; ++ox) {
            const int dx = x - (px + ox * kTileSize), dy = y - (py + oy * kTileSize);
            const int dd = dx * dx + dy * dy;
            if (dd < best) second = best, best = dd, who = k;
            else if (dd < second) second = dd;
          }
      }
      piece_shift = who % 3 - 1;
      // On the border between two cells the two distances are nearly equal.
      return std::sqrt(static_cast<double>(second)) - std::sqrt(static_cast<double>(best)) < 1.1;
    }
    case Floor::Ripples: {  // raked lines 6 apart, wavering gently
      const int wob = tiling_noise(x, 0, 16, 32, g.seed + 5) / 64;
      return (y + wob) % 8 == 0;
    }
    case Floor::Mats: {  // woven mats 16 x 32 bound in dark cloth, the right column half a mat down
      const int my = (x < 16 ? y : y + 16) % 32;
      piece_shift = (y % 2 == 0) ? 0 : -1;  // the weave
      if (x < 16 ? (x % 4 == 1) : (x % 4 == 3)) piece_shift = 0;
      return x % 16 == 0 || my == 0;
    }
    case Floor::Dunes: {  // broad wind-blown bands: a lit crest and a shaded lee every 16
      const int wob = tiling_noise(x, 0, 32, 32, g.seed + 5) / 40;
      const int p = (y + wob + (x < 16 ? x : 31 - x) / 4) % 16;
      piece_shift = p < 2 ? 1 : p >= 9 && p < 12 ? -1 : 0;
      return false;
    }
  }
  return false;
}

Image floor_tile(const GroundLook& g, int t) {
  Image img(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) {
      int shift = 0;
      const bool j = joint(g, x, y, shift);
      int k = tone_of(g, grain(g, t, x, y)) + shift;
      // Specks: single texels a tone lighter or darker. On the ring they belong to the floor, inside
      // to the tile.
      const std::uint32_t speck_seed = g.seed + 31u + (inset(x, y) >= kTileRing ? 977u * static_cast<std::uint32_t>(t) : 0u);
      const int s = static_cast<int>(hash(x, y, speck_seed) & 63u);
      if (s == 0) k += 1;
      else if (s == 1) k -= 1;
      k = std::max(0, std::min(3, k));
      img.at(x, y) = j ? g.seam : g.tone[static_cast<std::size_t>(k)];
    }
  return img;
}

// ---- what lies about ------------------------------------------------------------------------

int thing_count(const GroundLook& g) {
  int n = 0;
  while (n < 3 && !g.things[n].empty()) ++n;
  return n;
}

// Lays a thing on the tile, clear of the ring (with its outline).
void lay(Image& tile, const GroundLook& g, Grid thing, int x, int y) {
  Layer l(kTileSize, kTileSize);
  l.stamp(x, y, thing);
  draw_over(tile, render(l, Light{1}, g.rim), 0, 0);
}

// Tiles 1 to 3 each carry one thing; the others (4 and 5 the commonest) are plain floor, so
// about one cell in four has something lying on it and the ground stays calm under the crowds.
void scatter(Image& tile, const GroundLook& g, int t) {
  const int n = thing_count(g);
  if (n == 0 || t < 1 || t > 3) return;
  const Grid thing = g.things[(t - 1) % n];
  const int w = static_cast<int>(std::strlen(thing[0])), h = static_cast<int>(thing.size());
  const int lo = kTileRing + 1, room = kTileSize - 2 * lo;
  const std::uint32_t at = hash(t, 11, g.seed);
  const int x = lo + static_cast<int>(at % static_cast<std::uint32_t>(std::max(1, room - w)));
  const int y = lo + static_cast<int>((at >> 8) % static_cast<std::uint32_t>(std::max(1, room - h)));
  lay(tile, g, thing, x, y);
}

// ---- the things -----------------------------------------------------------------------------

constexpr const char* kMushroom[] = {".rrr.", "rr+rr", "..b..", "..b.."};
constexpr const char* kToadstool[] = {".vvv.", "vv%vv", "..b..", ".bb.."};
constexpr const char* kRoot[] = {"ww....", ".www..", "...www"};
constexpr const char* kFlowerYellow[] = {".y.", "y!y", ".y.", ".g."};
constexpr const char* kFlowerWhite[] = {".b.", "b!b", ".b.", ".g."};
constexpr const char* kClover[] = {"g.g", ".g.", "g.g"};
constexpr const char* kPebbles[] = {"oo...", "oO.o.", "...oo"};
constexpr const char* kBone[] = {"b.....b", ".bbbbb.", "b.....b"};
constexpr const char* kCrack[] = {"@....", ".@@..", "...@.", "...@@"};
constexpr const char* kHolly[] = {"g.g", ".r.", "r.r"};
constexpr const char* kIce[] = {".ii.", "iipi", ".ii."};
constexpr const char* kDrift[] = {".pp..", "ppppp"};
constexpr const char* kReeds[] = {"g.g", "g.g", "ggg", ".G."};
constexpr const char* kLilyPad[] = {".ggg.", "ggg.g", ".ggg."};
constexpr const char* kNeedles[] = {"g...", ".g.g", "..g."};
constexpr const char* kPuddle[] = {".nnn.", "nnpnn", ".nnn."};
constexpr const char* kPage[] = {"bbbb", "bBBb", "bbbb"};
constexpr const char* kInkBlot[] = {".n.", "nnn", ".nn"};
constexpr const char* kCandleStub[] = {".!.", ".b.", "bbb"};
constexpr const char* kShell[] = {".mmm.", "mmbmm", ".mmm."};
constexpr const char* kStarfish[] = {"..e..", "eeeee", ".e.e."};
constexpr const char* kFishBone[] = {"b.b.b..", "bbbbbbb", "b.b.b.."};
constexpr const char* kLaurel[] = {"g.g.g", ".ggg."};
constexpr const char* kGoldCoin[] = {".yy.", "y!yy", ".yy."};
constexpr const char* kMarbleCrack[] = {"o...", ".o..", ".oo."};
constexpr const char* kRuneGlow[] = {"&.&", ".&.", "&&&"};
constexpr const char* kStraw[] = {"y..y.", ".yy..", "y..yy"};
constexpr const char* kShieldBit[] = {".ee.", "eyye", ".ee."};
constexpr const char* kPetals[] = {"m...", "..m.", ".m..", "...m"};
constexpr const char* kStepStone[] = {".ooo.", "ooooo", ".ooo."};
constexpr const char* kMossPatch[] = {".gg.", "gggg", ".gg."};
constexpr const char* kSigil[] = {".%%%.", "%...%", "%.%.%", "%...%", ".%%%."};
constexpr const char* kBlackCandle[] = {".*.", ".k.", ".k."};
constexpr const char* kShard[] = {"b..", ".b.", "..b"};
constexpr const char* kMossCrack[] = {"g...", ".gg.", "...g"};
constexpr const char* kPineCone[] = {".w.", "wWw", ".w."};
constexpr const char* kMapleLeaf[] = {"e.e", "eee", ".e."};
constexpr const char* kQuestion[] = {".yy.", "...y", "..y.", "....", "..y."};
constexpr const char* kCrystal[] = {".v.", "vvv", "vVv"};
constexpr const char* kCrater[] = {".EEE.", "E...E", ".EEE."};
constexpr const char* kRock[] = {".oo.", "oooO"};

// ---- the 14 maps ----------------------------------------------------------------------------

const GroundLook& look_of(int map) {
  using G = GroundLook;
  static constexpr std::array<GroundLook, 14> kLooks = {{
      // 0 Cursed forest: murky violet-green moss, toadstools, roots and a skull in the grass
      G{Floor::Grain, {shade_of(night, 3), shade_of(moss, 3), shade_of(cloak, 2), shade_of(moss, 2)}, 8, {60, 150, 215},
        kClear, 11u, {kToadstool, kRoot, kMushroom}, shade_of(night, 3)},
      // 1 Peaceful forest: bright grass with flowers and clover
      G{Floor::Grain, {shade_of(moss, 3), shade_of(moss, 2), shade_of(rot, 2), shade_of(moss, 1)}, 8, {70, 150, 215},
        kClear, 21u, {kFlowerYellow, kFlowerWhite, kClover}, shade_of(moss, 3)},
      // 2 Lifeless valley: grey-brown dust, cracks, pebbles and bones
      G{Floor::Grain, {shade_of(fur, 3), shade_of(stone, 3), shade_of(fur, 2), shade_of(stone, 2)}, 8, {70, 140, 205},
        kClear, 31u, {kCrack, kPebbles, kBone}, shade_of(fur, 3)},
      // 3 Santa's sanctuary: snow in blue shade, so pale ghosts still show on it; holly, ice, drifts
      G{Floor::Grain, {shade_of(spirit, 3), shade_of(spirit, 2), shade_of(spirit, 1), shade_of(bone, 0)}, 8, {40, 150, 235},
        kClear, 41u, {kHolly, kIce, kDrift}, shade_of(spirit, 3)},
      // 4 Pine swamp: black water between mossy mud, reeds, lily pads, needles
      G{Floor::Grain, {shade_of(night, 2), shade_of(night, 1), shade_of(rot, 3), shade_of(toxic, 3)}, 8, {85, 115, 175},
        kClear, 51u, {kReeds, kLilyPad, kNeedles}, shade_of(night, 3)},
      // 5 Great libruary: polished floorboards, loose pages, ink, candle stubs
      G{Floor::Planks, {shade_of(wood, 3), shade_of(wood, 2), shade_of(wood, 2), shade_of(wood, 1)}, 8, {50, 128, 230},
        shade_of(cloak, 3), 61u, {kPage, kInkBlot, kCandleStub}, shade_of(wood, 3)},
      // 6 Withered sea: a cracked salt bed with shells, starfish and fish bones
      G{Floor::Flags, {shade_of(fur, 2), shade_of(bone, 2), shade_of(bone, 2), shade_of(bone, 1)}, 16, {70, 150, 200},
        shade_of(fur, 2), 71u, {kShell, kStarfish, kFishBone}, shade_of(wood, 3)},
      // 7 Olimpus: white marble slabs with gold joints, laurel and coins
      G{Floor::Slabs, {shade_of(stone, 1), shade_of(bone, 2), shade_of(bone, 1), shade_of(bone, 0)}, 8, {40, 110, 210},
        shade_of(gold, 2), 81u, {kLaurel, kGoldCoin, kMarbleCrack}, shade_of(stone, 2)},
      // 8 Valhalla: blue slate flagstones, glowing runes, straw, shield pieces
      G{Floor::Flags, {shade_of(steel, 3), shade_of(night, 1), shade_of(steel, 2), shade_of(steel, 2)}, 8, {60, 140, 230},
        shade_of(night, 3), 91u, {kRuneGlow, kStraw, kShieldBit}, shade_of(night, 3)},
      // 9 Great East: woven sage mats, cherry petals, stepping stones, moss
      G{Floor::Mats, {shade_of(rot, 2), shade_of(rot, 1), shade_of(rot, 1), shade_of(rot, 0)}, 8, {40, 120, 225},
        shade_of(moss, 3), 101u, {kPetals, kStepStone, kMossPatch}, shade_of(stone, 3)},
      // 10 Evil Spirits sanctuary: violet-black stone, sigils, black candles, bone shards
      G{Floor::Grain, {shade_of(night, 3), shade_of(cloak, 3), shade_of(night, 2), shade_of(cloak, 2)}, 8, {60, 130, 210},
        kClear, 111u, {kSigil, kBlackCandle, kShard}, shade_of(night, 3)},
      // 11 Kentlworth castle: grey stone courses, moss in the joints
      G{Floor::Bricks, {shade_of(stone, 3), shade_of(stone, 2), shade_of(stone, 2), shade_of(stone, 1)}, 8, {45, 128, 225},
        shade_of(cloak, 3), 121u, {kMossCrack, kPuddle, kBone}, shade_of(cloak, 3)},
      // 12 Mystery shack: a trodden yard in autumn, pine cones, leaves and a strange question
      G{Floor::Grain, {shade_of(wood, 2), shade_of(gold, 3), shade_of(wood, 1), shade_of(gold, 2)}, 8, {60, 140, 225},
        kClear, 131u, {kPineCone, kMapleLeaf, kQuestion}, shade_of(wood, 3)},
      // 13 Desert planet: orange dunes, dark rocks, small craters, violet crystals
      G{Floor::Dunes, {shade_of(ember, 3), shade_of(ember, 2), shade_of(ember, 2), shade_of(gold, 2)}, 16, {60, 150, 230},
        kClear, 141u, {kRock, kCrater, kCrystal}, shade_of(ember, 3)},
  }};
  return kLooks[static_cast<std::size_t>(map)];
}

// ---- the previews ---------------------------------------------------------------------------

constexpr int kPreview = 96;

// A small picture of a map: nine of its tiles and five of its walls, standing on their bases,
// the farther first.
Image preview_of(const SpriteSet& set, int map) {
  Image img(kPreview, kPreview);
  if (const plat::Sprite* tiles = set.find(spr::s_tileset_0 + map)) {
    constexpr int kTiles[3][3] = {{4, 1, 5}, {5, 4, 2}, {3, 5, 4}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        draw_over(img, tiles->frames[static_cast<std::size_t>(kTiles[r][c])], c * kTileSize, r * kTileSize);
  }
  constexpr int kSpots[5][2] = {{22, 30}, {74, 38}, {48, 60}, {16, 86}, {80, 92}};
  for (int k = 0; k < 5; ++k) {
    const plat::Sprite* wall = set.find(first_wall_of(map) + k % wall_looks_of(map));
    if (!wall) continue;
    const Image& f = wall->frames[static_cast<std::size_t>(k) % wall->frames.size()];
    const bool mirror = k % 2 == 1 && map != 13;
    draw_over(img, mirror ? flipped_x(f) : f, kSpots[k][0] - static_cast<int>(wall->xorigin), kSpots[k][1] - static_cast<int>(wall->yorigin));
  }
  // A dark frame round the picture so that it reads on any card.
  for (int i = 0; i < kPreview; ++i) img.at(i, 0) = img.at(i, kPreview - 1) = img.at(0, i) = img.at(kPreview - 1, i) = kOutline;
  return img;
}

}  // namespace

Image ground_tile(int map, int tile) {
  const GroundLook& g = look_of(map);
  Image img = floor_tile(g, tile);
  if (tile > 0) scatter(img, g, tile);
  return img;
}

void paint_ground(SpriteSet& out) {
  for (int map = 0; map < 14; ++map) {
    std::vector<Image> tiles;
    for (int t = 0; t < kTileCount; ++t) tiles.push_back(ground_tile(map, t));
    out.put(spr::s_tileset_0 + map, make_sprite(std::move(tiles), Origin{0, 0}));
  }
}

void paint_previews(SpriteSet& out) {
  std::vector<Image> frames;
  for (int map = 0; map < 14; ++map) frames.push_back(preview_of(out, map));
  out.put(spr::s_map_preview_0, make_sprite(std::move(frames), Origin{0, 0}));
}

}  // namespace art
