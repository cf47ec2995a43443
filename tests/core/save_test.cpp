// The six progress files: their lines and number forms, the round trip, missing and damaged
// files, and saves that are cut short.
#include "core/scr_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "core/all_objects.h"
#include "interface/screen_menu.h"
#include "tests/core/launch.h"
#include "tests/core/saved_line.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons see the bytes as they were written, line endings included. A
// file that can't be opened gives "", the same as an empty one.
std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Asking for a line past the end gives "" when the text ends in a newline, because the last
// getline clears l before it fails.
std::string line(const std::string& text, int n) {  // 1-based
  std::istringstream in(text);
  std::string l;
  for (int k = 0; k < n && std::getline(in, l); ++k) {
  }
  return l;
}

// What a save or its recovery left half done: anything but the six files, their damaged copies
// and the folder's lock.
std::vector<fs::path> leftovers(const test::ScratchDir& dir) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir.str()))
    if (entry.path().extension() != ".txt" && entry.path().filename() != "_lock") out.push_back(entry.path());
  return out;
}

// Progress away from every default, in every file.
void make_progress(Game& g) {
  g._gold = 1234;
  g._mobs_killed = 5000;
  g._hp_up = 1.07;
  g._hp_reg_up = 0.3;
  g._dmg_up = 1.15;
  g.option_sound = 0;
  g.option_language = 2;
  g.map_array[3].unlock_state = 2;
  // Kept in frames, 30 to the second: 615 / 30 = 20.5, the seconds that the records file holds.
  g.map_array[1].best_time = 615;
  g.weapon_array_active[50].unlock_state = 1;
  g.mega_array[1].beaten = 1;
}

// Compares the text on disk first and then the values a second launch loads, so an error in
// writing can be told from an error in reading.
TEST(SaveFiles, RoundTripKeepsFractionsAndWritesBestTimesInSeconds) {
  test::ScratchDir dir;
  {
    // This launch ends with its block, before the next one opens the same folder, so the later
    // values can come from the files alone.
    test::Launch launch(dir.str());
    make_progress(launch.g());
    scr_save(launch.g());
  }
  const std::string save = file_text(dir / "_save.txt");
  EXPECT_EQ(line(save, 1), "1234");
  EXPECT_EQ(line(save, 11), "1.07");
  EXPECT_EQ(line(save, 12), "0.30");  // two decimals when not whole
  EXPECT_EQ(line(save, 13), "1.15");
  EXPECT_EQ(line(file_text(dir / "_maps_records.txt"), 2), "20.5");
  EXPECT_EQ(line(file_text(dir / "_maps.txt"), 4), "2");
  EXPECT_EQ(line(file_text(dir / "_weapons.txt"), 51), "1");
  EXPECT_EQ(line(file_text(dir / "_mega.txt"), 2), "1");

  test::Launch next(dir.str());
  Game& g = next.g();
  EXPECT_EQ(g._gold, 1234);
  EXPECT_EQ(g._mobs_killed, 5000);
  EXPECT_DOUBLE_EQ(g._hp_up, 1.07);
  EXPECT_DOUBLE_EQ(g._hp_reg_up, 0.3);
  EXPECT_DOUBLE_EQ(g._dmg_up, 1.15);
  EXPECT_EQ(g.option_sound, 0);
  EXPECT_EQ(g.option_language, 2);
  EXPECT_EQ(g.map_array[3].unlock_state, 2);
  EXPECT_EQ(g.map_array[1].best_time, 615);  // whole frames again
  EXPECT_EQ(g.weapon_array_active[50].unlock_state, 1);
  EXPECT_EQ(g.mega_array[1].beaten, 1);
  // Finding _save.txt is what makes this a later launch; without that file the flag is 1, as the
  // missing-file cases below check.
  EXPECT_EQ(g._first_start, 0);
}

