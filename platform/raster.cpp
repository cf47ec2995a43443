#include "platform/raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace plat {
namespace {

// x * y / 255, rounded, for 0..255 operands.
inline unsigned mul255(unsigned x, unsigned y) {
  const unsigned v = x * y + 128;
  return (v + (v >> 8)) >> 8;
}

// ---- pixel writers: one source colour (0..255 straight) with opacity a onto a point ----------

template <Blend B>
struct Write8 {
  static void put(Rgba& d, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a == 0) return;
    if constexpr (B == Blend::Normal) {
      if (a == 255) {
        d = Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        return;
      }
      const unsigned ia = 255 - a;
      d.r = static_cast<std::uint8_t>(mul255(r, a) + mul255(d.r, ia));
      d.g = static_cast<std::uint8_t>(mul255(g, a) + mul255(d.g, ia));
      d.b = static_cast<std::uint8_t>(mul255(b, a) + mul255(d.b, ia));
      d.a = static_cast<std::uint8_t>(std::min(255u, mul255(a, a) + mul255(d.a, ia)));
    } else if constexpr (B == Blend::Add) {
      d.r = static_cast<std::uint8_t>(std::min(255u, d.r + mul255(r, a)));
      d.g = static_cast<std::uint8_t>(std::min(255u, d.g + mul255(g, a)));
      d.b = static_cast<std::uint8_t>(std::min(255u, d.b + mul255(b, a)));
      d.a = static_cast<std::uint8_t>(std::min(255u, d.a + mul255(a, a)));
    } else {
      d.r = static_cast<std::uint8_t>(mul255(d.r, 255 - mul255(r, a)));
      d.g = static_cast<std::uint8_t>(mul255(d.g, 255 - mul255(g, a)));
      d.b = static_cast<std::uint8_t>(mul255(d.b, 255 - mul255(b, a)));
      d.a = static_cast<std::uint8_t>(mul255(d.a, 255 - a));
    }
  }
};

// Surfaces keep floats so that repeated blending follows the stated arithmetic exactly.
template <Blend B>
struct WriteF {
  static void put(float* d, float r, float g, float b, float a) {
    if (a <= 0) return;
    if constexpr (B == Blend::Normal) {
      const float ia = 1 - a;
      d[0] = r * a + d[0] * ia;
      d[1] = g * a + d[1] * ia;
      d[2] = b * a + d[2] * ia;
      d[3] = a * a + d[3] * ia;
    } else if constexpr (B == Blend::Add) {
      d[0] = std::min(1.f, d[0] + r * a);
      d[1] = std::min(1.f, d[1] + g * a);
      d[2] = std::min(1.f, d[2] + b * a);
      d[3] = std::min(1.f, d[3] + a * a);
    } else {
      d[0] *= 1 - r * a;
      d[1] *= 1 - g * a;
      d[2] *= 1 - b * a;
      d[3] *= 1 - a;
    }
  }
};

unsigned channel(Colour c, int shift) { return (c >> shift) & 0xFFu; }

unsigned alpha255(double alpha) {
  return static_cast<unsigned>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

// ---- spans -----------------------------------------------------------------------------------

// The pixel range whose centres lie in [xl, xr) on a row.
inline void span_pixels(double xl, double xr, int w, int& p0, int& p1) {
  p0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5)));
  p1 = std::min(w, static_cast<int>(std::ceil(xr - 0.5)));
}

// Where a horizontal line at y crosses a convex polygon; false when it misses.
bool polygon_span(const Vec2* p, int n, double y, double& xl, double& xr) {
  xl = 1e300;
  xr = -1e300;
  for (int k = 0; k < n; ++k) {
    const Vec2& a = p[k];
    const Vec2& b = p[(k + 1) % n];
    if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
      const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      xl = std::min(xl, x);
      xr = std::max(xr, x);
    }
  }
  return xl <= xr;
}

