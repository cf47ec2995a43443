// The particle engine: colours and alphas over the life, motion, lifetimes, bursts and systems.
#include "platform/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "platform/runtime.h"
#include "tests/platform/platform_fixture.h"

namespace {

// Checks particles first as numbers, then as pixels. A type can be asked directly for its colour
// and alpha; otherwise a test creates a type and a system, bursts particles into the system,
// advances them a frame at a time and reads them back by index. The drawing tests run a whole
// frame and sample the screenshot instead. Lives are given in seconds and speeds in pixels per
// second, while one update is a thirtieth of a second, so the expected values are converted by 30.
// Colours hold red in the lowest byte, then green, then blue.
constexpr plat::Colour rgb(int r, int g, int b) { return static_cast<plat::Colour>(r | (g << 8) | (b << 16)); }
constexpr plat::Colour kYellow = rgb(255, 255, 0), kDarkRed = rgb(128, 0, 0), kDarkGrey = rgb(64, 64, 64);

// With three colours the middle one is reached at half the life, and each half is a straight
// blend. At 0.25 fire is midway from yellow to dark red: 255 and 128 give 191.5, rounded to 192,
// and 255 and 0 give 127.5, rounded to 128. A fraction past 1, such as 7.0, keeps the last colour.
TEST(ParticleType, ColourAndAlphaAtATableOfLifeFractions) {
  const auto fire = plat::ParticleType().colour3(kYellow, kDarkRed, kDarkGrey).alpha2(1, 0);
  const auto volcano = plat::ParticleType().colour3(kYellow, kDarkRed, kDarkGrey).alpha3(1, 0.5, 1);
  const auto star = plat::ParticleType().colour2(rgb(0, 255, 255), rgb(0, 128, 128)).alpha1(0.8);
  const struct {
    const plat::ParticleType* type;
    double t;
    plat::Colour colour;
    double alpha;
  } cases[] = {
      {&fire, 0.0, kYellow, 1.0},           {&fire, 0.25, rgb(192, 128, 0), 0.75}, {&fire, 0.5, kDarkRed, 0.5},
      {&fire, 0.75, rgb(96, 32, 32), 0.25}, {&fire, 1.0, kDarkGrey, 0.0},          {&volcano, 0.25, rgb(192, 128, 0), 0.75},
      {&volcano, 0.5, kDarkRed, 0.5},       {&volcano, 1.0, kDarkGrey, 1.0},       {&star, 0.0, rgb(0, 255, 255), 0.8},
      {&star, 0.5, rgb(0, 192, 192), 0.8},  {&star, 1.0, rgb(0, 128, 128), 0.8},   {&star, 7.0, rgb(0, 128, 128), 0.8},
  };
  for (auto c : cases) {
    EXPECT_EQ(c.type->colour_at(c.t), c.colour) << "t " << c.t;
    EXPECT_DOUBLE_EQ(c.type->alpha_at(c.t), c.alpha) << "t " << c.t;
  }
}

class ParticlesTest : public ::testing::Test {
 protected:
  Game game{GameConfig{}};
  plat::Particles& pt = *game.rt.particles;
};

TEST_F(ParticlesTest, ParticlesLiveTheirLifeInFramesAndThenGo) {
  const auto type = pt.type_create(plat::ParticleType().life(1, 1));  // 30 frames
  const auto sys = pt.system_create(0);
  pt.burst(sys, 10, 20, type, 5);
  EXPECT_EQ(pt.count(sys), 5);
  EXPECT_DOUBLE_EQ(pt.particle(sys, 0).life_fraction, 0);
  // One frame short of the 30-frame life, so the particles are still there at 29/30; the next
  // update removes them as the fraction reaches 1.
  for (int f = 0; f < 29; ++f) pt.update();
  EXPECT_EQ(pt.count(sys), 5);
  EXPECT_NEAR(pt.particle(sys, 0).life_fraction, 29.0 / 30, 1e-9);
  pt.update();
  EXPECT_EQ(pt.count(sys), 0);
}

TEST_F(ParticlesTest, MotionFollowsDirectionSpeedGravityAndGrowth) {
  // 90 degrees is up (y falls); 30 px/s is 1 px per frame.
  const auto rising = pt.type_create(plat::ParticleType().life(10, 10).direction(90, 90).speed(30, 30).size(0.5, 0.5, 3));
  // 900 px/s² divided by 30 twice is 1 px per frame per frame.
  const auto falling = pt.type_create(plat::ParticleType().life(10, 10).falls(900));  // 1 px/frame²
  const auto speeding = pt.type_create(plat::ParticleType().life(10, 10).direction(0, 0).speed(30, 30, 900));
  const auto sys = pt.system_create(0);
  pt.burst(sys, 0, 0, rising, 1);
  pt.burst(sys, 0, 0, falling, 1);
  pt.burst(sys, 0, 0, speeding, 1);
  // Speed changes before the move, so the first frame already counts it: the falling particle
  // moves 1, 2 and 3 px, and the speeding one, which starts at 1 px per frame, moves 2, 3 and 4.
  // Growth of 3 a second is 0.1 a frame, which takes the size from 0.5 to 0.8.
  for (int f = 0; f < 3; ++f) pt.update();
  EXPECT_NEAR(pt.particle(sys, 0).x, 0, 1e-4);
  EXPECT_NEAR(pt.particle(sys, 0).y, -3, 1e-4);
  EXPECT_NEAR(pt.particle(sys, 0).size, 0.8, 1e-5);
  EXPECT_NEAR(pt.particle(sys, 1).y, 1 + 2 + 3, 1e-4) << "gravity pulls down, faster every frame";
  EXPECT_NEAR(pt.particle(sys, 2).x, 2 + 3 + 4, 1e-4) << "speed grows along the direction";
}

TEST_F(ParticlesTest, RangesAreDrawnPerParticleWithinTheirBounds) {
  const auto type = pt.type_create(plat::ParticleType().life(0.2, 3).size(0.03, 0.08).direction(60, 120).speed(50, 100));
  const auto sys = pt.system_create(0);
  pt.burst(sys, 0, 0, type, 400);
  pt.update();
  // These start beyond the opposite ends of the size range, so the first particle replaces both.
  double lo = 1, hi = 0;
  for (int k = 0; k < pt.count(sys); ++k) {
    const auto p = pt.particle(sys, k);
    lo = std::min(lo, p.size), hi = std::max(hi, p.size);
    EXPECT_LT(p.y, 0) << "60 to 120 degrees all go up";
    // After a single update from the origin the distance is one frame's travel; times 30 it is the
    // drawn speed in px/s.
    const double d = std::hypot(p.x, p.y) * 30;
    EXPECT_GE(d, 50 - 1e-3);
    EXPECT_LE(d, 100 + 1e-3);
  }
  EXPECT_GE(lo, 0.03 - 1e-7);
  EXPECT_LE(hi, 0.08 + 1e-7);
  // The smallest and largest of 400 sizes must come near the ends of the range, which shows that
  // sizes differ between particles and are not one draw shared by the burst.
  EXPECT_LT(lo, 0.035);
  EXPECT_GT(hi, 0.075);
  for (int f = 0; f < 6; ++f) pt.update();  // 0.2 s: the shortest lives have ended
  EXPECT_LT(pt.count(sys), 400);
  // Makes 91 updates in all, one more than the 90 frames of the longest life, 3 s.
  for (int f = 0; f < 84; ++f) pt.update();
  EXPECT_EQ(pt.count(sys), 0);
}

TEST_F(ParticlesTest, ATintColoursWhiteTypesAndMultipliesColouredOnes) {
  const auto white = pt.type_create(plat::ParticleType().alpha3(0, 1, 0));
  const auto teal = pt.type_create(plat::ParticleType().colour1(rgb(0, 128, 128)));
  const auto sys = pt.system_create(0);
  // The same white type is burst with and without a tint, so the tint has to belong to the
  // particles and not to the type.
  pt.burst(sys, 0, 0, white, 1);
  pt.burst(sys, 0, 0, white, 1, rgb(255, 0, 255));
  pt.burst(sys, 0, 0, teal, 1, rgb(255, 255, 128));
  EXPECT_EQ(pt.particle(sys, 0).colour, plat::c_white);
  EXPECT_EQ(pt.particle(sys, 1).colour, rgb(255, 0, 255));
  // Each channel is multiplied as a fraction of 255: blue is 128 * 128 / 255, about 64, while
  // green times 255 / 255 stays 128.
  EXPECT_EQ(pt.particle(sys, 2).colour, rgb(0, 128, 64));
}

TEST_F(ParticlesTest, AreaBurstsClearAndFree) {
  const auto type = pt.type_create(plat::ParticleType().life(5, 5));
  const auto a = pt.system_create(-10000000);
  const auto b = pt.system_create(10000000);
  pt.burst_area(a, 100, 200, 140, 260, type, 50);
  pt.burst(b, 0, 0, type, 7);
  for (int k = 0; k < 50; ++k) {
    const auto p = pt.particle(a, k);
    EXPECT_TRUE(p.x >= 100 && p.x <= 140 && p.y >= 200 && p.y <= 260);
  }
  EXPECT_EQ(pt.count_all(), 57);
  pt.system_clear(a);
  EXPECT_EQ(pt.count(a), 0);
  EXPECT_EQ(pt.count(b), 7);
  pt.burst(a, 0, 0, type, 3);
  EXPECT_EQ(pt.count(a), 3) << "a cleared system takes bursts again";
  pt.system_free(b);
  EXPECT_FALSE(pt.system_exists(b));
  pt.burst(b, 0, 0, type, 3);  // harmless
  // Three particles of this type are still alive in the first system; the update after the type is
  // freed takes them away, and a later burst of the freed type adds none.
  pt.type_free(type);
  pt.update();
  EXPECT_EQ(pt.count_all(), 0) << "a freed type's particles go";
  pt.burst(a, 0, 0, type, 3);
  EXPECT_EQ(pt.count(a), 0);
}

// The systems run in the runtime's frames whatever the world's time scale.
TEST_F(ParticlesTest, TheRuntimeAdvancesParticlesEveryFrame) {
  game.rt.start();
  const auto type = pt.type_create(plat::ParticleType().life(1, 1).direction(90, 90).speed(30, 30));
  const auto sys = pt.system_create(0);
  // Stops the world's time, yet ten frames at 1 px each must still lift the particle by 10.
  game.game_speed = 0;
  pt.burst(sys, 0, 0, type, 1);
  for (int f = 0; f < 10; ++f) game.rt.run_frame();
  EXPECT_NEAR(pt.particle(sys, 0).y, -10, 1e-4);
}

}  // namespace

