// The ground and walls of the 14 maps and their previews: tiles that join without seams in any
// combination, walls that block with the shape they show, maps that differ at a glance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "assets/ground.h"
#include "assets/names.h"
#include "assets/sprite_set.h"
#include "tests/assets/painted.h"

namespace {

using test::painted;

int diff(plat::Rgba a, plat::Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The mean colour difference across a vertical line between column x of one tile and column
// x + 1 of another (x = 31: the right edge of `left` against the left edge of `right`).
double contrast_across(const plat::Image& left, const plat::Image& right, int x) {
  double sum = 0;
  for (int y = 0; y < art::kTileSize; ++y) sum += diff(left.at(x, y), right.at((x + 1) % art::kTileSize, y));
  return sum / art::kTileSize;
}
double contrast_below(const plat::Image& top, const plat::Image& bottom, int y) {
  double sum = 0;
  for (int x = 0; x < art::kTileSize; ++x) sum += diff(top.at(x, y), bottom.at(x, (y + 1) % art::kTileSize));
  return sum / art::kTileSize;
}

TEST(GroundArt, EveryMapHasSevenOpaqueTilesOfOneCell) {
  for (int map = 0; map < art::kMapCount; ++map) {
    const plat::Sprite& set = painted(spr::s_tileset_0 + map);
    SCOPED_TRACE(set.name);
    ASSERT_EQ(set.frames.size(), static_cast<std::size_t>(art::kTileCount));
    EXPECT_EQ(set.xorigin, 0);
    EXPECT_EQ(set.yorigin, 0);
    for (const auto& f : set.frames) {
      ASSERT_EQ(f.w, art::kTileSize);
      ASSERT_EQ(f.h, art::kTileSize);
      for (const auto& p : f.px) ASSERT_EQ(p.a, 255) << "the ground has no holes";
    }
  }
}

// The tile set's rule: every tile carries the same floor on its outer ring, and that floor runs
// on across the tile's edges as it does inside. So the edge texels of any two neighbours agree.
TEST(GroundArt, TilesJoinWithoutSeamsInAnyCombination) {
  for (int map = 0; map < art::kMapCount; ++map) {
    const plat::Sprite& set = painted(spr::s_tileset_0 + map);
    SCOPED_TRACE(set.name);
    ASSERT_EQ(set.frames.size(), static_cast<std::size_t>(art::kTileCount));
    const plat::Image& first = set.frames[1];
    for (int t = 2; t < art::kTileCount; ++t)
      for (int y = 0; y < art::kTileSize; ++y)
        for (int x = 0; x < art::kTileSize; ++x) {
          const bool ring = std::min(std::min(x, y), std::min(31 - x, 31 - y)) < art::kTileRing;
          if (ring) {
            ASSERT_EQ(set.frames[t].at(x, y), first.at(x, y)) << "tile " << t << " at " << x << "," << y;
          }
        }
    // Within a tile neighbouring columns differ by some amount; across the edge between two
    // tiles they may differ hardly more than along the floor's most contrasting line inside a
    // tile (a seam would stand out by far more).
    double inside_x = 0, inside_y = 0;
    for (int k = 0; k < art::kTileSize - 1; ++k) {
      inside_x = std::max(inside_x, contrast_across(first, first, k));
      inside_y = std::max(inside_y, contrast_below(first, first, k));
    }
    for (int a = 1; a < art::kTileCount; ++a)
      for (int b = 1; b < art::kTileCount; ++b) {
        EXPECT_LE(contrast_across(set.frames[a], set.frames[b], art::kTileSize - 1), inside_x * 1.1) << a << " left of " << b;
        EXPECT_LE(contrast_below(set.frames[a], set.frames[b], art::kTileSize - 1), inside_y * 1.1) << a << " above " << b;
      }
  }
}

plat::Rgba mean_colour(const plat::Image& f) {
  long r = 0, g = 0, b = 0;
  for (const auto& p : f.px) r += p.r, g += p.g, b += p.b;
  const long n = static_cast<long>(f.px.size());
  return plat::Rgba{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255};
}

TEST(GroundArt, MapsDifferAtAGlance) {
  // The commonest tile of every map, by its mean colour: no two maps alike.
  for (int a = 0; a < art::kMapCount; ++a)
    for (int b = a + 1; b < art::kMapCount; ++b) {
      const plat::Rgba ca = mean_colour(painted(spr::s_tileset_0 + a).frames[4]);
      const plat::Rgba cb = mean_colour(painted(spr::s_tileset_0 + b).frames[4]);
      EXPECT_GE(diff(ca, cb), 30) << "maps " << a << " and " << b;
    }
}

TEST(Walls, FortyNineLooksStandOnTheirBaseAndBlockWithTheirFootprint) {
  std::set<std::uint64_t> looks;
  int total = 0;
  for (int map = 0; map < art::kMapCount; ++map)
    for (int k = 0; k < art::wall_looks_of(map); ++k) {
      const plat::Sprite& w = painted(art::first_wall_of(map) + k);
      SCOPED_TRACE(w.name);
      EXPECT_EQ(w.name, "s_wall_" + std::to_string(map) + "_" + std::to_string(k));
      ++total;
      looks.insert(art::fingerprint(w));
      EXPECT_EQ(w.yorigin, w.height() - 1) << "walls stand on their base";
      // One smooth box on the base row, under the origin, inside the picture and well below its
      // top: the crown never blocks.
      ASSERT_EQ(w.masks.size(), 1u);
      const plat::Mask& m = w.masks[0];
      EXPECT_EQ(m.kind, plat::MaskKind::Rectangle);
      EXPECT_EQ(m.bottom, w.height() - 1);
      EXPECT_TRUE(m.holds(w.xorigin, w.yorigin)) << "a wall's own spot is inside it";
      EXPECT_GE(m.left, 0);
      EXPECT_LT(m.right, w.width());
      EXPECT_EQ(m.width() % 2, 0);
      EXPECT_LE(m.height(), std::max(5, w.height() / 2)) << "only what stands on the ground blocks";
      // Every column of the footprint stands under some of the look's own texels.
      for (int x = m.left; x <= m.right; ++x) {
        bool painted_above = false;
        for (const plat::Image& f : w.frames)
          for (int y = 0; y < f.h; ++y) painted_above = painted_above || f.at(x, y).a > 0;
        EXPECT_TRUE(painted_above) << "column " << x;
      }
    }
  EXPECT_EQ(total, 49);
  EXPECT_EQ(looks.size(), 49u) << "the 49 looks are all different";
}

TEST(Previews, OneFramePerMapEachItsOwn) {
  const plat::Sprite& p = painted(spr::s_map_preview_0);
  ASSERT_EQ(p.frames.size(), static_cast<std::size_t>(art::kMapCount));
  std::set<std::uint64_t> seen;
  for (const auto& f : p.frames) {
    EXPECT_EQ(f.w, f.h) << "previews fill square cards";
    plat::Sprite one;
    one.frames = {f};
    seen.insert(art::fingerprint(one));
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(art::kMapCount));
}

}  // namespace
