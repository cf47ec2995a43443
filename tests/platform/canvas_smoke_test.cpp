// A first look at the composed frame: world through the view, GUI on top.
#include <gtest/gtest.h>

#include "tests/platform/platform_fixture.h"

namespace {

using ComposedFrame = test::PlatformTest;

TEST_F(ComposedFrame, WorldIsScaledUpThroughTheViewAndGuiDrawsOnTop) {
  const auto red = solid_sprite(10, 10, plat::Rgba{255, 0, 0, 255});
  auto& p = rt.create<test::Painter>(0, 0);
  rt.canvas->view = {100, 100, 160, 90};  // twice as large in the 320 x 180 window
  p.on_draw = [&](test::Painter&) { rt.canvas->sprite(red, 0, 110, 110); };  // covers 105..115
  p.on_gui = [&](test::Painter&) { rt.canvas->rectangle(300, 0, 320, 20, 0xFF0000); };  // blue
  rt.run_frame();
  plat::Image shot = rt.canvas->screenshot();
  ASSERT_EQ(shot.w, 320);
  ASSERT_EQ(shot.h, 180);
  EXPECT_EQ(shot.at(20, 20), (plat::Rgba{255, 0, 0, 255}));   // world (110, 110)
  EXPECT_EQ(shot.at(5, 5), (plat::Rgba{0, 0, 0, 255}));       // world (102.5, 102.5)
  EXPECT_EQ(shot.at(310, 10), (plat::Rgba{0, 0, 255, 255}));  // GUI
}

}  // namespace
