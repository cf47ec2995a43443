// The menu screens through taps at 1280 x 720: the first start, the main menu, the map choice
// with its purchases, the collection and the options.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "interface/screen_collection.h"
#include "interface/screen_map_choose.h"
#include "platform/audio.h"
#include "tests/interface/battle.h"

namespace {

// Places on the 1280 x 720 screens.
constexpr double kMidX = 640;
constexpr double kMenuStart[2] = {640, 288}, kMenuOptions[2] = {640, 432}, kMenuExit[2] = {640, 504};
constexpr double kAction[2] = {640, 360};  // the map choice's start or buy button
constexpr double kBack[2] = {640, 504};
constexpr double kRightArrow[2] = {1130, 180}, kLeftArrow[2] = {150, 180};
double map_card_x(int k) { return 640 + 216 * (k - 2) + 108; }  // 4 cards a page

TEST(FirstStart, AnEmptySaveFolderAsksTheLanguageOnceThenShowsTheMenu) {
  test::ScratchDir dir;
  {
    Game game(GameConfig{.seed = 1, .save_dir = dir.str(), .headless = true});
    game.rt.drawing_enabled = false;
    game.rt.start();
    for (int k = 0; k < 95; ++k) game.rt.run_frame();
    ASSERT_EQ(game.rt.room(), room::r_menu);
    EXPECT_TRUE(truth(game._first_start));
    // The Spanish flag: the third cell, from 0.5 W + 0.15 H x 0.5 to 0.1 H further.
    const double x = 640 + 108 * 0.5 + 36, y = 396;
    game.rt.input.begin_frame();
    game.rt.input.pointer_down(0, x, y);
    game.rt.run_frame();
    game.rt.input.begin_frame();
    game.rt.input.pointer_up(0, x, y);
    game.rt.run_frame();
    EXPECT_FALSE(truth(game._first_start));
    EXPECT_EQ(game.language(), 2);
    game.rt.room_goto(room::r_options);  // a room exit writes the options
    game.rt.run_frame();
  }
  Game again(GameConfig{.seed = 1, .save_dir = dir.str(), .headless = true});
  again.rt.drawing_enabled = false;
  again.rt.start();
  EXPECT_FALSE(truth(again._first_start));
  EXPECT_EQ(again.language(), 2);
}

TEST(MainMenu, ExitTakesTwoReleasesAndAnyRoomChangeDisarmsIt) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.frames(2);
  b.tap(kMenuExit[0], kMenuExit[1]);
  EXPECT_TRUE(b.hud()._click_again_exit_0);
  b.tap(kMenuOptions[0], kMenuOptions[1]);
  b.frames(1);
  ASSERT_EQ(b.g().rt.room(), room::r_options);
  b.tap(kBack[0], kBack[1]);
  b.frames(1);
  ASSERT_EQ(b.g().rt.room(), room::r_menu);
  EXPECT_FALSE(b.hud()._click_again_exit_0);
  b.tap(kMenuExit[0], kMenuExit[1]);
  EXPECT_FALSE(b.g().rt.ended());
  b.tap(kMenuExit[0], kMenuExit[1]);
  b.frames(1);
  EXPECT_TRUE(b.g().rt.ended());
}

TEST(MapChoose, PagesByShapeAndPagingKeepsThePick) {
  EXPECT_EQ(map_choose_per_page(1280, 720, false), 4);
  EXPECT_EQ(map_choose_per_page(1024, 768, false), 3);
  EXPECT_EQ(map_choose_per_page(1000, 900, false), 2);
  EXPECT_EQ(map_choose_per_page(1280, 720, true), 1);

  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.tap(kMenuStart[0], kMenuStart[1]);
  b.frames(1);
  ASSERT_EQ(b.g().rt.room(), room::r_game_choose);
  b.tap(map_card_x(2), 180);
  EXPECT_EQ(b.g().map_choose, 2);
  for (int page = 1; page < 4; ++page) {
    b.tap(kRightArrow[0], kRightArrow[1]);
    EXPECT_EQ(b.hud()._hud_map_choose_count_min, 4 * page);
  }
  b.tap(kRightArrow[0], kRightArrow[1]);  // the last page stays
  EXPECT_EQ(b.hud()._hud_map_choose_count_min, 12);
  EXPECT_EQ(b.g().map_choose, 2);
  for (int k = 0; k < 5; ++k) b.tap(kLeftArrow[0], kLeftArrow[1]);
  EXPECT_EQ(b.hud()._hud_map_choose_count_min, 0);
}

TEST(MapChoose, ABuyableMapIsBoughtOnlyWithEnoughGoldAndThenStarts) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.enter(room::r_game_choose);
  b.tap(map_card_x(1), 180);
  ASSERT_EQ(b.g().map_choose, 1);
  ASSERT_TRUE(b.g().map_array[1].buyable);

  b.g()._gold = 999;
  b.tap(kAction[0], kAction[1]);
  EXPECT_EQ(b.g().map_array[1].unlock_state, 0);
  EXPECT_EQ(b.g()._gold, 999);

  b.g()._gold = 1000;  // exactly the price
  b.tap(kAction[0], kAction[1]);
  EXPECT_EQ(b.g().map_array[1].unlock_state, 1);
  EXPECT_EQ(b.g()._gold, 0);
  EXPECT_EQ(b.g().rt.room(), room::r_game_choose);  // a purchase only buys

  // A map that opens in play shows its hint and cannot be bought.
  b.tap(map_card_x(3), 180);
  b.g()._gold = 5000;
  b.tap(kAction[0], kAction[1]);
  EXPECT_EQ(b.g().map_array[3].unlock_state, 0);
  EXPECT_EQ(b.g()._gold, 5000);

  // The bought map: start leads into its battle, and the purchase is on disk.
  b.tap(map_card_x(1), 180);
  b.tap(kAction[0], kAction[1]);
  b.frames(1);
  EXPECT_EQ(b.g().rt.room(), room::r_game);
  std::ifstream maps(dir / "_maps.txt");
  double first = -1, second = -1;
  maps >> first >> second;
  EXPECT_GE(second, 1);
}

