/*
 * Turns letter templates and simple shapes into finished sprite images. Drawing fills a Layer, a
 * grid of inks that hold either a material or a fixed colour; shade() then lights the silhouette,
 * outline() rings it, and make_sprite() bundles the images with an origin and a mask. Lighting
 * looks at neighbouring cells, so edits to a layer must come before render(). The image helpers
 * work on colours already resolved, and the noise functions depend on their arguments alone.
 */
#include "assets/painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace art {

// ---- legend -------------------------------------------------------------------------------

namespace {
// Entry r is the key of the Ramp whose value is r, so the order must follow that enum. Keys must
// be lower case: the capital, one shade darker, is derived from each.
constexpr char kMaterialKeys[kRampCount] = {'b', 'f', 'z', 'r', 'e', 'y', 'g', 't', 'i',
                                            'v', 's', 'o', 'w', 'k', 'p', 'n', 'h', 'm'};
}  // namespace

Legend::Legend() {
  for (auto& k : known_) k = false;
  set('_', Ink::none());
  for (int r = 0; r < kRampCount; ++r) {
    const char key = kMaterialKeys[r];
    set(key, Ink::mat(static_cast<Ramp>(r)));
    set(static_cast<char>(key - 'a' + 'A'), Ink::mat(static_cast<Ramp>(r), 1));
  }
  set('#', Ink::fixed(kOutline));
  set('+', Ink::fixed(kWhite));
  set('@', Ink::fixed(kBlack));
  set('*', Ink::fixed(kEyeRed));
  set('!', Ink::fixed(kEyeYellow));
  set('$', Ink::fixed(kEyeGreen));
  set('&', Ink::fixed(kEyeCyan));
  set('%', Ink::fixed(kEyeViolet));
}

Legend& Legend::set(char key, Ink ink) {
  const auto k = static_cast<unsigned char>(key) & 127u;
  ink_[k] = ink;
  known_[k] = true;
  return *this;
}

// An unknown key gives nullptr, which stamp() skips, so '.' keeps what lies beneath, while '_' is
// a known key that erases it.
const Ink* Legend::find(char key) const {
  const auto k = static_cast<unsigned char>(key) & 127u;
  return known_[k] ? &ink_[k] : nullptr;
}

const Legend& standard_legend() {
  static const Legend legend;  // immutable once made
  return legend;
}

// ---- layer --------------------------------------------------------------------------------

Layer::Layer(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w * h)) {}

// Cells outside the layer are dropped here, so the shapes built on put() may overhang the edges.
void Layer::put(int x, int y, const Ink& ink) {
  if (inside(x, y)) cells_[static_cast<std::size_t>(y * w_ + x)] = ink;
}

// A mirrored row turns within its own length, so the rows of a mirrored template must be equally
// long to stay aligned.
void Layer::stamp(int x, int y, Grid rows, const Legend& legend, bool mirror) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const char* row = rows[r];
    const int n = static_cast<int>(std::strlen(row));
    for (int i = 0; i < n; ++i)
      if (const Ink* ink = legend.find(row[i])) put(x + (mirror ? n - 1 - i : i), y + static_cast<int>(r), *ink);
  }
}

void Layer::rect(int x, int y, int w, int h, const Ink& ink) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) put(i, j, ink);
}

// A texel belongs to the ellipse when its centre does: with cx 4.5 and rx 3.6 the middle row
// covers x 1 to 7. An empty ink cuts a hole.
void Layer::ellipse(double cx, double cy, double rx, double ry, const Ink& ink) {
  if (rx <= 0 || ry <= 0) return;
  const int x0 = static_cast<int>(cx - rx) - 1, x1 = static_cast<int>(cx + rx) + 1;
  const int y0 = static_cast<int>(cy - ry) - 1, y1 = static_cast<int>(cy + ry) + 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) put(x, y, ink);
    }
}

// Bresenham's line with both ends drawn. dy is kept negative so that one error term serves both
// axes; from (0,0) to (3,1) it visits (0,0), (1,0), (2,1), (3,1).
void Layer::line(int x0, int y0, int x1, int y1, const Ink& ink) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    put(x0, y0, ink);
    if (x0 == x1 && y0 == y1) break;
    // Both tests must use the error from before either step, or diagonal moves go astray.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// Walks the longer axis one texel at a time, stamping a dot at each step. Equal ends give n = 0
// and a single dot, without dividing by zero.
void Layer::stroke(int x0, int y0, int x1, int y1, int width, const Ink& ink) {
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  const double r = width / 2.0;
  for (int i = 0; i <= n; ++i) {
    const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
    const double x = x0 + (x1 - x0) * t + 0.5, y = y0 + (y1 - y0) * t + 0.5;
    if (width <= 1)
      put(static_cast<int>(x), static_cast<int>(y), ink);
    else
      ellipse(x, y, r, r, ink);
  }
}