template <class Fill>
void for_polygon_pixels(const RasterTarget& t, const Vec2* pts, int n, const Vec2* hole, int hole_n, Fill&& fill) {
  if (n < 3) return;
  double y0 = pts[0].y, y1 = pts[0].y;
  for (int k = 1; k < n; ++k) {
    y0 = std::min(y0, pts[k].y);
    y1 = std::max(y1, pts[k].y);
  }
  const int w = t.width(), h = t.height();
  const int r0 = std::max(0, static_cast<int>(std::ceil(y0 - t.oy - 0.5)));
  const int r1 = std::min(h, static_cast<int>(std::ceil(y1 - t.oy - 0.5)));
  for (int row = r0; row < r1; ++row) {
    const double yc = row + 0.5 + t.oy;
    double xl, xr;
    if (!polygon_span(pts, n, yc, xl, xr)) continue;
    int p0, p1;
    span_pixels(xl - t.ox, xr - t.ox, w, p0, p1);
    double hl, hr;
    if (hole && hole_n >= 3 && polygon_span(hole, hole_n, yc, hl, hr)) {
      int q0, q1;
      span_pixels(hl - t.ox, hr - t.ox, w, q0, q1);
      q0 = std::max(q0, p0);
      q1 = std::min(q1, p1);
      if (q0 < q1) {
        fill(row, p0, q0);
        fill(row, q1, p1);
        continue;
      }
    }
    fill(row, p0, p1);
  }
}

template <Blend B>
void polygon_blend(const RasterTarget& t, const Vec2* pts, int n, const Vec2* hole, int hole_n, Colour c, double alpha) {
  if (t.rgba) {
    const unsigned r = channel(c, 0), g = channel(c, 8), b = channel(c, 16), a = alpha255(alpha);
    Image& img = *t.rgba;
    for_polygon_pixels(t, pts, n, hole, hole_n, [&](int row, int p0, int p1) {
      Rgba* d = &img.px[static_cast<std::size_t>(row) * img.w];
      for (int x = p0; x < p1; ++x) Write8<B>::put(d[x], r, g, b, a);
    });
  } else if (t.floats) {
    const float r = channel(c, 0) / 255.f, g = channel(c, 8) / 255.f, b = channel(c, 16) / 255.f;
    const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    FloatImage& img = *t.floats;
    for_polygon_pixels(t, pts, n, hole, hole_n, [&](int row, int p0, int p1) {
      float* d = &img.px[(static_cast<std::size_t>(row) * img.w) * 4];
      for (int x = p0; x < p1; ++x) WriteF<B>::put(d + x * 4, r, g, b, a);
    });
  }
}

// Calls span(row, p0, p1, u, du, v, dv) for every target row the image rectangle covers: the
// pixels p0 to p1 of the row, the texel coordinates of p0's centre and their steps from pixel to
// pixel, in 32.32 fixed point (texel_index turns them into texels), so the inner loops do no
// rounding of their own.
template <class Span>
void for_image_spans(const RasterTarget& t, const ImageRect& src, const Affine& m, Span&& span) {
  const double det = m.a * m.d - m.b * m.c;
  if (src.w <= 0 || src.h <= 0 || !std::isfinite(det) || std::abs(det) < 1e-12) return;
  constexpr double kOne = 4294967296.0;
  const int w = t.width(), h = t.height();
  const std::int64_t vmax = static_cast<std::int64_t>(src.h) - 1;
  if (m.b == 0 && m.c == 0) {
    // Unturned: each row reads one texel row, and the columns follow the pixels.
    const double x0 = m.tx - t.ox, x1 = m.tx + m.a * src.w - t.ox;
    const double y0 = m.ty - t.oy, y1 = m.ty + m.d * src.h - t.oy;
    const int p0 = std::max(0, static_cast<int>(std::ceil(std::min(x0, x1) - 0.5)));
    const int p1 = std::min(w, static_cast<int>(std::ceil(std::max(x0, x1) - 0.5)));
    const int r0 = std::max(0, static_cast<int>(std::ceil(std::min(y0, y1) - 0.5)));
    const int r1 = std::min(h, static_cast<int>(std::ceil(std::max(y0, y1) - 0.5)));
    if (p0 >= p1 || r0 >= r1) return;
    const double ia = 1 / m.a, id = 1 / m.d;
    const auto du = static_cast<std::int64_t>(ia * kOne);
    const auto u0 = static_cast<std::int64_t>(std::floor(((p0 + 0.5 - x0) * ia) * kOne));
    for (int row = r0; row < r1; ++row) {
      std::int64_t iv = static_cast<std::int64_t>(std::floor((row + 0.5 - y0) * id));
      iv = iv < 0 ? 0 : (iv > vmax ? vmax : iv);
      span(row, p0, p1, u0, du, iv << 32, std::int64_t{0});
    }
    return;
  }
  const double ia = m.d / det, ic = -m.c / det, ib = -m.b / det, id = m.a / det;
  // The corners in target pixels.
  double ys[4];
  const double lx[4] = {0, static_cast<double>(src.w), static_cast<double>(src.w), 0};
  const double ly[4] = {0, 0, static_cast<double>(src.h), static_cast<double>(src.h)};
  for (int k = 0; k < 4; ++k) ys[k] = m.b * lx[k] + m.d * ly[k] + m.ty - t.oy;
  const int r0 = std::max(0, static_cast<int>(std::ceil(*std::min_element(ys, ys + 4) - 0.5)));
  const int r1 = std::min(h, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4) - 0.5)));
  const double sw = src.w, sh = src.h;
  const auto du = static_cast<std::int64_t>(ia * kOne), dv = static_cast<std::int64_t>(ib * kOne);
  for (int row = r0; row < r1; ++row) {
    const double Y = row + 0.5 + t.oy - m.ty;
    // u = u0 + ia * px and v = v0 + ib * px along the row.
    const double u0 = ia * (0.5 + t.ox - m.tx) + ic * Y;
    const double v0 = ib * (0.5 + t.ox - m.tx) + id * Y;
    double lo = 0, hi = w;
    auto limit = [&](double k0, double dk, double size) {
      if (std::abs(dk) < 1e-12) {
        if (k0 < 0 || k0 >= size) hi = lo - 1;
        return;
      }
      double a = (0 - k0) / dk, b = (size - k0) / dk;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    limit(u0, ia, sw);
    limit(v0, ib, sh);
    if (hi <= lo) continue;
    const int p0 = std::max(0, static_cast<int>(std::ceil(lo - 1e-9)));
    const int p1 = std::min(w, static_cast<int>(std::ceil(hi - 1e-9)));
    if (p0 >= p1) continue;
    span(row, p0, p1, static_cast<std::int64_t>(std::floor((u0 + ia * p0) * kOne)), du,
         static_cast<std::int64_t>(std::floor((v0 + ib * p0) * kOne)), dv);
  }
}

