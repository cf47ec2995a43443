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

TEST(Input, TheFirstFingerIsPointerZeroAndOthersTakeTheLowestFree) {
  plat::Input in;
  in.begin_frame();
  in.finger_down(501, 10, 10);
  in.finger_down(502, 20, 20);
  in.finger_down(503, 30, 30);
  EXPECT_TRUE(in.pointer(0).pressed);  // the primary pointer on a touch screen
  EXPECT_EQ(in.pointer(1).x, 20);
  EXPECT_EQ(in.pointer(2).x, 30);
  in.mouse_move(300, 300);  // the mouse leaves a finger's pointer alone
  in.mouse_up(300, 300);
  EXPECT_EQ(in.pointer(0).x, 10);
  EXPECT_TRUE(in.pointer(0).held);
  in.begin_frame();
  in.finger_move(502, 25, 26);
  in.finger_up(501, 11, 11);
  EXPECT_TRUE(in.pointer(0).released);
  EXPECT_EQ(in.pointer(1).y, 26);
  in.begin_frame();
  in.finger_down(504, 40, 40);  // the lowest free again: pointer 0
  EXPECT_TRUE(in.pointer(0).pressed);
  EXPECT_EQ(in.pointer(0).x, 40);
  in.finger_up(999, 0, 0);  // a finger never seen: nothing
  in.begin_frame();
  in.finger_up(504, 40, 40);
  in.finger_up(502, 25, 26);
  in.finger_up(503, 30, 30);
  // While the mouse holds pointer 0, fingers start at 1; sixteen at once is the most.
  in.begin_frame();
  in.mouse_down(5, 5);
  for (int f = 0; f < 20; ++f) in.finger_down(f, f, 0);
  EXPECT_TRUE(in.pointer(0).pressed);
  EXPECT_EQ(in.pointer(0).x, 5);
  EXPECT_EQ(in.pointer(15).x, 14);
  in.finger_up(17, 0, 0);  // it took no pointer
  EXPECT_FALSE(in.pointer(15).released);
  // Focus lost: everything comes up, and fingers lifted later release nothing more.
  in.begin_frame();
  in.release_all();
  EXPECT_TRUE(in.pointer(0).released && in.pointer(15).released);
  in.begin_frame();
  in.finger_up(3, 0, 0);
  EXPECT_FALSE(in.pointer(4).released);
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