void Layer::blit(const Layer& src, int x, int y, bool mirror) {
  for (int j = 0; j < src.h(); ++j)
    for (int i = 0; i < src.w(); ++i)
      if (src.at(i, j).filled()) put(x + (mirror ? src.w() - 1 - i : i), y + j, src.at(i, j));
}

// Bias is kept, so light and dark parts survive. Successive swaps chain: after steel to gold, a
// swap from gold also takes the former steel.
void Layer::swap(Ramp from, Ramp to) {
  for (auto& c : cells_)
    if (c.kind == Ink::Material && c.ramp == from) c.ramp = to;
}

// Copies empty cells too, so the old right half is fully replaced; an odd width leaves the middle
// column alone.
void Layer::mirror_left() {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_ / 2; ++x) put(w_ - 1 - x, y, at(x, y));
}

void Layer::mirror_top() {
  for (int y = 0; y < h_ / 2; ++y)
    for (int x = 0; x < w_; ++x) put(x, h_ - 1 - y, at(x, y));
}

void Layer::flip_x() {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_ / 2; ++x)
      std::swap(cells_[static_cast<std::size_t>(y * w_ + x)], cells_[static_cast<std::size_t>(y * w_ + w_ - 1 - x)]);
}

void Layer::shift(int dx, int dy) {
  // A separate layer is needed, since moving in place would overwrite cells not yet read.
  Layer moved(w_, h_);
  moved.blit(*this, dx, dy);
  *this = std::move(moved);
}

// ---- shading ------------------------------------------------------------------------------

Image shade(const Layer& layer, const Light& light) {
  Image img(layer.w(), layer.h());
  for (int y = 0; y < layer.h(); ++y)
    for (int x = 0; x < layer.w(); ++x) {
      const Ink& ink = layer.at(x, y);
      if (ink.kind == Ink::Empty) continue;
      if (ink.kind == Ink::Fixed) {
        img.at(x, y) = ink.rgba;
        continue;
      }
      // For a locked ink the bias is the shade itself, not an offset, and light is ignored.
      if (ink.locked) {
        img.at(x, y) = shade_of(ink.ramp, ink.bias);
        continue;
      }
      // Light falls on the silhouette from the top left: a bright rim on upper and left edges,
      // a shaded band along lower and right edges.
      auto solid = [&](int i, int j) { return layer.filled(i, j); };
      // With shadow 2, a bar three texels tall gets, away from its ends, depths 3, 2 and 1 from
      // the top, hence shades 0 (if highlights are on), 2 and 3.
      int depth = 1;  // distance to the lower-right edge, up to shadow + 1
      while (depth <= light.shadow && solid(x + depth, y) && solid(x, y + depth) && solid(x + depth, y + depth)) ++depth;
      const bool lit_edge = !solid(x - 1, y) || !solid(x, y - 1);
      int s = 1;
      if (depth > light.shadow)
        s = lit_edge && light.highlight ? 0 : 1;
      else if (lit_edge && light.shadow == 1)
        s = 1;  // lit on one side, shaded on the other: a thin part reads flat
      else
        s = depth == 1 && light.shadow >= 2 ? 3 : 2;
      // A material lying under another one is in its shadow.
      if (light.by_material && s < 2 && solid(x, y - 1)) {
        // Only another material casts this shadow; a fixed colour above does not.
        const Ink& above = layer.at(x, y - 1);
        if (above.kind == Ink::Material && above.ramp != ink.ramp) s = 2;
      }
      img.at(x, y) = shade_of(ink.ramp, s + ink.bias);
    }
  return img;
}

void outline(Image& img, Rgba colour) {
  auto solid = [&](int x, int y) { return img.inside(x, y) && img.at(x, y).a >= 160; };
  // Collected first and painted afterwards; otherwise each new outline texel would count as solid
  // and the ring would spread.
  std::vector<std::pair<int, int>> ring;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y).a == 0 && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
        ring.emplace_back(x, y);
  for (auto [x, y] : ring) img.at(x, y) = colour;
}

Image render(const Layer& layer, const Light& light, Rgba outline_colour) {
  Image img = shade(layer, light);
  outline(img, outline_colour);
  return img;
}

// The template sits one texel in, leaving room for the outline, so w and h should exceed its size
// by two: a 12 by 14 page takes 14 by 16.
Image stamped(int w, int h, Grid rows) {
  Layer l(w, h);
  l.stamp(1, 1, rows);
  return render(l);
}

// ---- images -------------------------------------------------------------------------------

Image flipped_x(const Image& img) {
  Image out(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) out.at(img.w - 1 - x, y) = img.at(x, y);
  return out;
}

