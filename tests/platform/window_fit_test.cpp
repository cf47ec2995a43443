// A window leaving fullscreen fits the screen's usable area with its title bar and borders: as
// large as it was where that fits, smaller where not (never below its minimum), moved in from the
// edges it crossed.
#include <gtest/gtest.h>

#include "platform/window_fit.h"

namespace {

using plat::ScreenRect;

TEST(WindowFit, AWindowAndItsFrameStayOnTheUsableArea) {
  const plat::FrameBorders frame{.top = 20, .left = 1, .bottom = 5, .right = 1};
  struct Case {
    const char* what;
    ScreenRect window, usable, want;
  };
  const Case cases[] = {
      {"fits: left alone", {100, 80, 1280, 720}, {0, 0, 1920, 1080}, {100, 80, 1280, 720}},
      {"the screen's own size: smaller by its frame, under the title bar",
       {2, 40, 1280, 720}, {0, 0, 1280, 720}, {1, 20, 1278, 695}},
      {"past the right and bottom edges: moved in", {900, 600, 1280, 720}, {0, 0, 1920, 1080}, {639, 355, 1280, 720}},
      {"above and left of the area: moved in", {-50, -10, 800, 450}, {0, 0, 1920, 1080}, {1, 20, 800, 450}},
      {"a panel at the top: below it", {0, 0, 1280, 600}, {0, 32, 1366, 736}, {1, 52, 1280, 600}},
      {"a second screen to the right", {1930, 10, 1280, 720}, {1920, 0, 1280, 720}, {1921, 20, 1278, 695}},
      {"a screen smaller than the minimum: the minimum, from the top left",
       {0, 0, 800, 450}, {0, 0, 600, 340}, {1, 20, 640, 360}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenRect got = plat::fit_window(c.window, frame, c.usable, 640, 360);
    EXPECT_EQ(got, c.want) << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
}

}  // namespace
