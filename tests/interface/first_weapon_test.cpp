#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

// The whole game from launch: the battle's first level-up waits for a tap, and the tap on a card
// pays the level's experience for the run's first weapon.
TEST(FirstWeapon, ATapOnTheFirstLevelUpCardStartsTheRun) {
  test::ScratchDir dir;
  const std::string script = " --script " GRIMVALE_TEST_SCRIPTS "/first_weapon.txt --save-dir " + dir.str();
  const auto waiting = test::run_headless("--frames 129 --state" + script);
  ASSERT_EQ(waiting.status, 0);
  EXPECT_EQ(test::state_value(waiting.out, "room"), "r_game");
  EXPECT_EQ(test::state_value(waiting.out, "level"), "0");
  EXPECT_EQ(test::state_value(waiting.out, "exp"), "5");

  const auto chosen = test::run_headless("--frames 135 --state" + script);
  EXPECT_EQ(test::state_value(chosen.out, "level"), "1");
  EXPECT_EQ(test::state_value(chosen.out, "exp"), "0");
}

}  // namespace
