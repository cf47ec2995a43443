#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support.h"

namespace {

// The whole game from a first launch: the language, the menu's start and the map choice's start
// lead into a battle, and the run is the same run again for the same seed and inputs.
TEST(BattleStart, AFirstLaunchTapsIntoABattleThatReplaysExactly) {
  test::ScratchDir dir;  // two folders of one scratch folder: the second run must find no save
  const std::filesystem::path a = dir / "a", b = dir / "b";
  std::filesystem::create_directories(a);
  std::filesystem::create_directories(b);
  const std::string args = " --frames 400 --seed 11 --state --script " GRIMVALE_TEST_SCRIPTS "/walk_into_battle.txt";
  const auto first = test::run_headless("--save-dir " + a.string() + args);
  const auto second = test::run_headless("--save-dir " + b.string() + args);
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(test::state_value(first.out, "room"), "r_game");
  EXPECT_EQ(first.out, second.out);
}

}  // namespace