Image shifted(const Image& img, int dx, int dy) {
  Image out(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (out.inside(x + dx, y + dy)) out.at(x + dx, y + dy) = img.at(x, y);
  return out;
}

void draw_over(Image& dst, const Image& src, int ox, int oy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      if (!dst.inside(x + ox, y + oy)) continue;
      const Rgba s = src.at(x, y);
      if (s.a == 0) continue;
      Rgba& d = dst.at(x + ox, y + oy);
      // Source-over blending with straight alpha. Alpha 128 over an opaque texel gives da 127 and
      // oa 255, so 200 over 100 becomes 150. Skipping s.a == 0 above keeps oa from being zero.
      const int sa = s.a, da = d.a * (255 - sa) / 255, oa = sa + da;
      auto mix = [&](int sc, int dc) { return static_cast<std::uint8_t>((sc * sa + dc * da) / oa); };
      d = Rgba{mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>(oa)};
    }
}

// Scales the height by num/den with the bottom row fixed; num must not be zero. At 1/2, a 10-row
// image fills rows 5 to 9 and leaves the rest blank.
Image squashed(const Image& img, int num, int den) {
  Image out(img.w, img.h);
  for (int y = 0; y < img.h; ++y) {
    const int from_bottom = (img.h - 1 - y) * den / num;
    const int sy = img.h - 1 - from_bottom;
    if (sy < 0) continue;
    for (int x = 0; x < img.w; ++x) out.at(x, y) = img.at(x, sy);
  }
  return out;
}

void fade(Image& img, int a) {
  for (auto& p : img.px) p.a = static_cast<std::uint8_t>(p.a * a / 255);
}

void recolour(Image& img, Rgba from, Rgba to) {
  for (auto& p : img.px)
    if (p == from) p = to;
}

// ---- noise --------------------------------------------------------------------------------

std::uint32_t hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

int value_noise(int x, int y, int cell, std::uint32_t seed) {
  // Rounds down for negatives too, keeping fx and fy in 0 to cell - 1: x = -1 with cell 4 gives cx
  // -1 and fx 3.
  auto floor_div = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  const int cx = floor_div(x, cell), cy = floor_div(y, cell);
  const int fx = x - cx * cell, fy = y - cy * cell;
  auto corner = [&](int i, int j) { return static_cast<int>(hash(cx + i, cy + j, seed) & 255u); };
  const int top = corner(0, 0) * (cell - fx) + corner(1, 0) * fx;
  const int bottom = corner(0, 1) * (cell - fx) + corner(1, 1) * fx;
  // The weights add up to cell * cell, so the result stays within 0 to 255.
  return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

// ---- sprites ------------------------------------------------------------------------------

plat::Sprite make_sprite(std::vector<Image> frames, Origin origin, plat::MaskKind mask, bool mask_per_frame) {
  plat::Sprite s;
  s.frames = std::move(frames);
  s.xorigin = origin.x;
  s.yorigin = origin.y;
  s.mask = mask;
  s.mask_per_frame = mask_per_frame;
  s.placeholder = false;
  return s;
}

plat::Sprite make_actor_sprite(std::vector<Image> frames, Origin origin) {
  plat::Sprite s = make_sprite(std::move(frames), origin);
  s.mask_even_about_origin = true;
  return s;
}

// Centres a box 2 * foot.half wide on the wall's base. Needs at least one frame, none smaller than
// the first, and foot.half of 1 or more for a valid clamp.
plat::Sprite make_wall_sprite(std::vector<Image> frames, Origin origin, Footprint foot) {
  // The middle of the opaque texels of the bottom rows, over every frame.
  const int w = frames.front().w, h = frames.front().h, base = static_cast<int>(origin.y);
  int lo = w, hi = -1;
  for (const Image& f : frames)
    for (int y = std::max(0, base - foot.depth + 1); y <= base && y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (f.at(x, y).a) lo = std::min(lo, x), hi = std::max(hi, x);
  const int ox = static_cast<int>(origin.x);
  // With no opaque texel in those rows, hi stays below lo and the origin serves as the middle.
  const int middle = hi < lo ? ox : (lo + hi + 1) / 2;
  // The clamp keeps the origin's column inside the box. With half 8 and ox 16, a middle of 18
  // gives 10 to 25, while 30 is held to 16 to 31.
  const int left = std::clamp(middle - foot.half, ox - 2 * foot.half + 1, ox);
  plat::Sprite s = make_sprite(std::move(frames), origin);
  s.bbox_auto = false;
  s.bbox_left = left;
  s.bbox_right = left + 2 * foot.half - 1;
  s.bbox_top = base - foot.depth + 1;
  s.bbox_bottom = base;
  return s;
}

}  // namespace art