TEST(Collection, SortsByKeyStablyAndTellsHowALockedWeaponIsFound) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.enter(room::r_collection);
  const std::vector<int> order = collection_order(b.g());
  ASSERT_EQ(order.size(), 112u);
  const std::vector<int> first(order.begin(), order.begin() + 6);
  EXPECT_EQ(first, (std::vector<int>{2, 3, 17, 55, 61, 4}));
  for (std::size_t k = 1; k < order.size(); ++k)
    EXPECT_FALSE(num_lt(b.g().weapon_array[order[k]].order_key, b.g().weapon_array[order[k - 1]].order_key));
  EXPECT_EQ(collection_per_page(1280, 720, false), 16);
  EXPECT_EQ(collection_per_page(1024, 768, false), 12);
  EXPECT_EQ(collection_per_page(1000, 900, false), 8);
  EXPECT_EQ(collection_per_page(720, 1280, true), 4);

  // Weapon 2 is open: its title and description.
  const CollectionText open = collection_text(b.g(), 2);
  EXPECT_EQ(open.title, b.g().weapon_array[2].title[0]);
  // Weapon 17 (key 0, found in the first map's chests) is locked: where to find it.
  ASSERT_EQ(b.g().weapon_array_active[17].unlock_state, 0);
  const CollectionText chest = collection_text(b.g(), 17);
  EXPECT_TRUE(chest.title.empty());
  EXPECT_EQ(chest.line, "Can be found in " + b.g().map_array[0].title[0]);
  // Every locked weapon has a line, and a key of 14 or more always comes with a hint.
  for (int w = 0; w < 112; ++w) {
    if (truth(b.g().weapon_array_active[w].unlock_state)) continue;
    EXPECT_FALSE(collection_text(b.g(), w).line.empty()) << w;
    if (b.g().weapon_array[w].order_key >= 14) {
      EXPECT_FALSE(b.g().weapon_array[w].unlock_hint[0].empty()) << w;
    }
  }

  // The first cell holds weapon 2, the third weapon 17 (column 1, row 0); a tap selects it and
  // paging keeps the selection.
  EXPECT_EQ(b.hud()._hud_weapon_choose, 2);
  b.tap(640 - 108 * 3 + 54, 72 + 54);
  EXPECT_EQ(b.hud()._hud_weapon_choose, 17);
  b.tap(kRightArrow[0] - 0, 180);
  EXPECT_EQ(b.hud()._hud_weapon_choose_count_min, 16);
  EXPECT_EQ(b.hud()._hud_weapon_choose, 17);
}

// Each option row toggles what it names on the primary pointer alone, and the options reach
// the file at the room exit.
TEST(Options, EachRowChangesItsOptionAndIsSavedAtTheExit) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.enter(room::r_options);
  Game& g = b.g();
  struct Row {
    double y;
    double Globals::*option;
  };
  const Row rows[] = {{0.28 * 720, &Globals::option_sound},
                      {0.36 * 720, &Globals::option_controller_side},
                      {0.44 * 720, &Globals::option_hp_bars},
                      {0.52 * 720, &Globals::option_dmg_show}};
  for (const Row& r : rows) {
    const double before = g.*r.option;
    b.tap(kMidX, r.y, 1);  // a second finger does nothing
    EXPECT_EQ(g.*r.option, before);
    b.tap(kMidX, r.y);
    EXPECT_EQ(g.*r.option, before > 0.5 ? 0 : 1);
  }
  for (int expect : {1, 2, 0}) {
    b.tap(kMidX, 0.2 * 720);
    EXPECT_EQ(g.language(), expect);
  }
  b.frames(1);
  EXPECT_EQ(g.rt.audio->master_gain(), 0);
  b.tap(kBack[0], kBack[1]);
  b.frames(1);
  ASSERT_EQ(g.rt.room(), room::r_menu);
  std::ifstream in(dir / "_options.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "0\n0\n0\n0\n1\n0\n");
}

// On a touch system the orientation row locks the screen and restarts the game, which reads the
// new value back from the file the room exit wrote.
TEST(Options, TheOrientationRowOfATouchSystemRestartsTheGameInTheNewOrientation) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  b.g()._os = 1;
  b.enter(room::r_options);
  b.tap(kMidX, 0.6 * 720);
  b.frames(1);
  EXPECT_EQ(b.g().rt.room(), room::r_preloader);  // started afresh
  EXPECT_EQ(b.g().option_orientation, 1);
  EXPECT_EQ(b.g().rt.display.orientation_lock, plat::Orientation::Portrait);
  std::ifstream in(dir / "_options.txt");
  double v[6] = {};
  for (double& x : v) in >> x;
  EXPECT_EQ(v[5], 1);
}

}  // namespace
