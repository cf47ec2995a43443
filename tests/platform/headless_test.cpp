// The headless driver runs the real game from launch, replays exactly, and refuses bad input.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "core/game.h"
#include "platform/script.h"
#include "tests/core/launch.h"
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
  std::ofstream(dir / "far.txt") << "18446744073709551616 keydown W\n";  // 2^64
  const std::string bad[] = {"", "--frames", "--frames ten", "--frames 5 --size 12", "--frames 5 --size 8193x720", "--frames 5 --size 720x16384", "--frames 5 --date 2026-13-01T00:00",
                             "--frames 5 --shot nope.png", "--frames 5 --bogus", "--frames 5 --script " + (dir / "bad.txt").string(),
                             "--frames 5 --script " + (dir / "absent.txt").string(),
                             "--frames 5 --script " + (dir / "far.txt").string(), "--frames 5 --script /dev/zero",
                             "--frames 5 --script " + dir.str(), "--frames 5 --seed 18446744073709551616",
                             "--frames 5 --seed -1", "--frames 99999999999999999999"};
  for (const auto& args : bad) EXPECT_EQ(test::run_headless(args).status, 2) << args;
}

// A screenshot whose frame never comes is a failure that says so; a run without --save-dir
// leaves nothing behind in the temporary folder.
TEST(Headless, AnUnreachedShotFailsAndTheScratchFolderGoes) {
  test::ScratchDir dir;
  std::filesystem::create_directories(dir / "tmp");
  const auto r = test::run_headless("--frames 5 --seed 2 --shot 3:" + (dir / "a.png").string() + " --shot 9:" +
                                        (dir / "b.png").string(),
                                    "TMPDIR=" + (dir / "tmp").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "b.png"));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp"));
}

// Sent a quit signal while it idles in the menu, the driver saves on the way out, as the window
// does through the same path.
TEST(Headless, QuitSignalsSaveBeforeTheExit) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    test::ScratchDir dir;
    const auto saves = dir / "save";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::freopen("/dev/null", "w", stderr);
      std::freopen("/dev/null", "w", stdout);
      ::execl(GRIMVALE_HEADLESS_BIN, GRIMVALE_HEADLESS_BIN, "--frames", "100000000", "--save-dir", saves.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Leaving the splash writes the six files; the idle menu writes nothing after them.
    for (int k = 0; k < 300 && !std::filesystem::exists(saves / "_mega.txt"); ++k) ::usleep(20000);
    ASSERT_TRUE(std::filesystem::exists(saves / "_mega.txt"));
    ::usleep(100000);
    std::filesystem::remove(saves / "_save.txt");
    ::kill(pid, sig);
    int st = 0;
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(st), 128 + sig);
    EXPECT_TRUE(std::filesystem::exists(saves / "_save.txt"));
  }
}

// A run whose progress could not be saved ends with a status of its own, and stderr says why:
// scripts and the soak notice it. A second copy on a running game's folder touches nothing there.
TEST(Headless, ARunThatCouldNotSaveSaysSoInItsStatus) {
  test::ScratchDir dir;
  std::ofstream(dir / "plain") << "x";
  const std::filesystem::path held = dir / "held";
  std::filesystem::create_directories(held);
  test::Launch first(held.string());
  struct Case {
    const char* name;
    std::string folder;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"a folder of its own", (dir / "own").string(), 0, ""},
      {"a folder that can't be made", (dir / "plain" / "sub").string(), 3,
       (dir / "plain" / "sub").string() + ": Not a directory"},
      {"the folder of a running copy", held.string(), 3, held.string() + ": another copy of the game is using it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = test::run_headless("--frames 100 --save-dir " + c.folder, "", true);  // the splash's exit saves
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(held), {}), 1);  // only the first copy's lock
}

}  // namespace