TEST(SaveFiles, BestTimesOfAnyWholeFrameCountComeBackExactly) {
  test::ScratchDir dir;
  {
    test::Launch launch(dir.str());
    // The step of 7919 leaves a different remainder by 30 for each map, so most times are not
    // whole seconds. Map 1 gets 7920 frames, exactly 264 s, but map 2 gets 15839, or 527.966... s,
    // which comes back right only if loading rounds to the nearest frame.
    for (int m = 0; m < kMapCount; ++m) launch.g().map_array[m].best_time = 1 + m * 7919;
    scr_save(launch.g());
  }
  test::Launch next(dir.str());
  for (int m = 0; m < kMapCount; ++m) EXPECT_EQ(next.g().map_array[m].best_time, 1 + m * 7919) << m;
}

TEST(SaveFiles, EachMissingFileLeavesOnlyItsOwnDefaults) {
  struct Case {
    const char* file;
    // True when the values from this file stand at their defaults. make_progress moves at least
    // one value in each predicate, so a file that did load answers false.
    std::function<bool(const Game&)> at_default;
  };
  const Case cases[] = {
      {"_save.txt", [](const Game& g) { return g._gold == 0 && g._hp_up == 1 && g._first_start == 1; }},
      {"_options.txt", [](const Game& g) { return g.option_sound == 1 && g.option_language == 0; }},
      {"_maps.txt", [](const Game& g) { return g.map_array[3].unlock_state == 0 && g.map_array[0].unlock_state == 1; }},
      {"_maps_records.txt", [](const Game& g) { return g.map_array[1].best_time == 0; }},
      {"_weapons.txt", [](const Game& g) { return g.weapon_array_active[50].unlock_state == 0 && g.weapon_array_active[2].unlock_state == 1; }},
      {"_mega.txt", [](const Game& g) { return g.mega_array[1].beaten == 0; }},
  };
  for (const Case& c : cases) {
    test::ScratchDir dir;
    {
      test::Launch launch(dir.str());
      make_progress(launch.g());
      scr_save(launch.g());
    }
    fs::remove(dir / c.file);
    test::Launch next(dir.str());
    // Checks every file against every removal. The addresses are equal just for the removed file's
    // own case, so that one must be at its defaults and the other five must not.
    for (const Case& other : cases)
      EXPECT_EQ(other.at_default(next.g()), &other == &c) << c.file << " removed, " << other.file << " checked";
    EXPECT_FALSE(fs::exists(dir / (std::string(c.file) + ".bad")));  // missing is not damaged
  }
}

