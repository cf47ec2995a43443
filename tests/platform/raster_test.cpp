// A float surface becomes 8-bit colour by rounding every channel to the nearest step, halves away
// from zero, as lround does; what lies outside 0 to 1 is cut first, and not-a-number is 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/raster.h"

namespace {

TEST(Raster, FloatChannelsBecomeBytesRoundedAsLroundRoundsThem) {
  std::vector<float> values = {0.f, -0.f, 1.f, 0.5f / 255.f, 127.5f / 255.f, 254.5f / 255.f, -3.f, 7.f,
                               std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  // Every 997th float from just below 0 to just above 1, the halves between steps among them.
  for (std::uint32_t bits = 0; bits <= 0x3F800400u; bits += 997) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    values.push_back(v);
    values.push_back(-v);
  }
  while (values.size() % 4) values.push_back(0.f);
  plat::FloatImage f(static_cast<int>(values.size() / 4), 1);
  std::copy(values.begin(), values.end(), f.px.begin());
  plat::Image out;
  plat::float_to_rgba(f, out);
  ASSERT_EQ(out.w, f.w);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const float v = values[k];
    const auto want = std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    const plat::Rgba& p = out.px[k / 4];
    const int got = k % 4 == 0 ? p.r : k % 4 == 1 ? p.g : k % 4 == 2 ? p.b : p.a;
    ASSERT_EQ(got, want) << "channel value " << v;
  }
}

}  // namespace

