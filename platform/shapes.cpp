#include "platform/shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/math.h"

namespace plat {
namespace {

// Enough points that a round edge looks round at its size, in drawn units (one unit a pixel).
int arc_points(double radius, double turn) {
  const double n = std::ceil(std::max(0.0, radius) * turn * 0.75);
  return std::clamp(static_cast<int>(n), 3, 48);
}

void arc(double cx, double cy, double rx, double ry, double from_deg, int n, Contour& out) {
  for (int k = 0; k <= n; ++k) {
    const double a = degtorad(from_deg + 90.0 * k / n);
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
}

void ordered(double& a, double& b) {
  if (a > b) std::swap(a, b);
}

}  // namespace

void contour_rectangle(double x1, double y1, double x2, double y2, Contour& out) {
  ordered(x1, x2);
  ordered(y1, y2);
  out.assign({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void contour_round_rectangle(double x1, double y1, double x2, double y2, double radius, Contour& out) {
  ordered(x1, x2);
  ordered(y1, y2);
  const double r = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
  const int n = arc_points(std::max(radius, 1.0), kPi / 2);
  out.clear();
  // Corners clockwise on the screen from the top-right, each a quarter turn of n steps.
  arc(x2 - r, y1 + r, r, r, -90, n, out);
  arc(x2 - r, y2 - r, r, r, 0, n, out);
  arc(x1 + r, y2 - r, r, r, 90, n, out);
  arc(x1 + r, y1 + r, r, r, 180, n, out);
}

void contour_ellipse(double cx, double cy, double rx, double ry, Contour& out) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  const int quarter = arc_points(std::max(rx, ry), kPi / 2);
  out.clear();
  for (int q = 0; q < 4; ++q) {
    arc(cx, cy, rx, ry, 90.0 * q, quarter, out);
    out.pop_back();  // the next quarter starts there
  }
}

void contour_triangle(double x1, double y1, double x2, double y2, double x3, double y3, Contour& out) {
  out.assign({{x1, y1}, {x2, y2}, {x3, y3}});
}

void contour_line(double x1, double y1, double x2, double y2, double width, Contour& out) {
  out.clear();
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0 || width <= 0) return;
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  out.assign({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}});
}

void inner_rectangle(double x1, double y1, double x2, double y2, double t, Contour& out) {
  ordered(x1, x2);
  ordered(y1, y2);
  out.clear();
  if (x2 - x1 <= 2 * t || y2 - y1 <= 2 * t) return;
  contour_rectangle(x1 + t, y1 + t, x2 - t, y2 - t, out);
}

void inner_round_rectangle(double x1, double y1, double x2, double y2, double radius, double t, Contour& out) {
  ordered(x1, x2);
  ordered(y1, y2);
  out.clear();
  if (x2 - x1 <= 2 * t || y2 - y1 <= 2 * t) return;
  // Same point count as the outer edge: the arcs are made with the outer radius's count.
  const double r_outer = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
  const double r = std::max(0.0, r_outer - t);
  const double ix1 = x1 + t, iy1 = y1 + t, ix2 = x2 - t, iy2 = y2 - t;
  const int n = arc_points(std::max(radius, 1.0), kPi / 2);
  arc(ix2 - r, iy1 + r, r, r, -90, n, out);
  arc(ix2 - r, iy2 - r, r, r, 0, n, out);
  arc(ix1 + r, iy2 - r, r, r, 90, n, out);
  arc(ix1 + r, iy1 + r, r, r, 180, n, out);
}

void inner_ellipse(double cx, double cy, double rx, double ry, double t, Contour& out) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  out.clear();
  if (rx <= t || ry <= t) return;
  const int quarter = arc_points(std::max(rx, ry), kPi / 2);
  for (int q = 0; q < 4; ++q) {
    arc(cx, cy, rx - t, ry - t, 90.0 * q, quarter, out);
    out.pop_back();
  }
}

void inner_polygon(const Contour& outer, double t, Contour& out) {
  out.clear();
  const int n = static_cast<int>(outer.size());
  if (n < 3) return;
  // Which side is inside: the sign of the area.
  double area = 0;
  for (int k = 0; k < n; ++k) {
    const Vec2& a = outer[static_cast<std::size_t>(k)];
    const Vec2& b = outer[static_cast<std::size_t>((k + 1) % n)];
    area += a.x * b.y - b.x * a.y;
  }
  if (area == 0) return;
  const double side = area > 0 ? 1 : -1;
  // Each edge moved inward by t; point k is where edges k-1 and k meet.
  auto edge = [&](int k, Vec2& p, Vec2& d) {
    const Vec2& a = outer[static_cast<std::size_t>((k + n) % n)];
    const Vec2& b = outer[static_cast<std::size_t>((k + 1 + n) % n)];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    d = {dx, dy};
    p = {a.x - side * dy / len * t, a.y + side * dx / len * t};
  };
  for (int k = 0; k < n; ++k) {
    Vec2 p0, d0, p1, d1;
    edge(k - 1, p0, d0);
    edge(k, p1, d1);
    const double den = d0.x * d1.y - d0.y * d1.x;
    if (std::abs(den) < 1e-12) {
      out.clear();
      return;
    }
    const double s = ((p1.x - p0.x) * d1.y - (p1.y - p0.y) * d1.x) / den;
    out.push_back({p0.x + d0.x * s, p0.y + d0.y * s});
  }
  // A thickness past the middle turns the inner polygon inside out: then there is no hole.
  double inner_area = 0;
  for (int k = 0; k < n; ++k) {
    const Vec2& a = out[static_cast<std::size_t>(k)];
    const Vec2& b = out[static_cast<std::size_t>((k + 1) % n)];
    inner_area += a.x * b.y - b.x * a.y;
  }
  if (inner_area * area <= 0) out.clear();
}

}  // namespace plat
