// The view tests and the floating-text launcher.
#include "core/scr_view.h"

#include <gtest/gtest.h>

#include "core/all_objects.h"
#include "core/scr_monolog.h"
#include "platform/canvas.h"
#include "tests/core/launch.h"

namespace {

// Checks the two margin tests around the view, first with a hand-set rectangle and then in a
// running game, and the launcher of floating texts. The first test needs only a bare Globals; the
// others start a Launch and enter a room before they touch the game, because they rely on its
// steps or its instances. The hand-set view spans x 100 to 477 and y 50 to 262, so the 64 margin
// runs from 36 to 541 and from -14 to 326, borders included.
TEST(ViewTests, APointCountsInsideTheViewGrownBy64Or128) {
  Globals g;
  view_rectangles_set(g, 100, 50, 377, 212);
  struct Case {
    double x, y;
    bool in_64, in_128;
  };
  const Case cases[] = {
      {100, 50, true, true},   {36, -14, true, true},     {35.9, 0, false, true},
      {541, 326, true, true},  {541.1, 100, false, true}, {-28, -78, false, true},
      {-28.1, 50, false, false}, {300, 390.1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scr_in_view_64(g, c.x, c.y), c.in_64) << c.x << "," << c.y;
    EXPECT_EQ(scr_in_view_128(g, c.x, c.y), c.in_128) << c.x << "," << c.y;
  }
}

// o_globals measures the camera's view in every step of a battle; elsewhere the last values stay.
TEST(ViewTests, TheBattleMeasuresTheViewAndTheMenusKeepTheLastOne) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  Game& g = launch.g();
  g.rt.canvas->view = {1000, 2000, 377, 212};
  launch.frames(1);
  EXPECT_TRUE(scr_in_view_64(g, 1000 - 64, 2000 - 64));
  EXPECT_TRUE(scr_in_view_128(g, 1377 + 128, 2212 + 128));
  EXPECT_FALSE(scr_in_view_64(g, 1377 + 65, 2100));
  // The battle's last view is the camera's, centred on the character.
  const plat::Instance* hero = g.rt.first(obj::o_player);
  // Copied before the room changes, so the check in the menu does not read through the hero
  // pointer after its battle is over.
  const double hx = hero->x, hy = hero->y;
  launch.enter(room::r_menu);
  g.rt.canvas->view = {5000, 5000, 377, 212};
  launch.frames(1);
  EXPECT_TRUE(scr_in_view_64(g, hx, hy));
  EXPECT_FALSE(scr_in_view_128(g, 5010, 5010));
}

TEST(FloatingText, MadeOnlyWhileTheDamageNumbersOptionIsOn) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  Game& g = launch.g();
  o_enemy& enemy = g.rt.create<o_enemy>(40, 60, -60);
  scr_monolog(g, enemy, 12, 255);
  EXPECT_EQ(g.rt.count(obj::o_monolog), 0);

  g.option_dmg_show = 1;
  scr_monolog(g, enemy, 12, 255);
  scr_monolog(g, enemy, 0.1, 32768);
  scr_monolog(g, enemy, "+", 32768);
  std::vector<std::pair<std::string, plat::Colour>> shown;
  g.rt.each<o_monolog>([&](o_monolog& m) {
    EXPECT_EQ(m.x, 40);
    EXPECT_EQ(m.y, 60);
    shown.emplace_back(m._text, m._col);
  });
  // The texts come back in the order they were made. A whole number is shown without decimals, 0.1
  // with two, and a string as it is.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, plat::Colour>>{{"12", 255}, {"0.10", 32768}, {"+", 32768}}));
}

}  // namespace
