#pragma once
// The runtime's geometry helpers. Angles are degrees counter-clockwise with y growing down:
// a step of length L in direction d moves by (L cos d, -L sin d).
#include <cmath>

namespace plat {

inline constexpr double kPi = 3.14159265358979323846;

inline double degtorad(double d) { return d * kPi / 180.0; }
inline double radtodeg(double r) { return r * 180.0 / kPi; }

// The same angle in 0 (included) to 360 (excluded).
inline double wrap_degrees(double deg) {
  const double m = std::fmod(deg, 360.0);
  return m < 0 ? m + 360.0 : m;
}

// Exact at the multiples of 90 degrees, so axis-aligned motion stays on whole pixels.
inline double dcos(double deg) {
  const double m = wrap_degrees(deg);
  if (m == 0) return 1;
  if (m == 90 || m == 270) return 0;
  if (m == 180) return -1;
  return std::cos(degtorad(m));
}
inline double dsin(double deg) {
  const double m = wrap_degrees(deg);
  if (m == 0 || m == 180) return 0;
  if (m == 90) return 1;
  if (m == 270) return -1;
  return std::sin(degtorad(m));
}

inline double lengthdir_x(double len, double dir) { return len * dcos(dir); }
inline double lengthdir_y(double len, double dir) { return -len * dsin(dir); }

inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}
// 0 to 360, the direction from the first point to the second.
inline double point_direction(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
  return d < 0 ? d + 360.0 : d;
}
// The signed smallest turn from b to a, in -180 to 180.
inline double angle_difference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace plat
