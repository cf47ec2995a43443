#pragma once
// Plain RGBA pixel buffers: what the painter makes and the renderer uploads.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace plat {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Image {
  int w = 0, h = 0;
  std::vector<Rgba> px;  // row-major, w * h

  Image() = default;
  Image(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width * height)) {}
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Rgba& at(int x, int y) { return px[static_cast<std::size_t>(y * w + x)]; }
  const Rgba& at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
};

// The part of an image changed since it was last uploaded: the box round every change.
struct ChangedArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // right and bottom exclusive
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  void add(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (empty()) *this = ChangedArea{x, y, x + w, y + h};
    else *this = ChangedArea{std::min(x0, x), std::min(y0, y), std::max(x1, x + w), std::max(y1, y + h)};
  }
  void all(const Image& img) { *this = ChangedArea{0, 0, img.w, img.h}; }
};

}  // namespace plat
