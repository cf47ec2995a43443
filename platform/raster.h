#pragma once
// The CPU painter behind the world pass and the off-screen surfaces: convex shapes and
// transformed images, sampled at pixel centres (no smoothing: pixel art stays crisp), with the
// three blend modes of the canvas. Internal to the platform layer.
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/types.h"

namespace plat {

struct Vec2 {
  double x = 0, y = 0;
};

// Straight (not premultiplied) colour and opacity, 0 to 1, four floats a point.
struct FloatImage {
  int w = 0, h = 0;
  std::vector<float> px;
  FloatImage() = default;
  FloatImage(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height * 4, 0.f) {}
};

// Memory the painter reuses from call to call: texels and rows made ready for blending.
struct RasterScratch {
  std::vector<std::uint64_t> texels, row;
  std::vector<Rgba> sampled;
  std::vector<float> factors;
};

// Where the painter draws: an opaque 8-bit image (the world) or a float image (a surface).
// Drawing coordinates minus the offset are the target's pixel coordinates. With scratch memory
// the painter works out each texel of an image once per call rather than at every pixel.
struct RasterTarget {
  Image* rgba = nullptr;
  FloatImage* floats = nullptr;
  double ox = 0, oy = 0;
  RasterScratch* scratch = nullptr;
  int width() const { return rgba ? rgba->w : (floats ? floats->w : 0); }
  int height() const { return rgba ? rgba->h : (floats ? floats->h : 0); }
};

// local -> drawing coordinates: (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// The part of an image to draw.
struct ImageRect {
  const Image* image = nullptr;
  int x = 0, y = 0, w = 0, h = 0;
};

// Fills a convex polygon given in drawing coordinates (either winding); with a hole, the
// points inside `hole` (also convex, inside the polygon) are left alone.
void raster_polygon(const RasterTarget& t, const Vec2* pts, int n, const Vec2* hole, int hole_n, Colour c,
                    double alpha, Blend blend);

// Draws the image rectangle mapped by the affine map (its local pixel x, y covers x to x + 1),
// each texel times the colour, its opacity times alpha.
void raster_image(const RasterTarget& t, const ImageRect& src, const Affine& map, Colour c, double alpha, Blend blend);
// The same pixels, worked out texel by texel through one writer per point: the plain painter
// that the quicker paths of raster_image are held to.
void raster_image_texelwise(const RasterTarget& t, const ImageRect& src, const Affine& map, Colour c, double alpha,
                            Blend blend);

// An image with every texel worked out for Normal blending onto an 8-bit target under one colour
// and alpha: the caller keeps it to draw the same image in the same colour many times.
struct ReadyImage {
  int w = 0, h = 0;
  std::vector<std::uint64_t> texels;
};
void raster_make_ready(const Image& img, Colour c, double alpha, ReadyImage& out);
// raster_image(t, {&image, whole}, map, c, alpha, Blend::Normal) from the ready image, onto an
// 8-bit target with scratch memory.
void raster_image_ready(const RasterTarget& t, const ReadyImage& r, const Affine& map);

// Axis-aligned squares of whole pixels in target coordinates, each with its own blend.
struct PixelSquare {
  int x = 0, y = 0, side = 1;
  Colour colour = c_white;
  float alpha = 1;
  Blend blend = Blend::Normal;
};
void raster_squares(const RasterTarget& t, const PixelSquare* squares, std::size_t count);

// The float image as 8-bit colour and opacity (to draw a surface like any image).
void float_to_rgba(const FloatImage& f, Image& out);

}  // namespace plat