constexpr std::int64_t kTexel = std::int64_t{1} << 32;  // one texel in fixed point

// The texel a fixed-point coordinate falls in, kept inside 0 to max.
inline int texel_index(std::int64_t k, std::int64_t max) {
  k >>= 32;
  return static_cast<int>(k < 0 ? 0 : (k > max ? max : k));
}

// Calls texel(row, x, u, v) for every target pixel whose centre maps inside the image rectangle.
template <class Texel>
void for_image_pixels(const RasterTarget& t, const ImageRect& src, const Affine& m, Texel&& texel) {
  const std::int64_t umax = static_cast<std::int64_t>(src.w) - 1, vmax = static_cast<std::int64_t>(src.h) - 1;
  for_image_spans(t, src, m,
                  [&](int row, int p0, int p1, std::int64_t u, std::int64_t du, std::int64_t v, std::int64_t dv) {
                    for (int x = p0; x < p1; ++x, u += du, v += dv)
                      texel(row, x, texel_index(u, umax), texel_index(v, vmax));
                  });
}

// Texel by texel, through the pixel writers: every blend, both kinds of target.
template <Blend B>
void image_blend(const RasterTarget& t, const ImageRect& src, const Affine& m, Colour c, double alpha) {
  const Image& s = *src.image;
  const unsigned cr = channel(c, 0), cg = channel(c, 8), cb = channel(c, 16), ca = alpha255(alpha);
  if (ca == 0) return;
  if (t.rgba) {
    Image& img = *t.rgba;
    const Rgba* texels = s.px.data() + static_cast<std::ptrdiff_t>(src.y) * s.w + src.x;
    Rgba* out = img.px.data();
    if ((c & 0xFFFFFFu) == 0xFFFFFFu && ca == 255) {
      for_image_pixels(t, src, m, [&](int row, int x, int iu, int iv) {
        const Rgba& p = texels[static_cast<std::ptrdiff_t>(iv) * s.w + iu];
        if (p.a != 0) Write8<B>::put(out[static_cast<std::ptrdiff_t>(row) * img.w + x], p.r, p.g, p.b, p.a);
      });
    } else {
      for_image_pixels(t, src, m, [&](int row, int x, int iu, int iv) {
        const Rgba& p = texels[static_cast<std::ptrdiff_t>(iv) * s.w + iu];
        if (p.a != 0)
          Write8<B>::put(out[static_cast<std::ptrdiff_t>(row) * img.w + x], mul255(p.r, cr), mul255(p.g, cg),
                         mul255(p.b, cb), mul255(p.a, ca));
      });
    }
  } else if (t.floats) {
    FloatImage& img = *t.floats;
    const float fr = cr / 255.f / 255.f, fg = cg / 255.f / 255.f, fb = cb / 255.f / 255.f;
    const float fa = static_cast<float>(std::clamp(alpha, 0.0, 1.0)) / 255.f;
    for_image_pixels(t, src, m, [&](int row, int x, int iu, int iv) {
      const Rgba& p = s.px[static_cast<std::size_t>(src.y + iv) * s.w + src.x + iu];
      if (p.a == 0) return;
      WriteF<B>::put(&img.px[(static_cast<std::size_t>(row) * img.w + x) * 4], p.r * fr, p.g * fg, p.b * fb, p.a * fa);
    });
  }
}

