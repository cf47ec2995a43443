// The hit functions' per-call set of instance ids.
#include "core/id_set.h"

#include <gtest/gtest.h>

namespace {

TEST(IdSet, HoldsEveryIdOnceAndForgetsThemAtReset) {
  IdSet set;
  // Ids as the runtime hands them out (consecutive), and spread far apart (long runs).
  for (plat::InstanceId step : {1ull, 4096ull, 1ull << 40}) {
    set.reset(1000);
    for (plat::InstanceId k = 1; k <= 1000; ++k) EXPECT_TRUE(set.insert(k * step)) << step;
    for (plat::InstanceId k = 1; k <= 1000; ++k) EXPECT_FALSE(set.insert(k * step)) << step;
    set.reset(3);  // smaller than before: the table shrinks and starts empty
    EXPECT_TRUE(set.insert(step));
    EXPECT_TRUE(set.insert(2 * step));
    EXPECT_FALSE(set.insert(step));
  }
  IdSet empty;
  empty.reset(0);
  EXPECT_TRUE(empty.insert(7));
}

}  // namespace
