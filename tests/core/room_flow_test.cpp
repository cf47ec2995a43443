// Start-up and room flow: the splash, the residents and their order, restarts, the battle's
// room entry and exit, room sizing and the way out of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/all_objects.h"
#include "core/scr_save.h"
#include "tests/core/launch.h"

namespace {

std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string lines(std::initializer_list<const char*> values) {
  std::string s;
  for (const char* v : values) s += std::string(v) + "\n";
  return s;
}

std::string repeated(const char* v, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += std::string(v) + "\n";
  return s;
}

// The residents in the order they are made, which is the order of their room-entry handlers.
const plat::TypeId kResidents[] = {obj::o_settings, obj::o_globals,       obj::o_sound, obj::o_pt,
                                   obj::o_camera,   obj::o_ads_manager, obj::o_ads,   obj::o_hud};

void expect_made_in_order(const Game& g, std::initializer_list<plat::TypeId> types) {
  plat::InstanceId last = 0;
  for (plat::TypeId t : types) {
    ASSERT_EQ(g.rt.count(t), 1) << g.rt.type_info(t).name;
    const plat::InstanceId id = g.rt.first(t)->id;
    EXPECT_GT(id, last) << g.rt.type_info(t).name;
    last = id;
  }
}

TEST(StartUp, FirstLaunchShowsTheSplashFor90FramesThenSavesTheDefaults) {
  test::ScratchDir dir;
  {
    test::Launch launch(dir.str());
    launch.frames(89);
    EXPECT_EQ(launch.g().rt.room(), room::r_preloader);
    EXPECT_FALSE(std::filesystem::exists(dir / "_save.txt"));
    launch.frames(1);
    EXPECT_EQ(launch.g().rt.room(), room::r_menu);
    EXPECT_EQ(launch.g()._first_start, 1);  // the language choice is still due in this launch
    EXPECT_EQ(launch.g().rt.count(obj::o_preloader), 0);
  }
  EXPECT_EQ(file_text(dir / "_save.txt"), lines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "1", "1"}));
  EXPECT_EQ(file_text(dir / "_options.txt"), lines({"1", "1", "0", "1", "0", "0"}));
  EXPECT_EQ(file_text(dir / "_maps.txt"), "1\n" + repeated("0", 13));
  EXPECT_EQ(file_text(dir / "_maps_records.txt"), repeated("0", 14));
  EXPECT_EQ(file_text(dir / "_weapons.txt"), repeated("0", 2) + repeated("1", 2) + repeated("0", 195));
  EXPECT_EQ(file_text(dir / "_mega.txt"), repeated("0", 99));

  test::Launch second(dir.str());
  EXPECT_EQ(second.g()._first_start, 0);
}

TEST(StartUp, ResidentsAreMadeOnceInTheirOrderWhateverTheRoomsDo) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  expect_made_in_order(launch.g(), {obj::o_settings, obj::o_globals, obj::o_preloader, obj::o_sound, obj::o_pt,
                                    obj::o_camera, obj::o_ads_manager});
  launch.frames(30);
  launch.press(plat::Key::R);  // the first room once more
  launch.enter(room::r_menu);
  launch.enter(room::r_options);
  launch.enter(room::r_menu);  // a second entry makes no second o_ads or o_hud
  launch.press(plat::Key::R);
  launch.enter(room::r_game);
  for (plat::TypeId t : kResidents) EXPECT_EQ(launch.g().rt.count(t), 1) << launch.g().rt.type_info(t).name;
  const plat::InstanceId globals_id = launch.g().rt.first(obj::o_globals)->id;
  expect_made_in_order(launch.g(), {obj::o_settings, obj::o_globals, obj::o_sound, obj::o_pt, obj::o_camera,
                                    obj::o_ads_manager, obj::o_ads, obj::o_hud, obj::o_player, obj::o_back_light,
                                    obj::o_spawner, obj::o_back});
  EXPECT_EQ(launch.g().rt.first(obj::o_globals)->id, globals_id);
}

