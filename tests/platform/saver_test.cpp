// The saver writes sets off the frame: a burst of sets while one is written costs one more set,
// the last set handed over is always written, and how a set went comes back to the frame.
#include "platform/saver.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <future>

#include "tests/support.h"

namespace {

std::vector<plat::SavedFile> set_of(const std::string& gold) { return {{"_save.txt", gold + "\n"}, {"_mega.txt", "0\n"}}; }

TEST(Saver, SetsAskedWhileOneIsWrittenMergeIntoTheNewest) {
  test::ScratchDir dir;
  plat::SaveFolder folder(dir.str());
  plat::Saver saver(folder);
  saver.waits = false;
  std::promise<void> writing, go_on;
  std::shared_future<void> released = go_on.get_future().share();
  int sets = 0;
  saver.before_write_for_test = [&] {
    if (sets++ == 0) {
      writing.set_value();
      released.wait();
    }
  };
  saver.save(set_of("1"));
  writing.get_future().wait();  // the thread holds the first set
  saver.save(set_of("2"));
  saver.save(set_of("3"));
  go_on.set_value();
  saver.wait();
  EXPECT_EQ(saver.sets_written(), 2);
  EXPECT_EQ(folder.read("_save.txt").value(), "3\n");
  ASSERT_TRUE(saver.take_outcome().has_value());
  EXPECT_FALSE(saver.take_outcome().has_value());  // told once
}

TEST(Saver, TheLastSetIsWrittenBeforeTheSaverEnds) {
  test::ScratchDir dir;
  plat::SaveFolder folder(dir.str());
  {
    plat::Saver saver(folder);
    saver.waits = false;
    saver.save(set_of("4"));
    saver.save(set_of("5"));
  }
  EXPECT_EQ(folder.read("_save.txt").value(), "5\n");
  EXPECT_EQ(folder.read("_mega.txt").value(), "0\n");
}

TEST(Saver, AFailedSetComesBackWithTheFoldersReason) {
  test::ScratchDir dir;
  plat::SaveFolder folder(dir.str());
  plat::Saver saver(folder);
  EXPECT_FALSE(saver.take_outcome().has_value());
  folder.write_errno_for_test = ENOSPC;
  saver.save(set_of("6"));  // waits: the outcome is there at once
  const auto failed = saver.take_outcome();
  ASSERT_TRUE(failed.has_value());
  EXPECT_FALSE(failed->written);
  EXPECT_NE(failed->error.find(std::strerror(ENOSPC)), std::string::npos) << failed->error;
  folder.write_errno_for_test = 0;
  saver.save(set_of("7"));
  EXPECT_TRUE(saver.take_outcome().value().written);
}

}  // namespace