// ---- Normal blending over 8-bit points, four channels per multiply ---------------------------

// Four points (or texels) at a time, every channel in its own 16-bit lane. These vectors never
// cross the file's edge, so the note that passing them changed ABI long ago is noise here.
#pragma GCC diagnostic ignored "-Wpsabi"
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
constexpr int kPerVector = 4;
static_assert(sizeof(Rgba) == 4 && std::endian::native == std::endian::little);

// mul255 in every lane: x * y + 128 stays below 2^16 for 0..255 operands, as does the sum.
inline Lanes16 mul255_lanes(Lanes16 x, Lanes16 y) {
  const Lanes16 v = x * y + 128;
  return (v + (v >> 8)) >> 8;
}

// A colour with opacity a made ready to lay over points: four 16-bit lanes (red, green, blue,
// opacity), each the channel times a in its low byte and 255 - a in its high byte.
using Ready = std::uint64_t;
constexpr Ready kClear = 0xFF00FF00FF00FF00ull;  // opacity 0: leaves the point as it is

inline Lanes16 tint_lanes(unsigned r, unsigned g, unsigned b, unsigned a) {
  const auto l = [](unsigned v) { return static_cast<std::uint16_t>(v); };
  return Lanes16{l(r), l(g), l(b), l(a), l(r), l(g), l(b), l(a), l(r), l(g), l(b), l(a), l(r), l(g), l(b), l(a)};
}