namespace {

using ParticleDrawing = test::PlatformTest;

// Squares cover whole texels (at least one) at their system's depth among the instances.
TEST_F(ParticleDrawing, ParticleSystemsDrawTheirSquaresAtTheirDepth) {
  plat::Particles& pt = *rt.particles;
  const auto grey = solid_sprite(20, 20, plat::Rgba{128, 128, 128, 255});
  auto& p = rt.create<test::Painter>(0, 0);
  p.depth = 0;
  p.on_draw = [&](test::Painter&) { rt.canvas->sprite(grey, 0, 50, 50); };  // covers 40..60
  rt.canvas->view = {0, 0, 160, 90};                                        // 2 window px per texel
  const auto red = pt.type_create(plat::ParticleType().colour1(rgb(255, 0, 0)).size(3 / 64.0, 3 / 64.0).life(1, 1));
  // By the scale of the red square, where 3/64 makes three texels, 0.01 would be only 0.64 of a
  // texel, so this one tests the minimum of one.
  const auto spark = pt.type_create(plat::ParticleType().colour1(rgb(0, 255, 0)).size(0.01, 0.01).life(1, 1));
  // A smaller depth is drawn later and so lies in front: -10 covers the painter at 0, and 10 is
  // covered by it.
  const auto above = pt.system_create(-10);
  const auto below = pt.system_create(10);
  pt.burst(above, 45.5, 45.5, red, 1);  // texels 44..46
  pt.burst(below, 55.5, 55.5, red, 1);  // hidden under the sprite
  pt.burst(above, 20.2, 30.7, spark, 1, rgb(255, 255, 255));
  rt.run_frame();
  const plat::Image shot = rt.canvas->screenshot();
  // Takes world coordinates and doubles them to window pixels. So 47.2 reads pixel 94, in texel
  // 47, the first one right of the red square.
  auto at = [&](double wx, double wy) { return shot.at(static_cast<int>(wx * 2), static_cast<int>(wy * 2)); };
  EXPECT_EQ(at(45.5, 45.5), (plat::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(44.2, 44.2), (plat::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(47.2, 45.5), (plat::Rgba{128, 128, 128, 255}));
  EXPECT_EQ(at(55.5, 55.5), (plat::Rgba{128, 128, 128, 255})) << "the lower system is under the instance";
  EXPECT_EQ(at(20.5, 30.5), (plat::Rgba{0, 255, 0, 255})) << "a spark smaller than a texel still shows";
  EXPECT_EQ(at(21.5, 30.5), (plat::Rgba{0, 0, 0, 255}));
}

// A half-clear square blends exactly as the canvas's own shapes do.
TEST_F(ParticleDrawing, TranslucentParticlesBlendLikeShapes) {
  plat::Particles& pt = *rt.particles;
  const auto grey = solid_sprite(40, 20, plat::Rgba{100, 150, 200, 255});
  auto& p = rt.create<test::Painter>(0, 0);
  p.on_draw = [&](test::Painter&) { rt.canvas->sprite(grey, 0, 50, 50); };  // 30..70 x 40..60
  // Drawn over the same grey sprite with the same colour and alpha as the particle, but apart from
  // it, so each blends once with an equal background.
  p.on_draw_end = [&](test::Painter&) { rt.canvas->rectangle(60, 45, 64, 49, rgb(250, 20, 90), 0.37); };
  rt.canvas->view = {0, 0, 160, 90};
  const auto pink = pt.type_create(plat::ParticleType().colour1(rgb(250, 20, 90)).alpha1(0.37).size(4 / 64.0, 4 / 64.0));
  pt.burst(pt.system_create(-10), 42, 47, pink, 1);  // texels 40..43 x 45..48
  rt.run_frame();
  const plat::Image shot = rt.canvas->screenshot();
  const plat::Rgba square = shot.at(2 * 41, 2 * 46), shape = shot.at(2 * 61, 2 * 46);
  EXPECT_EQ(square, shape);
  // Without this the test would also pass if neither the square nor the rectangle had been drawn.
  EXPECT_NE(square, (plat::Rgba{100, 150, 200, 255}));
}

}  // namespace