TEST(SaveFiles, DamagedFilesLoadWhatTheyCanAndKeepABadCopy) {
  std::string binary;
  for (int k = 0; k < 4096; ++k) binary += static_cast<char>((k * 7919) % 256);
  struct Case {
    const char* name;
    const char* file;
    std::string content;
    std::function<void(const Game&)> check;
  };
  const Case cases[] = {
      {"short", "_save.txt", "5\n6\n", [](const Game& g) {
         EXPECT_EQ(g._gold, 5);
         EXPECT_EQ(g._gold_by_mobs, 6);
         EXPECT_EQ(g._mobs_killed, 0);
         EXPECT_EQ(g._hp_up, 1);
       }},
      {"garbage lines", "_save.txt", "12\nabc\n\n7\n1e999\n0x10\n-\n8\n", [](const Game& g) {
         EXPECT_EQ(g._gold, 12);
         EXPECT_EQ(g._gold_by_mobs, 0);
         EXPECT_EQ(g._mobs_killed, 0);
         EXPECT_EQ(g._boss_killed, 7);
         EXPECT_EQ(g._death, 0);
         EXPECT_EQ(g._bonus_skulls, 8);
       }},
      {"binary", "_weapons.txt", binary, [](const Game& g) {
         EXPECT_EQ(g.weapon_array_active[2].unlock_state, 1);
         EXPECT_EQ(g.weapon_array_active[0].unlock_state, 0);
       }},
      {"nan and infinity", "_options.txt", "nan\ninf\n1\n0\n1\n0\n", [](const Game& g) {
         EXPECT_EQ(g.option_sound, 1);
         EXPECT_EQ(g.option_controller_side, 1);
         EXPECT_EQ(g.option_language, 1);
         EXPECT_EQ(g.option_dmg_show, 1);
       }},
      {"language 7", "_options.txt", "0\n1\n7\n1\n0\n0\n", [](const Game& g) {
         EXPECT_EQ(g.option_sound, 0);
         EXPECT_EQ(g.option_language, 0);
       }},
      {"language -1", "_options.txt", "1\n1\n-1\n1\n0\n0\n", [](const Game& g) { EXPECT_EQ(g.option_language, 0); }},
      // Beyond what play can reach: 1e20 speed makes the world vanish, 1e308 kills at 0:00.
      {"speed 1e20", "_save.txt", "3\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1\n0\n1\n1e20\n", [](const Game& g) {
         EXPECT_EQ(g._gold, 3);
         EXPECT_EQ(g._speed_up, 1);
       }},
      {"huge counters and factors", "_save.txt", "1e300\n1e13\n0\n0\n0\n0\n0\n0\n0\n0\n1e9\n1e9\n1e308\n1.5\n",
       [](const Game& g) {
         EXPECT_EQ(g._gold, 0);
         EXPECT_EQ(g._gold_by_mobs, 0);
         EXPECT_EQ(g._hp_up, 1);
         EXPECT_EQ(g._hp_reg_up, 0);
         EXPECT_EQ(g._dmg_up, 1);
         EXPECT_EQ(g._speed_up, 1.5);  // a file may set it, within the level-up's speed
       }},
      {"a best time that overflows to infinity", "_maps_records.txt", "1e307\n20.5\n", [](const Game& g) {
         EXPECT_EQ(g.map_array[0].best_time, 0);
         EXPECT_EQ(g.map_array[1].best_time, 615);
       }},
      {"unlock states past seen", "_maps.txt", "1\n3\n2\n", [](const Game& g) {
         EXPECT_EQ(g.map_array[1].unlock_state, 0);
         EXPECT_EQ(g.map_array[2].unlock_state, 2);
       }},
      // Play makes unlock states, flags, options and counters whole only: a weapon at 0.5 would
      // count as unlocked in runs and locked in the collection.
      {"fractional unlock states", "_weapons.txt", "0\n0\n1\n1\n0.5\n2\n", [](const Game& g) {
         EXPECT_EQ(g.weapon_array_active[4].unlock_state, 0);
         EXPECT_EQ(g.weapon_array_active[5].unlock_state, 2);
       }},
      {"a fractional map", "_maps.txt", "1\n0.5\n2\n", [](const Game& g) {
         EXPECT_EQ(g.map_array[1].unlock_state, 0);
         EXPECT_EQ(g.map_array[2].unlock_state, 2);
       }},
      {"a fractional boss flag", "_mega.txt", "0.5\n1\n", [](const Game& g) {
         EXPECT_EQ(g.mega_array[0].beaten, 0);
         EXPECT_EQ(g.mega_array[1].beaten, 1);
       }},
      {"fractional options", "_options.txt", "0.5\n0\n1.5\n1\n0\n0\n", [](const Game& g) {
         EXPECT_EQ(g.option_sound, 1);
         EXPECT_EQ(g.option_controller_side, 0);
         EXPECT_EQ(g.option_language, 0);
       }},
      {"fractional counters beside fractional upgrades", "_save.txt",
       "12.5\n3\n0\n0\n0.25\n0\n0\n0\n0\n0\n1.07\n0.3\n1.15\n1.5\n", [](const Game& g) {
         EXPECT_EQ(g._gold, 0);
         EXPECT_EQ(g._gold_by_mobs, 3);
         EXPECT_EQ(g._death, 0);
         EXPECT_DOUBLE_EQ(g._hp_up, 1.07);
         EXPECT_DOUBLE_EQ(g._hp_reg_up, 0.3);
         EXPECT_DOUBLE_EQ(g._dmg_up, 1.15);
         EXPECT_EQ(g._speed_up, 1.5);
       }},
      {"factors of nothing", "_save.txt", "3\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n-0.5\n-2\n0\n", [](const Game& g) {
         EXPECT_EQ(g._gold, 3);
         EXPECT_EQ(g._hp_up, 1);
         EXPECT_EQ(g._hp_reg_up, 0);
         EXPECT_EQ(g._dmg_up, 1);
         EXPECT_EQ(g._speed_up, 1);
       }},
  };
  for (const Case& c : cases) {
    test::ScratchDir dir;
    write_file(dir / c.file, c.content);
    {
      test::Launch launch(dir.str());
      c.check(launch.g());
      EXPECT_EQ(launch.g().language(), static_cast<int>(launch.g().option_language)) << c.name;
      launch.frames(90);  // leaving the splash saves over the damaged file
    }
    EXPECT_EQ(file_text(dir / (std::string(c.file) + ".bad")), c.content) << c.name;
    // What was saved over it reads back cleanly.
    fs::remove(dir / (std::string(c.file) + ".bad"));
    test::Launch again(dir.str());
    c.check(again.g());
    EXPECT_FALSE(fs::exists(dir / (std::string(c.file) + ".bad"))) << c.name;
  }
}