// Texels times the tint (red, green, blue and opacity lanes of each), made ready.
inline Lanes16 ready_lanes(Bytes16 texels, Lanes16 tint) {
  const Lanes16 x = mul255_lanes(__builtin_convertvector(texels, Lanes16), tint);
  const Lanes16 a = __builtin_shufflevector(x, x, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
  return mul255_lanes(x, a) | ((255 - a) << 8);
}

// Write8<Blend::Normal>::put on points from ready colours, with the same rounding in each lane.
// The two products of a channel never sum past 255 (x * a / 255 rounded is at most a), so the
// writer's cap never bites; opacity 0 gives the point back and opacity 255 the colour itself,
// as the writer's shortcuts do.
inline Bytes16 lay_lanes(Bytes16 points, Lanes16 s) {
  return __builtin_convertvector(mul255_lanes(__builtin_convertvector(points, Lanes16), s >> 8) + (s & 0xFF), Bytes16);
}

// Four texels from p times the tint (r, g, b, a), made ready into out.
inline void ready_four(const Rgba* p, Ready* out, unsigned r, unsigned g, unsigned b, unsigned a) {
  Bytes16 px;
  std::memcpy(&px, p, sizeof px);
  const Lanes16 made = ready_lanes(px, tint_lanes(r, g, b, a));
  std::memcpy(out, &made, sizeof made);
}

// Four points at d under the four ready colours at s.
inline void lay_four(Rgba* d, const Ready* s) {
  Bytes16 px;
  Lanes16 src;
  std::memcpy(&px, d, sizeof px);
  std::memcpy(&src, s, sizeof src);
  px = lay_lanes(px, src);
  std::memcpy(static_cast<void*>(d), &px, sizeof px);
}

// One texel times the tint, made ready, and one point under a ready colour: the same lanes in
// one 64-bit word, for the last few of a run.
inline Ready ready_texel(Rgba p, unsigned cr, unsigned cg, unsigned cb, unsigned ca) {
  const unsigned a = mul255(p.a, ca);
  const std::uint64_t ia = std::uint64_t{255 - a} << 8;
  return (mul255(mul255(p.r, cr), a) | ia) | (mul255(mul255(p.g, cg), a) | ia) << 16 |
         (mul255(mul255(p.b, cb), a) | ia) << 32 | (mul255(a, a) | ia) << 48;
}

inline void lay(Rgba& d, Ready s) {
  constexpr std::uint64_t kLow = 0x00FF00FF00FF00FFull;
  std::uint32_t p;
  std::memcpy(&p, &d, 4);
  const std::uint64_t x = (p & 0xFFu) | (p & 0xFF00u) << 8 | std::uint64_t{p & 0xFF0000u} << 16 |
                          std::uint64_t{p & 0xFF000000u} << 24;
  const std::uint64_t v = x * ((s >> 8) & 0xFF) + 0x0080008000800080ull;
  const std::uint64_t m = (((v + ((v >> 8) & kLow)) >> 8) & kLow) + (s & kLow);
  p = static_cast<std::uint32_t>((m & 0xFF) | (m >> 8 & 0xFF00) | (m >> 16 & 0xFF0000) | (m >> 24 & 0xFF000000));
  std::memcpy(static_cast<void*>(&d), &p, 4);
}

// The two loops that every enlarged glow and sprite runs through, built for the wider vector
// unit too where the processor has one (the same arithmetic, so the same pixels). Choosing the
// copy at load time needs the loader's indirect functions, which Linux has and Windows lacks.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__)
#define GRIMVALE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define GRIMVALE_WIDE_VECTORS
#endif

// The wide copies hand their helpers only pointers and numbers: a vector of this size passed by
// value between code built for the wider unit and code built without it changes the calling
// convention, which clang refuses even where the call is inlined.

// n texels times the tint (r, g, b, a), made ready.
GRIMVALE_WIDE_VECTORS void ready_run(const Rgba* p, Ready* out, int n, unsigned r, unsigned g, unsigned b, unsigned a) {
  int k = 0;
  for (; k + kPerVector <= n; k += kPerVector) ready_four(p + k, out + k, r, g, b, a);
  for (; k < n; ++k) out[k] = ready_texel(p[k], r, g, b, a);
}

// n points under n ready colours.
GRIMVALE_WIDE_VECTORS void lay_run(Rgba* d, const Ready* s, int n) {
  int k = 0;
  for (; k + kPerVector <= n; k += kPerVector) lay_four(d + k, s + k);
  for (; k < n; ++k) lay(d[k], s[k]);
}

template <class T>
T* room(std::vector<T>& v, int n) {
  if (v.size() < static_cast<std::size_t>(n)) v.resize(static_cast<std::size_t>(n));
  return v.data();
}

// Lays an unturned image. Its rows share their columns, so each texel row in view is sampled
// once into a row of ready colours (ready_row(iv, n, u, du, out) fills it), cut of its clear
// ends, and laid on every target row that reads it.
template <class ReadyRow>
void lay_unturned(const RasterTarget& t, const ImageRect& src, const Affine& m, ReadyRow&& ready_row) {
  Image& img = *t.rgba;
  const std::int64_t vmax = static_cast<std::int64_t>(src.h) - 1;
  int made = -1, q0 = 0, q1 = 0;
  Ready* row_px = nullptr;
  for_image_spans(t, src, m, [&](int row, int p0, int p1, std::int64_t u, std::int64_t du, std::int64_t v, std::int64_t) {
    const int iv = texel_index(v, vmax);
    if (iv != made) {
      made = iv;
      row_px = room(t.scratch->row, p1 - p0);
      ready_row(iv, p1 - p0, u, du, row_px);
      q0 = 0;
      q1 = p1 - p0;
      while (q0 < q1 && row_px[q0] == kClear) ++q0;
      while (q1 > q0 && row_px[q1 - 1] == kClear) --q1;
    }
    lay_run(img.px.data() + static_cast<std::ptrdiff_t>(row) * img.w + p0 + q0, row_px + q0, q1 - q0);
  });
}

// Lays an image row by row, ready_span(n, u, du, v, dv, out) giving the ready texels of a span.
template <class ReadySpan>
void lay_spans(const RasterTarget& t, const ImageRect& src, const Affine& m, ReadySpan&& ready_span) {
  Image& img = *t.rgba;
  for_image_spans(t, src, m, [&](int row, int p0, int p1, std::int64_t u, std::int64_t du, std::int64_t v, std::int64_t dv) {
    Ready* row_px = room(t.scratch->row, p1 - p0);
    ready_span(p1 - p0, u, du, v, dv, row_px);
    lay_run(img.px.data() + static_cast<std::ptrdiff_t>(row) * img.w + p0, row_px, p1 - p0);
  });
}

// The image with Normal blending onto an 8-bit target: the same pixels as image_blend. With
// scratch memory, the texels a row reads are made ready together: an unturned image makes each
// texel row in view ready once (or only the texels it samples where it is drawn narrower than
// it is), a turned one the texels of each span.
void image_normal8(const RasterTarget& t, const ImageRect& src, const Affine& m, Colour c, unsigned ca) {
  if (!t.scratch) {
    image_blend<Blend::Normal>(t, src, m, c, ca / 255.0);
    return;
  }
  const Image& s = *src.image;
  const unsigned cr = channel(c, 0), cg = channel(c, 8), cb = channel(c, 16);
  const Rgba* texels = s.px.data() + static_cast<std::ptrdiff_t>(src.y) * s.w + src.x;
  const std::int64_t umax = static_cast<std::int64_t>(src.w) - 1, vmax = static_cast<std::int64_t>(src.h) - 1;
  RasterScratch& scratch = *t.scratch;
  if (m.b == 0 && m.c == 0) {
    lay_unturned(t, src, m, [&](int iv, int n, std::int64_t u, std::int64_t du, Ready* out) {
      const Rgba* line = texels + static_cast<std::ptrdiff_t>(iv) * s.w;
      const int first = texel_index(u, umax), last = texel_index(u + du * (n - 1), umax);
      const int lo = std::min(first, last), hi = std::max(first, last);
      if (du == kTexel && last - first == n - 1) {  // drawn at its size: texels and pixels in step
        ready_run(line + first, out, n, cr, cg, cb, ca);
        return;
      }
      if (du == -kTexel && first - last == n - 1) {  // mirrored at its size
        Rgba* sampled = room(scratch.sampled, n);
        std::reverse_copy(line + last, line + first + 1, sampled);
        ready_run(sampled, out, n, cr, cg, cb, ca);
        return;
      }
      if (hi - lo + 1 > n) {
        Rgba* sampled = room(scratch.sampled, n);
        for (int k = 0; k < n; ++k, u += du) sampled[k] = line[texel_index(u, umax)];
        ready_run(sampled, out, n, cr, cg, cb, ca);
        return;
      }
      Ready* made = room(scratch.texels, hi - lo + 1);
      ready_run(line + lo, made, hi - lo + 1, cr, cg, cb, ca);
      for (int k = 0; k < n; ++k, u += du) out[k] = made[texel_index(u, umax) - lo];
    });
    return;
  }
  lay_spans(t, src, m, [&](int n, std::int64_t u, std::int64_t du, std::int64_t v, std::int64_t dv, Ready* out) {
    Rgba* sampled = room(scratch.sampled, n);
    for (int k = 0; k < n; ++k, u += du, v += dv)
      sampled[k] = texels[static_cast<std::ptrdiff_t>(texel_index(v, vmax)) * s.w + texel_index(u, umax)];
    ready_run(sampled, out, n, cr, cg, cb, ca);
  });
}

// Subtractive blending onto a float surface (the darkness layer's light holes): the same values
// as image_blend<Blend::Subtract>. A point is multiplied by factors that depend on its texel
// alone, so the factors of the pixels a row reads are worked out together (once for all the rows
// that read the same texel row of an unturned image), the clear ends are cut, and the row is
// multiplied out in one run. Under a black tint the colour factors are exactly 1: only the
// opacity thins.
void image_subtract_float(const RasterTarget& t, const ImageRect& src, const Affine& m, Colour c, double alpha) {
  const Image& s = *src.image;
  const float fr = channel(c, 0) / 255.f / 255.f, fg = channel(c, 8) / 255.f / 255.f, fb = channel(c, 16) / 255.f / 255.f;
  const float fa = static_cast<float>(std::clamp(alpha, 0.0, 1.0)) / 255.f;
  const bool black = (c & 0xFFFFFFu) == 0;
  const int lanes = black ? 1 : 4;  // factors a pixel
  const Rgba* texels = s.px.data() + static_cast<std::ptrdiff_t>(src.y) * s.w + src.x;
  const std::int64_t umax = static_cast<std::int64_t>(src.w) - 1, vmax = static_cast<std::int64_t>(src.h) - 1;
  FloatImage& img = *t.floats;
  const bool unturned = m.b == 0 && m.c == 0;
  int made = -1, q0 = 0, q1 = 0;
  float* f = nullptr;
  for_image_spans(t, src, m, [&](int row, int p0, int p1, std::int64_t u, std::int64_t du, std::int64_t v, std::int64_t dv) {
    const int n = p1 - p0;
    const int iv = texel_index(v, vmax);
    if (!unturned || iv != made) {
      made = iv;
      f = room(t.scratch->factors, lanes * n);
      std::fill(f, f + lanes * n, 1.f);  // what the plain painter leaves alone
      q0 = n;
      q1 = 0;
      for (int k = 0; k < n; ++k, u += du, v += dv) {
        const Rgba& p = texels[static_cast<std::ptrdiff_t>(texel_index(v, vmax)) * s.w + texel_index(u, umax)];
        const float a = p.a * fa;
        if (p.a == 0 || a <= 0) continue;
        if (black) {
          f[k] = 1 - a;
        } else {
          float* fk = f + 4 * k;
          fk[0] = 1 - p.r * fr * a;
          fk[1] = 1 - p.g * fg * a;
          fk[2] = 1 - p.b * fb * a;
          fk[3] = 1 - a;
        }
        q0 = std::min(q0, k);
        q1 = k + 1;
      }
    }
    float* d = &img.px[(static_cast<std::size_t>(row) * img.w + p0) * 4];
    if (black) {
      for (int k = q0; k < q1; ++k) d[4 * k + 3] *= f[k];
    } else {
      for (int k = 4 * q0; k < 4 * q1; ++k) d[k] *= f[k];
    }
  });
}

}  // namespace

