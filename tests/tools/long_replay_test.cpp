// Half an hour of random play in one battle, with a character that cannot die, ends in the state
// recorded in tests/scripts/long_battle_hash.txt. It guards the work that must not change what
// the game does (speed-ups of the runtime, the collision grid, the drawing order): every enemy
// step, swarm, boss and weapon of the run feeds the hash. After a wanted change of the game's
// behaviour, run the tests once with GRIMVALE_UPDATE_REPLAY=1 to record the new hash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support.h"
#include "tools/random_input.h"

namespace {

TEST(LongReplay, HalfAnHourOfRandomPlayInOneBattleEndsInTheRecordedState) {
  constexpr long long kFrames = 54000;
  test::ScratchDir dir;
  tools::RandomInputOptions o;
  o.seed = 4;
  o.frames = kFrames;
  o.into_battle = true;
  o.r_chance = o.esc_chance = 0;  // no restarts and no pause menu: the battle goes on
  const std::string script = (dir / "play.txt").string();
  std::ofstream(script) << tools::random_input_script(o);
  const auto run = test::run_headless("--frames " + std::to_string(kFrames) + " --seed 4 --keep-alive --state --script " +
                                      script + " --save-dir " + (dir / "save").string());
  ASSERT_EQ(run.status, 0);
  const std::string line = run.out.substr(run.out.rfind("frame="));
  // The run must be the long battle it is meant to be, with weapons and a crowd.
  EXPECT_EQ(test::state_value(line, "room"), "r_game") << line;
  EXPECT_GE(std::atoi(test::state_value(line, "level").c_str()), 10) << line;
  const std::string hash = test::state_value(line, "hash");
  ASSERT_EQ(hash.size(), 16u) << line;

  const std::string recorded_path = std::string(GRIMVALE_TEST_SCRIPTS) + "/long_battle_hash.txt";
  if (const char* update = std::getenv("GRIMVALE_UPDATE_REPLAY"); update && *update == '1')
    std::ofstream(recorded_path) << hash << "\n";
  std::string recorded;
  std::ifstream(recorded_path) >> recorded;
  EXPECT_EQ(hash, recorded) << "the long replay no longer ends where it did (" << line
                            << "); after a wanted change of behaviour, GRIMVALE_UPDATE_REPLAY=1 records the new hash";
}

}  // namespace