namespace {

// Deterministic noise for test pictures.
struct Noise {
  std::uint32_t s = 12345;
  std::uint8_t byte() {
    s = s * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>(s >> 24);
  }
};

// Texels of every kind: clear, opaque and in between, with colour in each channel.
plat::Image noisy_image(int w, int h, Noise& n) {
  plat::Image img(w, h);
  for (plat::Rgba& p : img.px) {
    const std::uint8_t kind = n.byte();
    p = plat::Rgba{n.byte(), n.byte(), n.byte(), kind < 60 ? std::uint8_t{0} : kind < 120 ? std::uint8_t{255} : n.byte()};
  }
  return img;
}

plat::Affine placed(double x, double y, double xs, double ys, double degrees) {
  const double r = degrees * 3.14159265358979 / 180, c = std::cos(r), s = std::sin(r);
  plat::Affine m;
  m.a = xs * c;
  m.b = -xs * s;
  m.c = ys * s;
  m.d = ys * c;
  m.tx = x;
  m.ty = y;
  return m;
}

// Normal blending onto the world's 8-bit image takes quicker paths (texels made ready row by row,
// clear ends cut, copies kept between draws); each must give exactly the pixels of the plain
// texel-by-texel painter, whatever the scale, mirroring, turn, tint, alpha or clipping.
TEST(Raster, QuickNormalBlendingGivesThePlainPaintersPixels) {
  Noise noise;
  const plat::Image sprite = noisy_image(13, 9, noise);
  const plat::Image background = noisy_image(48, 36, noise);
  struct Map {
    const char* name;
    plat::Affine m;
  };
  const Map maps[] = {
      {"as it is", placed(10, 8, 1, 1, 0)},
      {"enlarged 1.5", placed(7.3, 5.6, 1.5, 1.5, 0)},
      {"enlarged 3.7 past the right and bottom edges", placed(20.2, 12.9, 3.7, 3.7, 0)},
      {"shrunk 0.6", placed(3.5, 4.25, 0.6, 0.6, 0)},
      {"shrunk 0.3 one way, enlarged the other", placed(3.5, 4.25, 0.3, 2.2, 0)},
      {"mirrored", placed(30, 6, -1.5, 1.5, 0)},
      {"mirrored at its size", placed(30.5, 6, -1, 1, 0)},
      {"upside down", placed(12, 30, 2, -2, 0)},
      {"past the left and top edges", placed(-6.4, -3.2, 1.8, 1.8, 0)},
      {"turned 30 degrees", placed(20, 10, 1.4, 1.4, 30)},
      {"turned 90 degrees and shrunk", placed(20, 20, 0.7, 0.7, 90)},
      {"turned 200 degrees, mirrored, over the edges", placed(44, 30, -2.5, 2.5, 200)},
  };
  struct Tint {
    plat::Colour colour;
    double alpha;
  };
  const Tint tints[] = {{plat::c_white, 1}, {0xFF8040, 0.5}, {0x20A0FF, 0.03}, {plat::c_white, 0.7}, {plat::c_black, 1}};
  plat::RasterScratch scratch;
  for (const Map& map : maps)
    for (const Tint& tint : tints)
      for (const plat::ImageRect src : {plat::ImageRect{&sprite, 0, 0, 13, 9}, plat::ImageRect{&sprite, 2, 1, 9, 7}}) {
        SCOPED_TRACE(testing::Message() << map.name << ", tint " << std::hex << tint.colour << std::dec << " alpha "
                                        << tint.alpha << ", source " << src.w << "x" << src.h);
        plat::Image plain = background, quick = background, ready = background;
        plat::raster_image_texelwise(plat::RasterTarget{.rgba = &plain, .ox = 1, .oy = 2}, src, map.m, tint.colour,
                                     tint.alpha, plat::Blend::Normal);
        const plat::RasterTarget target{.rgba = &quick, .ox = 1, .oy = 2, .scratch = &scratch};
        plat::raster_image(target, src, map.m, tint.colour, tint.alpha, plat::Blend::Normal);
        ASSERT_TRUE(quick.px == plain.px);
        if (src.w != sprite.w) continue;
        plat::ReadyImage copy;
        plat::raster_make_ready(sprite, tint.colour, tint.alpha, copy);
        plat::raster_image_ready(plat::RasterTarget{.rgba = &ready, .ox = 1, .oy = 2, .scratch = &scratch}, copy, map.m);
        ASSERT_TRUE(ready.px == plain.px);
      }
}

// Subtractive blending onto a float surface (the light holes in the darkness) takes a quicker
// path too; it must give exactly the plain painter's values at every point.
TEST(Raster, QuickSubtractiveBlendingOnSurfacesGivesThePlainPaintersValues) {
  Noise noise;
  const plat::Image sprite = noisy_image(13, 9, noise);
  plat::FloatImage background(48, 36);
  for (float& v : background.px) v = noise.byte() / 255.f;
  const plat::Affine maps[] = {placed(10, 8, 1, 1, 0),         placed(7.3, 5.6, 1.5, 1.5, 0),
                               placed(20.2, 12.9, 3.7, 3.7, 0), placed(3.5, 4.25, 0.6, 0.6, 0),
                               placed(30, 6, -1.5, 1.5, 0),     placed(12, 30, 2, -2, 0),
                               placed(-6.4, -3.2, 1.8, 1.8, 0), placed(20, 10, 1.4, 1.4, 30),
                               placed(44, 30, -2.5, 2.5, 200)};
  const std::pair<plat::Colour, double> tints[] = {{plat::c_black, 1}, {plat::c_black, 0.5}, {plat::c_white, 1},
                                                   {0xFF8040, 0.37}, {plat::c_black, 0}};
  plat::RasterScratch scratch;
  for (std::size_t k = 0; k < std::size(maps); ++k)
    for (const auto& [colour, alpha] : tints)
      for (const plat::ImageRect src : {plat::ImageRect{&sprite, 0, 0, 13, 9}, plat::ImageRect{&sprite, 2, 1, 9, 7}}) {
        SCOPED_TRACE(testing::Message() << "placement " << k << ", tint " << std::hex << colour << std::dec
                                        << " alpha " << alpha << ", source " << src.w << "x" << src.h);
        plat::FloatImage plain = background, quick = background;
        plat::raster_image_texelwise(plat::RasterTarget{.floats = &plain, .ox = 1, .oy = 2}, src, maps[k], colour,
                                     alpha, plat::Blend::Subtract);
        plat::raster_image(plat::RasterTarget{.floats = &quick, .ox = 1, .oy = 2, .scratch = &scratch}, src, maps[k],
                           colour, alpha, plat::Blend::Subtract);
        ASSERT_EQ(0, std::memcmp(quick.px.data(), plain.px.data(), plain.px.size() * sizeof(float)));
      }
}

// Squares of one colour blend as a polygon over the same pixels does.
TEST(Raster, SquaresBlendAsPolygonsDo) {
  Noise noise;
  const plat::Image background = noisy_image(20, 20, noise);
  for (const float alpha : {1.f, 0.5f, 0.01f, 0.9f}) {
    plat::Image squares = background, polygon = background;
    const plat::PixelSquare q{.x = -2, .y = 3, .side = 9, .colour = 0x3080F0, .alpha = alpha};
    plat::raster_squares(plat::RasterTarget{.rgba = &squares}, &q, 1);
    const plat::Vec2 corners[] = {{-2, 3}, {7, 3}, {7, 12}, {-2, 12}};
    plat::raster_polygon(plat::RasterTarget{.rgba = &polygon}, corners, 4, nullptr, 0, q.colour, alpha, plat::Blend::Normal);
    EXPECT_TRUE(squares.px == polygon.px) << "alpha " << alpha;
  }
}

}  // namespace
