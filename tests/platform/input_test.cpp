// Pointer and key edges across frames, and the headless script format.
#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/script.h"

namespace {

TEST(Input, PressHoldAndReleaseHoldForOneFrameEach) {
  plat::Input in;
  in.begin_frame();
  in.pointer_down(3, 10, 20);
  EXPECT_TRUE(in.pointer(3).pressed);
  EXPECT_TRUE(in.pointer(3).held);
  in.begin_frame();
  EXPECT_FALSE(in.pointer(3).pressed);
  EXPECT_TRUE(in.pointer(3).held);
  in.pointer_up(3, 11, 21);
  EXPECT_TRUE(in.pointer(3).released);
  EXPECT_FALSE(in.pointer(3).held);
  EXPECT_EQ(in.pointer(3).x, 11);
  in.begin_frame();
  EXPECT_FALSE(in.pointer(3).released);
  // A tap within one frame is both pressed and released.
  in.pointer_down(0, 1, 1);
  in.pointer_up(0, 1, 1);
  EXPECT_TRUE(in.pointer(0).pressed && in.pointer(0).released && !in.pointer(0).held);
  in.key_down(plat::Key::Esc);
  in.key_down(plat::Key::Esc);  // a repeat is not a second press
  EXPECT_TRUE(in.key_pressed(plat::Key::Esc));
  in.begin_frame();
  EXPECT_FALSE(in.key_pressed(plat::Key::Esc));
  EXPECT_TRUE(in.key_held(plat::Key::Esc));
  in.pointer_down(99, 0, 0);  // out of range: ignored
}

TEST(Script, ParsesEveryInputKindAndRejectsBadLines) {
  std::string err;
  auto ok = plat::parse_script("# a comment\n10 down 0 100 200\n12 up 0 100 200 # tap\n5 keydown W\n6 keyup RMB\n"
                               "7 move 15 1.5 2\n",
                               err);
  ASSERT_TRUE(ok) << err;
  ASSERT_EQ(ok->size(), 5u);
  EXPECT_EQ((*ok)[0].frame, 5u);  // sorted by frame
  const char* bad[] = {"x down 0 1 1", "0 down 0 1 1", "1 down 16 1 1", "1 down 0 1", "1 press 0 1 1",
                       "1 keydown Q", "1 keydown", "1.5 keyup W"};
  for (const char* line : bad) {
    err.clear();
    EXPECT_FALSE(plat::parse_script(line, err)) << line;
    EXPECT_NE(err.find("line 1"), std::string::npos) << err;
  }
}

}  // namespace