TEST(SaveFiles, CleanFilesInOtherShapesLoadWithoutABadCopy) {
  struct Case {
    const char* name;
    std::string content;
    double hp_up;
  };
  std::string huge = "9\r\n8\n";
  while (huge.size() < (8u << 20)) huge += "1\n";  // far past the 14 lines
  // None of these counts as damage: spaces around a number, carriage returns, a last line without
  // a newline, or lines after the fourteenth.
  const Case cases[] = {
      {"CRLF and blanks", " 9\r\n8 \r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1.5\r\n0\r\n1\r\n1", 1.5},
      {"extra lines", "9\n8\n0\n0\n0\n0\n0\n0\n0\n0\n1.5\n0\n1\n1\n55\n66\n", 1.5},
      {"huge", huge, 1},
  };
  for (const Case& c : cases) {
    test::ScratchDir dir;
    write_file(dir / "_save.txt", c.content);
    test::Launch launch(dir.str());
    EXPECT_EQ(launch.g()._gold, 9) << c.name;
    EXPECT_EQ(launch.g()._gold_by_mobs, 8) << c.name;
    EXPECT_EQ(launch.g()._hp_up, c.hp_up) << c.name;
    EXPECT_FALSE(fs::exists(dir / "_save.txt.bad")) << c.name;
  }
}

// A save that fails part way (cut short before its renames, a disk that fills up) leaves the
// whole old set, says why, and the next save that gets through ends the complaint.
TEST(SaveFiles, ASaveThatFailsLeavesTheWholeOldSetAndSaysSo) {
  struct Case {
    const char* name;
    std::function<void(plat::SaveFolder&)> fail;
    std::string reason;
  };
  const Case cases[] = {
      {"cut short", [](plat::SaveFolder& s) { s.fail_next_rename_for_test = true; }, "stopped by a test"},
      {"full disk", [](plat::SaveFolder& s) { s.write_errno_for_test = ENOSPC; }, std::strerror(ENOSPC)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScratchDir dir;
    test::Launch launch(dir.str());
    Game& g = launch.g();
    g._gold = 5;
    scr_save(g);
    ASSERT_TRUE(g._save_problem.empty());
    g._gold = 9;
    g.option_sound = 0;
    c.fail(g.rt.save);
    scr_save(g);
    EXPECT_NE(g._save_problem.find(c.reason), std::string::npos) << g._save_problem;
    EXPECT_EQ(line(file_text(dir / "_save.txt"), 1), "5");
    EXPECT_EQ(line(file_text(dir / "_options.txt"), 1), "1");  // the set goes as one or not at all
    EXPECT_TRUE(leftovers(dir).empty());
    g.rt.save.write_errno_for_test = 0;
    scr_save(g);
    EXPECT_TRUE(g._save_problem.empty());
    EXPECT_EQ(line(file_text(dir / "_save.txt"), 1), "9");
  }
}

}  // namespace

