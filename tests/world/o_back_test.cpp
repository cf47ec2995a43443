/*
 * Checks three things in a running battle room: the ground layout, the walls that come and go
 * around a walking character, and the size and centring of the camera's view. The layout test only
 * queries cells, while the other two step the game frame by frame and read the state each frame
 * leaves. Each test starts its own game in its own scratch folder, so no save or position carries
 * over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "platform/canvas.h"
#include "tests/world/battle_fixture.h"
#include "world/o_back.h"
#include "world/o_camera.h"

namespace {

TEST(GroundLayout, RepeatsEvery800PxAndMirrorsAboutTheOrigin) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  const o_back& back = *launch.g().rt.first<o_back>();
  auto same = [](const back_cell& a, const back_cell& b) {
    return a.tile == b.tile && a.wall == b.wall && a.wall_x == b.wall_x && a.wall_y == b.wall_y;
  };
  for (double c : {0.0, 32.0, 160.0, 768.0})
    for (double r : {0.0, 64.0, 416.0}) {
      EXPECT_TRUE(same(back.cell_at(c, r), back.cell_at(-c, r))) << c << "," << r;
      EXPECT_TRUE(same(back.cell_at(c, r), back.cell_at(c, -r))) << c << "," << r;
      // One period along x and two along y: cell (160, 64) must match (960, 1664).
      EXPECT_TRUE(same(back.cell_at(c, r), back.cell_at(c + 800, r + 1600))) << c << "," << r;
    }
}

// A long walk in a square: no wall is ever made on the character or near the start, none
// stands far outside the view, and a wall made again at a spot has the same look.
TEST(GroundLayout, WallsStayClearOfTheCharacterAndNearTheView) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  Game& g = launch.g();
  auto& hero = *g.rt.first<o_player>();
  // Both spawner alarms are set far beyond the 2400 frames of the walk.
  g.rt.first<o_spawner>()->_alarm[0] = 1e9;
  g.rt.first<o_spawner>()->_alarm[1] = 1e9;
  const plat::Key legs[] = {plat::Key::D, plat::Key::S, plat::Key::A, plat::Key::W};
  int walls_seen = 0;
  for (plat::Key k : legs) {
    g.rt.input.key_down(k);
    for (int f = 0; f < 600; ++f) {
      // Refilled before each frame, so damage cannot add up and end the walk.
      hero._hp = hero._hp_max;
      launch.frames(1);
      ASSERT_FALSE(g.rt.collision->meeting(hero, hero.x, hero.y, obj::o_wall));
      const plat::View& v = g.rt.canvas->view;
      g.rt.each<o_wall>([&](o_wall& w) {
        // Counts a wall again in each frame it stands; the total only proves that the checks below
        // ran at all.
        ++walls_seen;
        EXPECT_GE(w.x, v.x - 128);
        EXPECT_LE(w.x, v.x + v.w + 128);
        EXPECT_GE(w.y, v.y - 128);
        EXPECT_LE(w.y, v.y + v.h + 128);
        const plat::Box box = g.rt.collision->picture_bbox(w);
        // Clamping the origin into the box gives the box's nearest point to it. A box spanning 50
        // to 80 in x and 40 to 70 in y gives (50, 40), about 64.03 px away, which passes; a box
        // over the origin gives 0.
        const double nx = std::clamp(0.0, box.left, box.right), ny = std::clamp(0.0, box.top, box.bottom);
        EXPECT_GE(std::hypot(nx, ny), 64);
      });
    }
    g.rt.input.key_up(k);
  }
  EXPECT_GT(walls_seen, 0);

  const o_wall* any = g.rt.first<o_wall>();
  ASSERT_NE(any, nullptr);
  // Position and look are copied out before the wall is removed, as the pointer must not be read
  // afterwards.
  const double wx = any->x, wy = any->y;
  const auto look = std::make_tuple(any->sprite_index, any->image_index, any->image_xscale);
  g.rt.remove(*g.rt.first<o_wall>());
  auto& again = g.rt.create<o_wall>(wx, wy, 0);
  EXPECT_EQ(std::make_tuple(again.sprite_index, again.image_index, again.image_xscale), look);
}

struct ViewCase {
  int window_w, window_h;
};

class CameraViews : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CameraViews, TheViewIsTheRoomsSizeCentredOnTheCharacter) {
  const ViewCase c = GetParam();
  test::ScratchDir dir;
  Game g(GameConfig{.seed = 1, .save_dir = dir.str(), .headless = true, .width = c.window_w, .height = c.window_h});
  g.rt.drawing_enabled = false;
  g.rt.start();
  for (int f = 0; f < 90; ++f) g.rt.run_frame();
  g.rt.room_goto(room::r_game);
  for (int f = 0; f < 3; ++f) g.rt.run_frame();
  auto& hero = *g.rt.first<o_player>();
  hero.x = 1234;
  hero.y = -567;
  // The view follows in a frame, so one must run after the character is moved by hand.
  g.rt.run_frame();
  const plat::View& v = g.rt.canvas->view;
  // The area stays fixed while the shape follows the window: 1280 x 720 gives about 377 x 212, and
  // 720 x 1280 the reverse.
  EXPECT_NEAR(v.w * v.h, 80000, 800);
  EXPECT_NEAR(v.w / v.h, static_cast<double>(c.window_w) / c.window_h, 0.02);
  EXPECT_EQ(v.w, g.rt.room_width);
  EXPECT_NEAR(v.x + v.w / 2, hero.x, 1e-9);
  EXPECT_NEAR(v.y + v.h / 2, hero.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraViews, ::testing::Values(ViewCase{1280, 720}, ViewCase{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.window_w) + "x" + std::to_string(info.param.window_h);
                         });

}  // namespace