void raster_polygon(const RasterTarget& t, const Vec2* pts, int n, const Vec2* hole, int hole_n, Colour c,
                    double alpha, Blend blend) {
  switch (blend) {
    case Blend::Normal: polygon_blend<Blend::Normal>(t, pts, n, hole, hole_n, c, alpha); break;
    case Blend::Add: polygon_blend<Blend::Add>(t, pts, n, hole, hole_n, c, alpha); break;
    case Blend::Subtract: polygon_blend<Blend::Subtract>(t, pts, n, hole, hole_n, c, alpha); break;
  }
}

void raster_image(const RasterTarget& t, const ImageRect& src, const Affine& map, Colour c, double alpha, Blend blend) {
  if (!src.image) return;
  if (blend == Blend::Normal && t.rgba) {
    const unsigned ca = alpha255(alpha);
    if (ca != 0) image_normal8(t, src, map, c, ca);
    return;
  }
  if (blend == Blend::Subtract && t.floats && t.scratch) {
    image_subtract_float(t, src, map, c, alpha);
    return;
  }
  raster_image_texelwise(t, src, map, c, alpha, blend);
}

void raster_make_ready(const Image& img, Colour c, double alpha, ReadyImage& out) {
  out.w = img.w;
  out.h = img.h;
  out.texels.resize(img.px.size());
  ready_run(img.px.data(), out.texels.data(), static_cast<int>(img.px.size()),
            channel(c, 0), channel(c, 8), channel(c, 16), alpha255(alpha));
}