namespace {

// A map bought and a trader step taken since the last save, then that save killed after each of
// its steps in turn: the next launch never finds the gold spent without what it bought.
TEST(SaveFiles, APurchaseSurvivesAKillAtEveryStepOfItsSave) {
  bool finished = false;
  for (int steps = 0; !finished; ++steps) {
    SCOPED_TRACE("killed after " + std::to_string(steps) + " steps");
    ASSERT_LT(steps, 100);
    test::ScratchDir dir;
    {
      test::Launch launch(dir.str());
      Game& g = launch.g();
      g._gold = 1005;
      scr_save(g);
      g._gold -= 1000;  // map 1 bought
      g.map_array[1].unlock_state = 1;
      g._gold -= 5;  // one step of hit points from the trader
      g._hp_up += 0.01;
      g.option_sound = 0;
      g.rt.save.crash_after_steps_for_test = steps;
      finished = [&] {
        scr_save(g);
        return g._save_problem.empty();
      }();
    }
    test::Launch next(dir.str());
    const Game& g = next.g();
    const bool old_set = g._gold == 1005 && g.map_array[1].unlock_state == 0 && g._hp_up == 1 && g.option_sound == 1;
    const bool new_set = g._gold == 0 && g.map_array[1].unlock_state == 1 && g._hp_up == 1.01 && g.option_sound == 0;
    EXPECT_TRUE(old_set || new_set) << "gold " << g._gold << ", map 1 " << g.map_array[1].unlock_state;
    EXPECT_TRUE(g._save_problem.empty()) << g._save_problem;
    EXPECT_TRUE(leftovers(dir).empty());
  }
}

// Whatever the memory holds, a save writes values that the next launch reads back cleanly.
TEST(SaveFiles, NoValueIsWrittenInfiniteNegativeOrPastItsRange) {
  test::ScratchDir dir;
  {
    test::Launch launch(dir.str());
    Game& g = launch.g();
    g._gold = -5;
    g._mobs_killed = 1e300;
    g._dmg_up = std::numeric_limits<double>::quiet_NaN();
    g.map_array[0].best_time = 1e307 * 30;  // infinite: a record beyond any run
    g.map_array[1].best_time = -30;
    scr_save(g);
  }
  // Both files have 14 lines. The text must be a number to its last character, so an empty or
  // missing line fails too.
  for (const char* file : {"_save.txt", "_maps_records.txt"})
    for (int k = 1; k <= 14; ++k) {
      const std::string text = test::saved_line(dir, file, k);
      char* end = nullptr;
      const double v = std::strtod(text.c_str(), &end);
      EXPECT_TRUE(!text.empty() && *end == '\0' && std::isfinite(v) && v >= 0) << file << " line " << k << ": " << text;
    }
  test::Launch next(dir.str());
  EXPECT_EQ(next.g()._gold, 0);
  // An oversized count or time is written as a large finite value and so survives, while a
  // negative becomes 0 and a NaN factor returns to 1.
  EXPECT_GT(next.g()._mobs_killed, 1e9);  // as far as play can count
  EXPECT_EQ(next.g()._dmg_up, 1);
  EXPECT_GT(next.g().map_array[0].best_time, 1e9);
  EXPECT_EQ(next.g().map_array[1].best_time, 0);
  for (const char* file : {"_save.txt", "_maps_records.txt"})
    EXPECT_FALSE(fs::exists(dir / (std::string(file) + ".bad"))) << file;
}

// A save folder that can't be used says so, true to the cause and naming where it lies, writes
// nothing anywhere else, and never writes over progress it could not read.
TEST(SaveFiles, AFolderThatCannotBeUsedSaysWhyAndKeepsWhatItHolds) {
  struct Case {
    const char* name;
    std::function<std::string(const test::ScratchDir&)> folder;  // made ready, answers the folder
    std::string why_none;                                         // why the folder could not be made
    std::function<void(Game&)> before_start;
    bool keeps_gold;  // the 77 gold already saved there still loads
    int row;          // can't be saved, or can't be read
    std::function<std::string(const std::string& folder)> reason;
  };
  auto saved = [](const test::ScratchDir& d) {
    write_file(d / "_save.txt", "77\n");
    return d.str();
  };
  auto absent = [](const test::ScratchDir& d) { return (d / "absent").string(); };
  auto at = [](int e) { return [e](const std::string& f) { return f + ": " + std::strerror(e); }; };
  const int unsaved = text_row::progress_unsaved, unread = text_row::progress_unread;
  const Case cases[] = {
      {"missing", absent, "", nullptr, false, unsaved, at(ENOENT)},
      {"could not be made", absent, std::strerror(EACCES), nullptr, false, unsaved, at(EACCES)},
      {"a file", [](const test::ScratchDir& d) {
         write_file(d / "plain", "x");
         return (d / "plain").string();
       }, "", nullptr, false, unsaved, at(ENOTDIR)},
      {"no folder at all", [](const test::ScratchDir&) { return std::string(); }, "", nullptr, false, unsaved,
       [](const std::string&) { return std::string("there is no save folder"); }},
      {"no folder, and the system says why", [](const test::ScratchDir&) { return std::string(); },
       "Couldn't create directory '/x/grimvale/': 'Permission denied'", nullptr, false, unsaved,
       [](const std::string&) { return std::string("Couldn't create directory '/x/grimvale/': 'Permission denied'"); }},
      {"read-only", saved, "", [](Game& g) { g.rt.save.write_errno_for_test = EROFS; }, true, unsaved, at(EROFS)},
      {"unreadable", saved, "", [](Game& g) { g.rt.save.read_errno_for_test = EACCES; }, false, unread, at(EACCES)},
      {"a save file that is a folder", [](const test::ScratchDir& d) {
         fs::create_directories(d / "_options.txt");
         write_file(d / "_save.txt", "77\n");
         return d.str();
       }, "", nullptr, true, unread,
       [](const std::string& f) { return (fs::path(f) / "_options.txt").string() + ": " + std::strerror(EISDIR); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScratchDir dir, cwd;
    const std::string folder = c.folder(dir);
    const fs::path was = fs::current_path();
    fs::current_path(cwd.str());
    {
      Game game(GameConfig{.seed = 1, .save_dir = folder, .headless = true, .save_dir_why_none = c.why_none});
      if (c.before_start) c.before_start(game);
      game.rt.drawing_enabled = false;
      game.rt.start();
      EXPECT_EQ(game._gold, c.keeps_gold ? 77 : 0);
      EXPECT_EQ(game._save_problem, c.reason(folder));
      EXPECT_EQ(game._save_problem_row, c.row);
      game._gold = 5;
      for (int k = 0; k < 95; ++k) game.rt.run_frame();  // past the splash, whose exit saves
      EXPECT_EQ(game.rt.room(), room::r_menu);
      EXPECT_EQ(game._save_problem, c.reason(folder));
    }
    fs::current_path(was);
    EXPECT_TRUE(fs::is_empty(cwd.str())) << "the working directory got files";
    if (fs::exists(dir / "_save.txt")) {
      EXPECT_EQ(file_text(dir / "_save.txt"), "77\n");
    }
    EXPECT_FALSE(fs::exists(dir / "_maps.txt"));
  }
}

// The menu's line says in the player's language whether progress can't be saved or can't be
// read, then where and why.
TEST(SaveFiles, TheMenuLineTellsUnsavedFromUnreadInEachLanguage) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_menu);
  Game& g = launch.g();
  EXPECT_EQ(save_problem_line(g), "");
  g._save_problem = "/x/_save.txt: Permission denied";
  g._save_problem_row = text_row::progress_unread;
  g.option_language = 1;
  EXPECT_EQ(save_problem_line(g), "Прогресс не читается: /x/_save.txt: Permission denied");
  g._save_problem_row = text_row::progress_unsaved;
  g.option_language = 2;
  EXPECT_EQ(save_problem_line(g), "No se puede guardar el progreso: /x/_save.txt: Permission denied");
  g._save_folder_taken = 1;
  g.option_language = 0;
  EXPECT_EQ(save_problem_line(g), "Progress can't be saved: " + dir.str() + ": another copy of the game is using it");
}

}  // namespace

