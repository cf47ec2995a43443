// The six progress files: their lines and number forms, the round trip, missing and damaged
// files, and saves that are cut short.
#include "core/scr_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/all_objects.h"
#include "tests/core/launch.h"

namespace {

namespace fs = std::filesystem;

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

std::string line(const std::string& text, int n) {  // 1-based
  std::istringstream in(text);
  std::string l;
  for (int k = 0; k < n && std::getline(in, l); ++k) {
  }
  return l;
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
  g.map_array[1].best_time = 615;
  g.weapon_array_active[50].unlock_state = 1;
  g.mega_array[1].beaten = 1;
}

TEST(SaveFiles, RoundTripKeepsFractionsAndWritesBestTimesInSeconds) {
  test::ScratchDir dir;
  {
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
  EXPECT_EQ(g._first_start, 0);
}

TEST(SaveFiles, BestTimesOfAnyWholeFrameCountComeBackExactly) {
  test::ScratchDir dir;
  {
    test::Launch launch(dir.str());
    for (int m = 0; m < kMapCount; ++m) launch.g().map_array[m].best_time = 1 + m * 7919;
    scr_save(launch.g());
  }
  test::Launch next(dir.str());
  for (int m = 0; m < kMapCount; ++m) EXPECT_EQ(next.g().map_array[m].best_time, 1 + m * 7919) << m;
}

TEST(SaveFiles, EachMissingFileLeavesOnlyItsOwnDefaults) {
  struct Case {
    const char* file;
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
  while (huge.size() < (8u << 20)) huge += "1234567890\n";  // far past the 14 lines
  const Case cases[] = {
      {"CRLF and blanks", " 9\r\n8 \r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1.5\r\n0\r\n1\r\n1", 1.5},
      {"extra lines", "9\n8\n0\n0\n0\n0\n0\n0\n0\n0\n1.5\n0\n1\n1\n55\n66\n", 1.5},
      {"huge", huge, 1234567890},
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

TEST(SaveFiles, ASaveCutShortBeforeTheRenameLeavesTheOldFile) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  Game& g = launch.g();
  g._gold = 5;
  scr_save(g);
  g._gold = 9;
  g.option_sound = 0;
  g.rt.save.fail_next_rename_for_test = true;  // the power goes while "_save.txt" is written
  scr_save(g);
  EXPECT_EQ(line(file_text(dir / "_save.txt"), 1), "5");
  EXPECT_EQ(line(file_text(dir / "_options.txt"), 1), "0");  // the other files went on
  for (const auto& entry : fs::directory_iterator(dir.str()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
