#pragma once
// The game's rules for numbers, in one place.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

// Two numbers that differ by less than this are equal, for equality and order alike.
inline constexpr double kNumberTolerance = 0.00001;

inline bool num_eq(double a, double b) { return std::fabs(a - b) < kNumberTolerance; }
inline bool num_lt(double a, double b) { return a < b && !num_eq(a, b); }
inline bool num_gt(double a, double b) { return a > b && !num_eq(a, b); }
inline bool num_le(double a, double b) { return !num_gt(a, b); }
inline bool num_ge(double a, double b) { return !num_lt(a, b); }

// A number counts as true when it is greater than 0.5.
inline bool truth(double v) { return v > 0.5; }

// A whole number from any double: beyond the range of long long it stops at the nearest end,
// and not-a-number is 0 (a damaged save may hold a best time of 1e308 s).
inline long long whole_clamped(double w) {
  if (std::isnan(w)) return 0;
  if (w >= 0x1p63) return std::numeric_limits<long long>::max();
  if (w < -0x1p63) return std::numeric_limits<long long>::min();
  return static_cast<long long>(w);
}

// A fractional index is cut to its whole part; a fractional repetition count is the nearest whole.
inline long long whole_part(double v) { return whole_clamped(std::trunc(v)); }
inline long long repetitions(double v) { return whole_clamped(std::round(v)); }

// A count or an index read through the tolerance: 10 stones per size at a size of 1.2 built from
// 0.05 steps (1.2000000000000002) are 12, not 13; a colour index of 2.9999999999999996 is 3.
inline long long ceil_whole(double v) { return whole_clamped(std::ceil(v - kNumberTolerance)); }
inline long long floor_whole(double v) { return whole_clamped(std::floor(v + kNumberTolerance)); }

// A number as the screen and the text-written save files show it: no decimals when whole,
// else exactly two (0.1 is "0.10").
// Every digit is kept, however long the number (a double may have over 300 of them).
inline std::string number_text(double v) {
  const bool whole = num_eq(v, std::round(v)) && std::fabs(v) < 1e15;
  const char* form = whole ? "%.0f" : "%.2f";
  if (whole) v = std::round(v);
  std::string s(static_cast<std::size_t>(std::max(0, std::snprintf(nullptr, 0, form, v))), '\0');
  std::snprintf(s.data(), s.size() + 1, form, v);
  if (s == "-0" || s == "-0.00") s = s.substr(1);
  return s;
}

// A damage or heal number on screen: cut toward zero first.
inline std::string damage_text(double v) { return number_text(std::trunc(v)); }
