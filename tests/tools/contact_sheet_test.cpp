// The contact-sheet tool writes a sheet per family of sprite names and refuses bad arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support.h"

namespace {

int run(const std::string& args) {
  const std::string cmd = std::string(GRIMVALE_CONTACT_SHEET_BIN) + " " + args + " >/dev/null 2>&1";
  const int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(ContactSheet, WritesOneSheetPerFamily) {
  test::ScratchDir dir;
  ASSERT_EQ(run(dir.str() + " --zoom 1"), 0);
  for (const char* sheet : {"sheet_enemy.png", "sheet_misc.png"}) {
    const auto path = dir / sheet;
    ASSERT_TRUE(std::filesystem::exists(path)) << sheet;
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << sheet;
  }
  EXPECT_NE(run(""), 0);
  EXPECT_NE(run(dir.str() + " --bogus"), 0);
}

}  // namespace
