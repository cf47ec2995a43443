// The weapon sheet writes one picture per weapon row, named by the row's number, with the
// three moments side by side, and refuses bad arguments.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/weapon_rows.h"
#include "platform/png.h"
#include "tests/support.h"

namespace {

int run(const std::string& args, const std::string& env = "") {
  const std::string cmd = env + " " + std::string(GRIMVALE_WEAPON_SHEET_BIN) + " " + args + " >/dev/null 2>&1";
  const int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(WeaponSheet, WritesOnePicturePerRow) {
  test::ScratchDir dir;
  ASSERT_EQ(run(dir.str()), 0);
  std::set<std::string> rows, expected;
  for (const auto& f : std::filesystem::directory_iterator(dir.str()))
    rows.insert(f.path().filename().string().substr(0, 10));
  for (int r = 0; r < kWeaponCount; ++r) {
    char name[16];
    std::snprintf(name, sizeof name, "weapon_%03d", r);
    expected.insert(name);
  }
  EXPECT_EQ(rows, expected);

  // The Fire staff's three moments differ: the fireball flies, bursts and is gone.
  const plat::Image sheet = plat::read_png((dir / "weapon_003_fire_staff.png").string());
  ASSERT_GT(sheet.w, 2 * sheet.h);
  const int panel = sheet.w / 3;
  int differing = 0;
  for (int y = sheet.h / 4; y < sheet.h * 3 / 4; ++y)
    for (int x = panel / 4; x < panel * 3 / 4; ++x) differing += !(sheet.at(x, y) == sheet.at(x + 2 * panel, y));
  EXPECT_GT(differing, 100);

  EXPECT_NE(run(""), 0);
  EXPECT_NE(run(dir.str() + " --bogus"), 0);
  EXPECT_NE(run(dir.str() + " --row " + std::to_string(kWeaponCount)), 0) << "a row past the table";
}

// Its saves go to a scratch folder of its own, so overlapping runs never share one, and nothing
// of it stays behind.
TEST(WeaponSheet, LeavesNoScratchFolderBehind) {
  test::ScratchDir out, tmp;
  ASSERT_EQ(run(out.str() + " --row 3", "TMPDIR=" + tmp.str()), 0);
  EXPECT_TRUE(std::filesystem::exists(out / "weapon_003_fire_staff.png"));
  EXPECT_TRUE(std::filesystem::is_empty(tmp.str()));
}

}  // namespace
