// The headless driver runs the real game from launch, replays exactly, and refuses bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/game.h"
#include "platform/script.h"
#include "tests/support.h"

namespace {

std::uint64_t run_and_hash(std::uint64_t seed, const std::string& save_dir, const std::string& script_text) {
  GameConfig cfg;
  cfg.seed = seed;
  cfg.save_dir = save_dir;
  cfg.headless = true;
  Game game(cfg);
  game.rt.drawing_enabled = false;
  game.rt.clock.set({2026, 12, 26, 12, 0, 0}, 0);
  std::string err;
  plat::ScriptPlayer script(plat::parse_script(script_text, err).value());
  game.rt.start();
  for (std::uint64_t f = 1; f <= 1000; ++f) {
    game.rt.input.begin_frame();
    script.feed(game.rt.input, f);
    game.rt.run_frame();
  }
  return game.rt.state_hash();
}

TEST(Headless, SameSeedAndScriptReplayToTheSameState) {
  const std::string script = "100 down 0 640 360\n110 up 0 640 360\n200 keydown W\n400 keyup W\n";
  test::ScratchDir dir;  // one scratch folder per test: the two runs take a folder each in it
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  EXPECT_EQ(run_and_hash(42, (dir / "a").string(), script), run_and_hash(42, (dir / "b").string(), script));
}

TEST(Headless, DriverPrintsStateAndRejectsBadArguments) {
  test::ScratchDir dir;
  auto r = test::run_headless("--frames 10 --seed 3 --save-dir " + dir.str() + " --state");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(test::state_value(r.out, "frame"), "10");
  EXPECT_FALSE(test::state_value(r.out, "room").empty());
  EXPECT_FALSE(test::state_value(r.out, "instances").empty());

  std::ofstream(dir / "bad.txt") << "5 keydown W\n6 jump\n";
  const std::string bad[] = {"", "--frames", "--frames ten", "--frames 5 --size 12", "--frames 5 --date 2026-13-01T00:00",
                             "--frames 5 --shot nope.png", "--frames 5 --bogus", "--frames 5 --script " + (dir / "bad.txt").string(),
                             "--frames 5 --script " + (dir / "absent.txt").string()};
  for (const auto& args : bad) EXPECT_EQ(test::run_headless(args).status, 2) << args;
}

}  // namespace