namespace {

// A save killed after its commit mark, then a next launch whose finishing of that set fails at
// one of its steps (a rename, the folder flush): the purchase is never lost. That launch plays
// the new set, says why it can't save, and writes no set over the unfinished one; the launch
// after it finishes the set.
TEST(SaveFiles, AnUnfinishedSetThatCannotBeFinishedIsKeptAndFinishedLater) {
  const std::vector<std::string> files = save_file_names();
  for (int renamed = 0; renamed <= 6; ++renamed)
    for (std::size_t fails = 0; fails <= files.size(); ++fails) {  // files.size(): the flush
      const bool flush_fails = fails == files.size();
      if (!flush_fails && static_cast<int>(fails) < renamed) continue;  // nothing left to rename there
      SCOPED_TRACE(std::to_string(renamed) + " renamed, then " + (flush_fails ? "the flush" : files[fails]) + " fails");
      test::ScratchDir dir;
      {
        test::Launch launch(dir.str());
        Game& g = launch.g();
        g._gold = 1005;
        scr_save(g);
        g._gold -= 1000;  // map 1 bought
        g.map_array[1].unlock_state = 1;
        g.rt.save.crash_after_steps_for_test = 7 + renamed;  // six temporaries and the mark
        scr_save(g);
      }
      ASSERT_TRUE(fs::exists(dir / "_commit"));
      {
        Game g(GameConfig{.seed = 1, .save_dir = dir.str(), .headless = true});
        if (flush_fails) g.rt.save.sync_errno_for_test = EIO;
        else g.rt.save.rename_fails_for_test = files[fails];
        g.rt.drawing_enabled = false;
        g.rt.start();
        EXPECT_EQ(g._gold, 5);
        EXPECT_EQ(g.map_array[1].unlock_state, 1);
        EXPECT_FALSE(g._save_problem.empty());
        g._gold = 4;
        scr_save(g);
        EXPECT_FALSE(g._save_problem.empty());
        EXPECT_TRUE(fs::exists(dir / "_commit"));
      }
      test::Launch next(dir.str());
      EXPECT_EQ(next.g()._gold, 5);
      EXPECT_EQ(next.g().map_array[1].unlock_state, 1);
      EXPECT_TRUE(next.g()._save_problem.empty()) << next.g()._save_problem;
      EXPECT_TRUE(leftovers(dir).empty());
    }
}

}  // namespace