void raster_image_ready(const RasterTarget& t, const ReadyImage& r, const Affine& map) {
  if (!t.rgba || !t.scratch || r.texels.size() != static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h)) return;
  const ImageRect src{nullptr, 0, 0, r.w, r.h};
  const Ready* texels = r.texels.data();
  const std::int64_t umax = static_cast<std::int64_t>(r.w) - 1;
  if (map.b == 0 && map.c == 0) {
    lay_unturned(t, src, map, [&](int iv, int n, std::int64_t u, std::int64_t du, Ready* out) {
      const Ready* line = texels + static_cast<std::ptrdiff_t>(iv) * r.w;
      for (int k = 0; k < n; ++k, u += du) out[k] = line[texel_index(u, umax)];
    });
    return;
  }
  const std::int64_t vmax = static_cast<std::int64_t>(r.h) - 1;
  lay_spans(t, src, map, [&](int n, std::int64_t u, std::int64_t du, std::int64_t v, std::int64_t dv, Ready* out) {
    for (int k = 0; k < n; ++k, u += du, v += dv)
      out[k] = texels[static_cast<std::ptrdiff_t>(texel_index(v, vmax)) * r.w + texel_index(u, umax)];
  });
}

void raster_image_texelwise(const RasterTarget& t, const ImageRect& src, const Affine& map, Colour c, double alpha,
                            Blend blend) {
  if (!src.image) return;
  switch (blend) {
    case Blend::Normal: image_blend<Blend::Normal>(t, src, map, c, alpha); break;
    case Blend::Add: image_blend<Blend::Add>(t, src, map, c, alpha); break;
    case Blend::Subtract: image_blend<Blend::Subtract>(t, src, map, c, alpha); break;
  }
}

