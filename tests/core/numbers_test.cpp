#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

}  // namespace
