#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/numbers.h"

namespace {

// Whole parts and repetition counts hold for every double a damaged save can bring in: past the
// range of long long they stop at its ends (a cast there would be undefined, and on x86 turns a
// best time of 1e300 s negative), and not-a-number counts as 0.
TEST(Numbers, WholePartsAndRepetitionsOfAnyDouble) {
  constexpr long long kMax = std::numeric_limits<long long>::max(), kMin = std::numeric_limits<long long>::min();
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Case {
    double v;
    long long whole, reps;
  };
  const Case cases[] = {
      {2.7, 2, 3},         {-2.7, -2, -3},     {2.5, 2, 3},         {-0.4, 0, 0},
      {1e300, kMax, kMax}, {-1e300, kMin, kMin}, {inf, kMax, kMax}, {-inf, kMin, kMin},
      {nan, 0, 0},         {0x1p62, 1LL << 62, 1LL << 62},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(whole_part(c.v), c.whole) << c.v;
    EXPECT_EQ(repetitions(c.v), c.reps) << c.v;
  }
}

// Numbers as text: no decimals when whole, two otherwise, and never a digit cut however long.
TEST(Numbers, TextKeepsEveryDigit) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {{0.1, "0.10"}, {20.5, "20.50"}, {1000, "1000"}, {-0.001, "0.00"}, {999999999999, "999999999999"}};
  for (const Case& c : cases) EXPECT_EQ(number_text(c.v), c.text) << c.v;
  for (double v : {1e300, -1e300, std::numeric_limits<double>::max()}) {
    const std::string t = number_text(v);
    EXPECT_EQ(std::strtod(t.c_str(), nullptr), v) << t;
    EXPECT_EQ(t.substr(t.size() - 3), ".00") << t;
  }
}

}  // namespace