namespace {

// Normal blending of one colour over 8-bit points, two channels per multiply: the same
// rounding as Write8 (mul255 in each 16-bit lane), so both paths give the same pixels.
void square_normal8(Image& img, int x0, int x1, int y0, int y1, unsigned r, unsigned g, unsigned b, unsigned a) {
  if (a == 0) return;
  if (a == 255) {
    const Rgba opaque{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
    for (int row = y0; row < y1; ++row) {
      Rgba* d = &img.px[static_cast<std::size_t>(row) * img.w];
      std::fill(d + x0, d + x1, opaque);
    }
    return;
  }
  const std::uint32_t ia = 255 - a;
  const std::uint32_t src_rb = mul255(r, a) | (mul255(b, a) << 16);
  const std::uint32_t src_ga = mul255(g, a) | (mul255(a, a) << 16);
  auto lanes = [ia](std::uint32_t x) {  // mul255(lane, ia) in both 16-bit lanes
    const std::uint32_t v = x * ia + 0x00800080u;
    return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  };
  static_assert(sizeof(Rgba) == 4 && std::endian::native == std::endian::little);
  for (int row = y0; row < y1; ++row) {
    Rgba* d = &img.px[static_cast<std::size_t>(row) * img.w];
    for (int x = x0; x < x1; ++x) {
      std::uint32_t p;
      std::memcpy(&p, &d[x], 4);
      const std::uint32_t rb = lanes(p & 0x00FF00FFu) + src_rb;
      const std::uint32_t ga = lanes((p >> 8) & 0x00FF00FFu) + src_ga;
      p = rb | (ga << 8);
      std::memcpy(static_cast<void*>(&d[x]), &p, 4);
    }
  }
}

template <Blend B>
void square_blend(const RasterTarget& t, const PixelSquare& q) {
  const int x0 = std::max(0, q.x), x1 = std::min(t.width(), q.x + q.side);
  const int y0 = std::max(0, q.y), y1 = std::min(t.height(), q.y + q.side);
  if (x0 >= x1 || y0 >= y1) return;
  if constexpr (B == Blend::Normal) {
    if (t.rgba) {
      square_normal8(*t.rgba, x0, x1, y0, y1, channel(q.colour, 0), channel(q.colour, 8), channel(q.colour, 16),
                     alpha255(q.alpha));
      return;
    }
  }
  if (t.rgba) {
    const unsigned r = channel(q.colour, 0), g = channel(q.colour, 8), b = channel(q.colour, 16);
    const unsigned a = alpha255(q.alpha);
    Image& img = *t.rgba;
    for (int row = y0; row < y1; ++row) {
      Rgba* d = &img.px[static_cast<std::size_t>(row) * img.w];
      for (int x = x0; x < x1; ++x) Write8<B>::put(d[x], r, g, b, a);
    }
  } else if (t.floats) {
    const float r = channel(q.colour, 0) / 255.f, g = channel(q.colour, 8) / 255.f, b = channel(q.colour, 16) / 255.f;
    const float a = std::clamp(q.alpha, 0.f, 1.f);
    FloatImage& img = *t.floats;
    for (int row = y0; row < y1; ++row) {
      float* d = &img.px[(static_cast<std::size_t>(row) * img.w) * 4];
      for (int x = x0; x < x1; ++x) WriteF<B>::put(d + x * 4, r, g, b, a);
    }
  }
}

}  // namespace

void raster_squares(const RasterTarget& t, const PixelSquare* squares, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    const PixelSquare& q = squares[k];
    if (!(q.alpha > 0)) continue;
    switch (q.blend) {
      case Blend::Normal: square_blend<Blend::Normal>(t, q); break;
      case Blend::Add: square_blend<Blend::Add>(t, q); break;
      case Blend::Subtract: square_blend<Blend::Subtract>(t, q); break;
    }
  }
}

// 0 to 1 as 0 to 255, rounded half away from zero. The half is added in double, where the sum is
// exact for every float, so the result is lround's without a library call per channel (the
// darkness layer converts some 320,000 of them a frame). Not-a-number gives 0, as before.
static std::uint8_t unit_to_byte(float v) {
  const float c = v > 0.f ? (v < 1.f ? v : 1.f) : 0.f;
  return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(c * 255.f) + 0.5));
}

void float_to_rgba(const FloatImage& f, Image& out) {
  if (out.w != f.w || out.h != f.h) out = Image(f.w, f.h);
  for (std::size_t k = 0; k < out.px.size(); ++k) {
    const float* p = &f.px[k * 4];
    out.px[k] = Rgba{unit_to_byte(p[0]), unit_to_byte(p[1]), unit_to_byte(p[2]), unit_to_byte(p[3])};
  }
}

}  // namespace plat
