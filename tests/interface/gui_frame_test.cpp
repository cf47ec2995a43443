// The interface's frame: touch boxes act on the release of any pointer inside them, the gate
// freezes the world while any window is open, the fade counts real frames, and the off-screen
// markers sit on the screen's border.
#include <gtest/gtest.h>

#include <functional>

#include "interface/gui_frame.h"
#include "interface/hud_run.h"
#include "interface/time_text.h"
#include "interface/window_popup.h"
#include "tests/interface/battle.h"

namespace {

// Input is fed by hand and no game frame runs in the loop, so the HUD never sees these touches.
// Each case spans three input frames: press, slide and lift, then an idle one.
TEST(TouchBoxes, ActOnAReleaseInsideWhicheverPointerAndWhereverItWentDown) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  Game& g = b.g();
  plat::Input& in = g.rt.input;
  // The numbers are two corners, not a size: x runs from 100 to 200 and y from 100 to 150. The
  // edge belongs to the box, so a lift at x 200 counts and one at 250 does not.
  const GuiBox box{100, 100, 200, 150};
  struct Case {
    const char* name;
    int pointer;
    double down_x, up_x;  // y 120
    bool released, primary;
  };
  const Case cases[] = {
      {"the mouse, inside", 0, 150, 150, true, true},
      {"a fourth finger, inside", 3, 150, 150, true, false},
      {"the sixteenth finger", 15, 150, 150, true, false},
      {"slid onto the box and lifted there", 2, 20, 150, true, false},
      {"pressed in the box, lifted outside", 0, 150, 250, false, false},
      {"on the very edge", 1, 200, 200, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    in.begin_frame();
    in.pointer_down(c.pointer, c.down_x, 120);
    EXPECT_FALSE(src_check_mouse_gui(g, GuiTouch::released, box));
    // Held follows the finger's present place, so the case that starts at x 20 is not held
    // although its release will count.
    EXPECT_EQ(src_check_mouse_gui(g, GuiTouch::held, box), box.holds(c.down_x, 120));
    in.begin_frame();
    in.pointer_move(c.pointer, c.up_x, 120);
    in.pointer_up(c.pointer, c.up_x, 120);
    EXPECT_EQ(src_check_mouse_gui(g, GuiTouch::released, box), c.released);
    // The primary check takes pointer 0 alone; the other fingers release the box without passing
    // it.
    EXPECT_EQ(gui_primary_released(g, box), c.primary);
    in.begin_frame();
    EXPECT_FALSE(src_check_mouse_gui(g, GuiTouch::released, box));  // one frame only
  }
}

TEST(GameSpeedGate, HoldsTheWorldWhileAnyWindowIsOpenAndLetsItGoAfter) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  Game& g = b.g();
  b.enter(room::r_game);
  b.all_unlocked();  // meeting the trader or dying would unlock something
  b.frames(2);
  EXPECT_EQ(g.game_speed, 0) << "the first level-up";
  // Without experience the level-up closes, which gives the loop below a running world to start
  // from.
  g._exp = 0;
  b.frames(1);
  ASSERT_EQ(g.game_speed, 1);
  o_hud& hud = b.hud();
  struct Window {
    const char* name;
    std::function<void(bool)> set;
  };
  const Window windows[] = {
      {"pause", [&](bool on) { hud._paused = on; }},
      {"popup", [&](bool on) { hud._hud_open_popup = on; }},
      {"level-up", [&](bool on) { g._exp = on ? 100 : 0; }},
      {"trader", [&](bool on) { g._trade = on; }},
      {"astrologer", [&](bool on) { g._astrolog = on; }},
      {"game over", [&](bool on) { g._gameover = on; }},
  };
  // Each case must end with the speed back at 1, or a window left open would make the next case
  // pass for the wrong reason.
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    w.set(true);
    b.frames(2);
    EXPECT_EQ(g.game_speed, 0);
    w.set(false);
    b.frames(1);
    EXPECT_EQ(g.game_speed, 1);
  }
}

TEST(GameSpeedGate, TheMenusRunAndTheRewardNoticeHoldsUntilTapped) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  Game& g = b.g();
  b.frames(1);
  EXPECT_EQ(g.game_speed, 1);
  // The battle is still in the menu here, where the world runs until a pending reward raises the
  // notice, which also sets the pause.
  g._ads_gold_plus = 20;
  b.frames(2);
  EXPECT_EQ(g.game_speed, 0);
  EXPECT_TRUE(b.hud()._paused);
  // A corner tap with a pointer other than 0 shows that neither the place nor the finger matters.
  b.tap(5, 5, 4);
  EXPECT_EQ(g._ads_gold_plus, 0);
  EXPECT_FALSE(b.hud()._paused);
  b.frames(1);
  EXPECT_EQ(g.game_speed, 1);
}

TEST(WindowFade, CountsRealFramesWhileTheWorldStands) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.enter(room::r_game);
  b.frames(3);
  // The first level-up is left open on purpose: the fade has to advance while the speed is 0.
  ASSERT_EQ(b.g().game_speed, 0);
  scr_hud_alpha(b.g(), 0.5);
  b.frames(14);
  EXPECT_LT(b.hud()._hud_alpha, 1);
  b.frames(1);
  EXPECT_EQ(b.hud()._hud_alpha, 1);
}

TEST(RunClock, WritesTimesAsPlainNumbersJoinedByColons) {
  EXPECT_EQ(run_time_text(3600 + 120 + 5), "0:1:2:5");
  // 25 hours carry one day over: 2 + 1 days and 1 hour.
  EXPECT_EQ(run_time_text(2 * 86400 + 25 * 3600), "3:1:0:0");
  EXPECT_EQ(countdown_text(900), "15:0");
  EXPECT_EQ(countdown_text(61), "1:1");
}

TEST(OffScreenMarkers, SitWhereTheLineFromTheCentreMeetsTheBorder) {
  // A 400 x 200 view centred on the player at (0, 0), drawn on an 800 x 400 GUI; markers 20 px.
  auto spot = [](double x, double y) { return hud_marker_spot(x, y, 0, 0, -200, -100, 400, 200, 800, 400, 20); };
  EXPECT_FALSE(spot(200, 100).shown);  // the view's corner is in view
  const MarkerSpot above = spot(0, -5000);
  ASSERT_TRUE(above.shown);
  EXPECT_NEAR(above.x, 400, 1e-9);
  EXPECT_NEAR(above.y, 0.03 * 400 + 10, 1e-9);  // just under the experience band
  const MarkerSpot right = spot(1000, 0);
  EXPECT_NEAR(right.x, 790, 1e-9);
  EXPECT_NEAR(right.y, 200, 1e-9);
  // In GUI pixels the target lies 600 left and 2000 below the centre, so the line meets the bottom
  // border first, and y is 400 less half a marker.
  const MarkerSpot below_left = spot(-300, 1000);
  EXPECT_NEAR(below_left.y, 390, 1e-9);
  EXPECT_LT(below_left.x, 400);
  EXPECT_GT(below_left.x, 10);
}

}  // namespace