TEST(StartUp, RDuringTheSplashStartsItOverWithAFresh3Seconds) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  const plat::InstanceId first_splash = launch.g().rt.first(obj::o_preloader)->id;
  launch.frames(49);
  launch.press(plat::Key::R);  // frame 50
  EXPECT_TRUE(std::filesystem::exists(dir / "_save.txt"));  // leaving the first room saved
  ASSERT_EQ(launch.g().rt.count(obj::o_preloader), 1);
  EXPECT_NE(launch.g().rt.first(obj::o_preloader)->id, first_splash);
  launch.frames(89);
  EXPECT_EQ(launch.g().rt.room(), room::r_preloader);
  launch.frames(1);
  EXPECT_EQ(launch.g().rt.room(), room::r_menu);
  for (plat::TypeId t : kResidents) EXPECT_EQ(launch.g().rt.count(t), 1) << launch.g().rt.type_info(t).name;
}

TEST(Battle, EveryEntryResetsTheRunAndMakesFreshBattleObjects) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  Game& g = launch.g();
  EXPECT_EQ(g._exp, 5);
  EXPECT_EQ(g.enemy_array.size(), 45u);
  ASSERT_EQ(g.weapon_array.size(), 112u);
  EXPECT_EQ(g.weapon_array[2].run_state, kWeaponAvailable);
  EXPECT_EQ(g.weapon_array[0].run_state, kWeaponLocked);
  const plat::InstanceId player = g.rt.first(obj::o_player)->id;

  // A run in progress, then R: the run starts again on the same map, without a death.
  g._lvl = 7;
  g._exp = 40;
  g._gameover = 1;
  g._gold_current = 12;
  g._mobs_killed_current = 90;
  g.buff[buff_damage] = 1.6;
  g.buff[buff_count] = 2;
  g.weapon_array[2].run_state = kWeaponOwned;
  g.map_choose = 0;
  g._gold = 55;
  launch.press(plat::Key::R);
  EXPECT_EQ(g.rt.room(), room::r_game);
  EXPECT_EQ(g._lvl, 0);
  EXPECT_EQ(g._exp, 5);
  EXPECT_EQ(g._gameover, 0);
  EXPECT_EQ(g._gold_current, 0);
  EXPECT_EQ(g._mobs_killed_current, 0);
  EXPECT_EQ(g.buff, kBuffReset);
  EXPECT_EQ(g.weapon_array[2].run_state, kWeaponAvailable);
  EXPECT_EQ(g._death, 0);
  EXPECT_EQ(g.rt.count(obj::o_player), 1);
  EXPECT_NE(g.rt.first(obj::o_player)->id, player);
  EXPECT_EQ(file_text(dir / "_save.txt").substr(0, 3), "55\n");  // R saved on the way
}

TEST(Battle, LeavingRemovesTheRoomsInstancesWithoutTheirDestroyHandlers) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  Game& g = launch.g();
  // Hurt enemies in view live through the frame that leaves; a kill reward would show in _mobs_killed.
  for (int k = 0; k < 3; ++k) g.rt.create<o_enemy>(k * 10, 0)._hp = 1;
  g.rt.create<o_gold>(5, 5);
  g.rt.create<o_chest>(9, 9);
  launch.enter(room::r_menu);
  for (plat::TypeId t : {obj::o_enemy, obj::o_gold, obj::o_chest, obj::o_player, obj::o_spawner, obj::o_back,
                         obj::o_back_light})
    EXPECT_EQ(g.rt.count(t), 0) << g.rt.type_info(t).name;
  EXPECT_EQ(g._mobs_killed, 0);
  EXPECT_EQ(g._gold, 0);
  EXPECT_EQ(g._boss_killed, 0);
  EXPECT_EQ(g.rt.sprites.made_at_run_time(), 45);  // the battle's hit sprites went with it: only the menu's
}

