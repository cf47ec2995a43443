#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "tests/support.h"
#include "tools/random_input.h"

namespace {

// A soak of the whole game: a first launch taps into a battle, then seeded random play (taps
// anywhere, drags, W/A/S/D, R, Esc) runs it through level-ups, deaths, restarts and the menus.
// The game must come through with a sane state line, in both shapes of the screen.
TEST(RandomPlay, ThousandsOfFramesOfRandomInputLeaveTheGameSane) {
  const std::set<std::string> rooms = {"r_preloader", "r_menu",    "r_game_choose",
                                       "r_collection", "r_options", "r_game"};
  struct Case {
    std::uint64_t seed;
    int width, height;
    const char* date;  // "" for an ordinary day
  };
  const Case cases[] = {{7, 1280, 720, ""}, {8, 720, 1280, " --date 2026-12-31T23:58"}};
  constexpr long long kFrames = 4000;
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    test::ScratchDir dir;
    tools::RandomInputOptions o;
    o.seed = c.seed;
    o.frames = kFrames;
    o.width = c.width;
    o.height = c.height;
    o.into_battle = true;
    const std::string script = (dir / "play.txt").string();
    std::ofstream(script) << tools::random_input_script(o);
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    const auto run = test::run_headless("--frames " + std::to_string(kFrames) + " --seed " + std::to_string(c.seed) +
                                        " --size " + size + c.date + " --state --script " + script +
                                        " --save-dir " + (dir / "save").string());
    ASSERT_EQ(run.status, 0);
    const std::string line = run.out.substr(run.out.rfind("frame="));
    const long long frame = std::atoll(test::state_value(line, "frame").c_str());
    EXPECT_GT(frame, 0);
    EXPECT_LE(frame, kFrames);  // the menu's exit may end it early, never a frame too many
    EXPECT_TRUE(rooms.count(test::state_value(line, "room"))) << line;
    const long long instances = std::atoll(test::state_value(line, "instances").c_str());
    EXPECT_GT(instances, 0) << line;
    EXPECT_LT(instances, 3000) << line;
    for (const char* key : {"gold", "level", "exp"}) {
      const std::string v = test::state_value(line, key);
      char* end = nullptr;
      const double x = std::strtod(v.c_str(), &end);
      EXPECT_TRUE(!v.empty() && *end == '\0' && x >= 0 && x < 1e9) << key << "=" << v;
    }
  }
}

// Battle mode keeps random play in battle: after each death a new run starts, and no tap leads
// to the menus, in either shape of the screen.
TEST(RandomPlay, BattleModeRestartsAfterEachDeathAndNeverLeaves) {
  for (const auto& [seed, size] : {std::pair{5, "1280x720"}, std::pair{6, "720x1280"}}) {
    SCOPED_TRACE(size);
    test::ScratchDir dir;
    tools::RandomInputOptions o;
    o.seed = seed;
    o.frames = 6000;
    std::sscanf(size, "%dx%d", &o.width, &o.height);
    o.stay_in_battle = true;
    const std::string script = (dir / "play.txt").string();
    std::ofstream(script) << tools::random_input_script(o);
    const auto run = test::run_headless("--frames 6000 --seed " + std::to_string(seed) + " --size " + size +
                                        " --state --script " + script + " --save-dir " + (dir / "save").string());
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(test::state_value(run.out, "room"), "r_game") << run.out;
    std::ifstream save(dir / "save" / "_save.txt");
    std::string line;
    for (int k = 0; k < 5; ++k) std::getline(save, line);  // deaths, all time
    EXPECT_GE(std::atoi(line.c_str()), 2) << "a second death needs a new run after the first";
  }
}

}  // namespace
