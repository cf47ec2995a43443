// The in-run HUD's controls: the touch joystick steers the character at full speed toward the
// finger, and the pause button works over the level-up.
#include <gtest/gtest.h>

#include "interface/window_lvlup.h"
#include "platform/math.h"
#include "tests/interface/battle.h"

namespace {

struct Joystick : ::testing::Test {
  test::ScratchDir dir;
  test::Battle b{dir.str()};
  Game& g = b.g();
  // Landscape 1280 x 720, controls on the right: the pad's centre and radius.
  const double cx = 1280 - 0.25 * 720, cy = 0.75 * 720, r = 0.19 * 720;
  void SetUp() override {
    b.enter(room::r_game);
    b.all_unlocked();
    g._os = 1;
    g._exp = 0;  // no level-up: the world runs
    b.frames(2);
  }
  o_player& hero() { return *g.rt.first<o_player>(); }
  void hold(int pointer, double x, double y) {
    g.rt.input.begin_frame();
    g.rt.input.pointer_down(pointer, x, y);
    g.rt.run_frame();
  }
  void lift_all() {
    g.rt.input.begin_frame();
    for (int i = 0; i < 3; ++i) g.rt.input.pointer_up(i, 0, 0);
    g.rt.run_frame();
  }
};

TEST_F(Joystick, AFingerWithinTwiceThePadsRadiusSteersAtFullSpeed) {
  struct Case {
    const char* name;
    int pointer;
    double dx, dy;
    bool steers;
    double direction;
  };
  const Case cases[] = {
      {"right of the centre", 0, 10, 0, true, 0},
      {"up and left, near the capture edge", 2, -1.9 * r / std::sqrt(2.0), -1.9 * r / std::sqrt(2.0), true, 135},
      {"beyond twice the radius", 1, 2.1 * r, 0, false, 0},
      {"the fourth finger never steers", 3, 0, 10, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hold(c.pointer, cx + c.dx, cy + c.dy);
    EXPECT_EQ(hero()._move, c.steers ? 1 : 0);
    if (c.steers) {
      EXPECT_NEAR(hero().speed, hero()._speed * g.buff[buff_speed], 1e-9);
      EXPECT_NEAR(hero().direction, c.direction, 1e-6);
    } else {
      EXPECT_EQ(hero().speed, 0);
    }
    lift_all();
    EXPECT_EQ(hero()._move, 0);
  }
}

TEST_F(Joystick, TheLowerFingerSteersAndTheExactCentreKeepsTheMotion) {
  hold(0, cx, cy - 50);  // up
  hold(1, cx + 50, cy);  // right, but finger 0 still holds
  EXPECT_NEAR(hero().direction, 90, 1e-6);
  lift_all();
  hold(0, cx - 40, cy);
  g.rt.input.begin_frame();
  g.rt.input.pointer_move(0, cx, cy);  // slid onto the very centre
  g.rt.run_frame();
  EXPECT_EQ(hero()._move, 1);
  EXPECT_NEAR(hero().direction, 180, 1e-6);
}

TEST(PauseButton, TogglesThePauseOverTheLevelUp) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.enter(room::r_game);
  b.frames(2);
  ASSERT_TRUE(b.hud()._hud_open_lvlup);
  // Controls on the right: the button in the lower-left corner.
  const double side = 0.08 * 720, x = 0.04 * 720 + side / 2, y = 0.88 * 720 + side / 2;
  b.tap(x, y, 5);
  EXPECT_TRUE(b.hud()._paused);
  b.tap(x, y);
  EXPECT_FALSE(b.hud()._paused);
  EXPECT_TRUE(b.hud()._hud_open_lvlup);
}

}  // namespace