namespace {

// Every file of the folder with its content.
std::map<std::string, std::string> folder_snapshot(const test::ScratchDir& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(dir.str()))
    out[entry.path().filename().string()] = file_text(entry.path());
  return out;
}

// A second copy of the game started on the folder of a running one (a double click on the
// launcher) reads the progress, says why it does not save, and never touches the folder, not
// even while the first copy is in the middle of a set; whichever ends first, the first copy's
// purchase is what the next launch finds.
TEST(SaveFiles, ASecondCopyOnTheFolderPlaysWithoutSavingAndLeavesTheFirstOnesProgressWhole) {
  for (const bool second_ends_first : {true, false}) {
    SCOPED_TRACE(second_ends_first ? "the second copy ends first" : "the first copy ends first");
    test::ScratchDir dir;
    auto first = std::make_unique<test::Launch>(dir.str());
    Game& a = first->g();
    a._gold = 1005;
    scr_save(a);
    a._gold -= 1000;  // map 1 bought; its save is still between its renames
    a.map_array[1].unlock_state = 1;
    a.rt.save.crash_after_steps_for_test = 8;
    scr_save(a);
    const auto before = folder_snapshot(dir);
    ASSERT_TRUE(before.count("_commit"));

    auto second = std::make_unique<test::Launch>(dir.str());
    Game& b = second->g();
    EXPECT_EQ(b._save_folder_taken, 1);
    EXPECT_EQ(b._save_problem, dir.str() + ": another copy of the game is using it");
    EXPECT_EQ(b._first_start, 0);  // the progress is read
    second->enter(room::r_collection);  // room exits: saves asked
    second->enter(room::r_menu);
    scr_save(b);
    EXPECT_EQ(folder_snapshot(dir), before);

    first->enter(room::r_game_choose);  // the first copy's saves go on
    EXPECT_TRUE(a._save_problem.empty()) << a._save_problem;
    if (second_ends_first) second.reset();
    first.reset();
    second.reset();

    test::Launch next(dir.str());
    EXPECT_EQ(next.g()._save_folder_taken, 0);  // the folder is free again
    EXPECT_EQ(next.g()._gold, 5);
    EXPECT_EQ(next.g().map_array[1].unlock_state, 1);
    EXPECT_TRUE(leftovers(dir).empty());
  }
}

}  // namespace

