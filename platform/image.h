#pragma once
// Plain RGBA pixel buffers: what the painter makes and the renderer uploads.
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

}  // namespace plat
