// Afterimage trails: how the history grows, what each copy's opacity is, and frozen frames.
#include "core/scr_trace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/instance.h"
#include "tests/core/launch.h"

namespace {

struct Trail {
  Globals g;
  plat::Instance self;
  TraceBody body;
  // Moves the caller one step right and records it as a draw would.
  bool frame(double length) {
    self.x += 10;
    return trace_record(g, self, body, length);
  }
  std::vector<double> alphas(double alpha) const {
    std::vector<double> out;
    for (std::size_t i = 1; i < body.size(); ++i) out.push_back(trace_copy_alpha(alpha, i, body.size()));
    return out;
  }
};

void expect_near(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << what << " copy " << k + 1;
}

TEST(Trails, CopiesFadeAlongThePathOnceTheHistoryIsFull) {
  struct Case {
    const char* name;
    double length, alpha;
    int frames;
    std::vector<double> alphas;  // copy 1 (the caller's own place) first
  };
  const Case cases[] = {
      {"first call: one copy at half the start alpha", 7, 0.4, 1, {0.2}},
      {"growing", 7, 0.4, 3, {0.3, 0.2, 0.1}},
      {"full after 7 frames", 7, 0.4, 7, {0.35, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05}},
      {"and stays full", 7, 0.4, 30, {0.35, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05}},
      {"a fractional length keeps its whole part", 2.5, 0.5, 10, {1.0 / 3, 1.0 / 6}},
      {"a length below 1 draws nothing", 0.5, 0.4, 5, {}},
  };
  for (const Case& c : cases) {
    Trail t;
    for (int k = 0; k < c.frames; ++k) EXPECT_TRUE(t.frame(c.length));
    expect_near(t.alphas(c.alpha), c.alphas, c.name);
    // Copy 1 is where the caller is, copy i where it was i - 1 frames ago.
    for (std::size_t i = 1; i < t.body.size(); ++i)
      EXPECT_EQ(t.body[i].x, t.self.x - 10.0 * static_cast<double>(i - 1)) << c.name;
  }
}

TEST(Trails, AFrozenWorldRecordsNothingAndTheTrailGoesOnAfterwards) {
  Trail t;
  for (int k = 0; k < 3; ++k) t.frame(7);
  const TraceBody before = t.body;
  t.g.game_speed = 0;
  EXPECT_FALSE(t.frame(7));
  EXPECT_EQ(t.body.size(), before.size());
  EXPECT_EQ(t.body[1].x, before[1].x);
  t.g.game_speed = 1;
  EXPECT_TRUE(t.frame(7));
  EXPECT_EQ(t.body.size(), before.size() + 1);
  EXPECT_EQ(t.body[2].x, before[1].x);
}

TEST(Trails, AShorterLengthKeepsTheLongerHistory) {
  Trail t;
  for (int k = 0; k < 10; ++k) t.frame(7);
  for (int k = 0; k < 5; ++k) t.frame(2);
  EXPECT_EQ(t.body.size(), 8u);
}

// Drawn for real into a surface: a one-pixel white caller moving 10 px a frame, history of 3.
TEST(Trails, EachCopyIsTheCallersLookAtAPastPlaceTimesItsOwnOpacity) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  Game& g = launch.g();
  g._exp = 0;  // the first weapon's level-up would freeze the world
  g.rt.drawing_enabled = true;
  plat::Sprite dot;
  dot.frames.push_back(plat::Image(1, 1));
  dot.frames[0].px[0] = plat::Rgba{255, 255, 255, 255};
  dot.placeholder = false;
  plat::Instance self;
  self.sprite_index = g.rt.sprites.add(std::move(dot));
  self.image_alpha = 0.5;
  self.y = 2;
  TraceBody body;
  plat::Canvas& canvas = *g.rt.canvas;
  const plat::SurfaceId s = canvas.surface_create(100, 4);
  g.rt.set_draw_hook(0, 0, [&] {
    self.x += 10;
    canvas.surface_target(s);
    canvas.surface_clear(s, plat::c_black, 0);
    move_draw_trace(g, self, body, 3, 0.8);
    canvas.surface_reset_target();
  });
  // On a clear surface a copy of opacity a leaves a x a.
  auto drawn = [&](double x) { return std::sqrt(canvas.surface_point(s, static_cast<int>(x), 2).a); };
  launch.frames(5);
  EXPECT_NEAR(drawn(self.x), 0.5 * 0.6, 1e-6);
  EXPECT_NEAR(drawn(self.x - 10), 0.5 * 0.4, 1e-6);
  EXPECT_NEAR(drawn(self.x - 20), 0.5 * 0.2, 1e-6);
  EXPECT_EQ(drawn(self.x - 30), 0);
  g.game_speed = 0;  // frozen: the trail vanishes
  launch.frames(1);
  EXPECT_EQ(drawn(self.x), 0);
  EXPECT_EQ(drawn(self.x - 10), 0);
  g.rt.clear_draw_hook(0);
}

}  // namespace