namespace {

// A game whose saves are written while its frames go on.
struct BackgroundLaunch : test::Launch {
  explicit BackgroundLaunch(const std::string& dir) : test::Launch(dir, 1, true) {}
};

// Saves written off the frame are the very files the frame used to write itself, and a failure
// reaches the game in the first frame after the saver reports it.
TEST(SaveFiles, SavesOffTheFrameWriteTheSameFilesAndTellTheirFailureAfterTheSaverReports) {
  test::ScratchDir waiting, background;
  {
    test::Launch launch(waiting.str());
    make_progress(launch.g());
    scr_save(launch.g());
  }
  BackgroundLaunch launch(background.str());
  Game& g = launch.g();
  make_progress(g);
  scr_save(g);
  scr_save_wait(g);
  for (const std::string& file : save_file_names())
    EXPECT_EQ(file_text(background / file), file_text(waiting / file)) << file;

  g.rt.save.write_errno_for_test = ENOSPC;
  scr_save(g);
  g.rt.saver.wait();
  EXPECT_TRUE(g._save_problem.empty());  // not yet taken in: no frame has run
  launch.frames(1);
  EXPECT_NE(g._save_problem.find(std::strerror(ENOSPC)), std::string::npos) << g._save_problem;
  EXPECT_TRUE(g.last_save_failed);
}

// The process killed while its saver writes, at each step of the set, the frames going on the
// while: the next launch finds the whole old set or the whole new one.
TEST(SaveFiles, AKillWhileTheSaverWritesLeavesAWholeSet) {
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE("killed after " + std::to_string(steps) + " steps");
    ASSERT_LT(steps, 100);
    test::ScratchDir dir;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::freopen("/dev/null", "w", stderr);
      BackgroundLaunch launch(dir.str());
      launch.enter(room::r_menu);  // where frames save nothing by themselves
      Game& g = launch.g();
      g._gold = 1005;
      scr_save(g);
      scr_save_wait(g);
      const int before = g.rt.saver.sets_written();
      g._gold -= 1000;  // map 1 bought
      g.map_array[1].unlock_state = 1;
      g.rt.save.crash_after_steps_for_test = steps;
      g.rt.save.crash_kills_for_test = true;
      scr_save(g);
      for (int f = 0; f < 100000 && g.rt.saver.sets_written() == before; ++f) launch.frames(1);
      ::_exit(g.rt.saver.sets_written() == before + 1 ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);
    const bool killed = WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL;
    ASSERT_TRUE(killed || (WIFEXITED(st) && WEXITSTATUS(st) == 0));
    test::Launch next(dir.str());
    const Game& g = next.g();
    const bool old_set = g._gold == 1005 && g.map_array[1].unlock_state == 0;
    const bool new_set = g._gold == 5 && g.map_array[1].unlock_state == 1;
    EXPECT_TRUE(old_set || new_set) << "gold " << g._gold << ", map 1 " << g.map_array[1].unlock_state;
    EXPECT_TRUE(leftovers(dir).empty());
    if (!killed) break;  // the set had fewer steps than that: it was written whole
  }
}

}  // namespace
