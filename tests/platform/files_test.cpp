// Save-folder files: atomic writes and reading lines as numbers.
#include "platform/files.h"

#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

TEST(SaveFolder, FailedWriteLeavesTheOldFileIntact) {
  test::ScratchDir dir;
  plat::SaveFolder save(dir.str());
  ASSERT_TRUE(save.write_atomic("_save.txt", "1\n2\n"));
  // The flag spoils one rename: the write after it fails, removes its temporary file, and the next
  // write goes through.
  save.fail_next_rename_for_test = true;
  EXPECT_FALSE(save.write_atomic("_save.txt", "9\n9\n"));
  EXPECT_EQ(save.read("_save.txt").value(), "1\n2\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "_save.txt.tmp"));
  EXPECT_TRUE(save.write_atomic("_save.txt", "3\n"));
  EXPECT_EQ(save.read("_save.txt").value(), "3\n");
  EXPECT_FALSE(save.read("missing.txt").has_value());
}

TEST(ReadNumbers, EachLineIsAFiniteDecimalOrNothing) {
  // Ten lines give ten entries, the last without a newline. Blank or refused lines keep their
  // place as empty entries, so later values do not shift.
  auto v = plat::read_numbers("1\r\n  20.5 \n\nabc\nnan\ninf\n1e999\n0x10\n-3\n7", 100);
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 20.5);
  EXPECT_FALSE(v[2]);
  EXPECT_FALSE(v[3]);
  EXPECT_FALSE(v[4]);
  EXPECT_FALSE(v[5]);
  EXPECT_FALSE(v[6]);
  EXPECT_FALSE(v[7]);
  EXPECT_EQ(v[8], -3);
  EXPECT_EQ(v[9], 7);
  // The length is given because the text starts with a zero byte, which would otherwise end it.
  EXPECT_EQ(plat::read_numbers(std::string("\0\xff\x01\n5", 5), 2).size(), 2u);
  EXPECT_EQ(plat::read_numbers("1\n2\n3\n", 2).size(), 2u);
}

}  // namespace