// Every room makes its hit sprites and frees them again: 200 room changes leave the sprite
// registry and the menu's instances exactly as the first visit did.
TEST(Battle, TwoHundredRoomChangesLeaveTheRegistryAndInstancesAtTheirBaseline) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  Game& g = launch.g();
  launch.enter(room::r_game);
  launch.frames(30);
  launch.enter(room::r_menu);
  const int sprites = g.rt.sprites.size(), copies = g.rt.sprites.live_copies(), instances = g.rt.instance_count();
  for (int k = 0; k < 100; ++k) {
    launch.enter(room::r_game);
    launch.frames(2);
    EXPECT_EQ(g.rt.sprites.size(), sprites);
    launch.enter(room::r_menu);
  }
  EXPECT_EQ(g.rt.sprites.size(), sprites);
  EXPECT_EQ(g.rt.sprites.live_copies(), copies);
  EXPECT_EQ(g.rt.instance_count(), instances);
}

TEST(RoomSizing, EveryRoomCovers80000SquarePixelsInTheWindowsShape) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  Game& g = launch.g();
  // The first room takes the display's shape (16:9 here).
  EXPECT_NEAR(g.rt.room_width, 377.1, 0.05);
  EXPECT_NEAR(g.rt.room_height, 212.1, 0.05);
  struct Case {
    int window_w, window_h;
    double room_w, room_h;  // after the next entry
  };
  const Case cases[] = {
      {720, 1280, 212.1, 377.1},  // turned to portrait
      {0, 0, 212.1, 377.1},       // minimised: the last good shape stays
      {1000, 0, 212.1, 377.1},
      {1000, 1000, 282.8, 282.8},
  };
  for (const Case& c : cases) {
    g.rt.display.window_w = c.window_w;
    g.rt.display.window_h = c.window_h;
    launch.frames(1);
    // The view keeps its size within a room...
    EXPECT_NEAR(g.rt.room_width * g.rt.room_height, 80000, 1);
    g.rt.room_restart();
    launch.frames(1);
    // ...and takes the window's shape at the next entry.
    EXPECT_NEAR(g.rt.room_width, c.room_w, 0.05) << c.window_w << "x" << c.window_h;
    EXPECT_NEAR(g.rt.room_height, c.room_h, 0.05) << c.window_w << "x" << c.window_h;
    EXPECT_TRUE(std::isfinite(g.rt.first<o_settings>()->_window_koef));
  }
}

TEST(WayOut, ClosingTheWindowSavesAndEndsLikeTheExitButton) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  launch.g()._gold = 321;
  launch.g().rt.request_quit();
  EXPECT_FALSE(launch.g().rt.ended());  // the handler that asked runs to its end
  launch.frames(1);
  EXPECT_TRUE(launch.g().rt.ended());
  EXPECT_EQ(file_text(dir / "_save.txt").substr(0, 4), "321\n");
}

TEST(WayOut, AGameRestartSavesThenStartsAgainFromTheFiles) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_options);
  Game& g = launch.g();
  const plat::InstanceId globals_id = g.rt.first(obj::o_globals)->id;
  g._os = 1;                 // on the desktop the orientation follows the window instead
  g.option_orientation = 1;  // the orientation option restarts the game
  g._gold = 77;
  g.ads_loaded = 1;
  g.rt.game_restart();
  launch.frames(1);
  EXPECT_EQ(g.rt.room(), room::r_preloader);
  EXPECT_NE(g.rt.first(obj::o_globals)->id, globals_id);
  EXPECT_EQ(g.rt.count(obj::o_hud), 0);
  EXPECT_EQ(g._gold, 77);             // read back from the files
  EXPECT_EQ(g.ads_loaded, 0);         // per launch, never saved
  EXPECT_EQ(g._first_start, 0);
  EXPECT_EQ(g.rt.display.orientation_lock, plat::Orientation::Portrait);
  launch.frames(90);
  EXPECT_EQ(g.rt.room(), room::r_menu);
  EXPECT_EQ(g.rt.count(obj::o_hud), 1);
}

}  // namespace
