#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

// The whole game from launch: a key in the menu starts a battle, and the run is the same run
// again for the same seed and inputs.
TEST(BattleStart, AKeyInTheMenuStartsABattleThatReplaysExactly) {
  test::ScratchDir a, b;
  const std::string args = " --frames 400 --seed 11 --state --script " GRIMVALE_TEST_SCRIPTS "/walk_into_battle.txt";
  const auto first = test::run_headless("--save-dir " + a.str() + args);
  const auto second = test::run_headless("--save-dir " + b.str() + args);
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(test::state_value(first.out, "room"), "r_game");
  EXPECT_EQ(first.out, second.out);
}

}  // namespace
