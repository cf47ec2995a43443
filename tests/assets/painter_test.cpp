// The painter's toolkit: templates, shading from the top left, outlines, transforms, noise.
#include <gtest/gtest.h>

#include "assets/painter.h"
#include "assets/rig.h"

namespace {

using namespace art;

TEST(Painter, TemplatesFollowTheLegend) {
  constexpr const char* kRows[] = {"b.#", "_+B"};
  Layer l(3, 2);
  l.rect(0, 0, 3, 2, Ink::mat(moss));
  l.stamp(0, 0, kRows);
  EXPECT_EQ(l.at(0, 0).ramp, bone);             // a material key
  EXPECT_EQ(l.at(1, 0).ramp, moss);             // '.' leaves the cell as it was
  EXPECT_EQ(l.at(2, 0).rgba, kOutline);         // a fixed colour
  EXPECT_FALSE(l.at(0, 1).filled());            // '_' erases
  EXPECT_EQ(l.at(1, 1).rgba, kWhite);
  EXPECT_EQ(l.at(2, 1).bias, 1);                // upper case: one shade darker

  Layer m(3, 2);
  m.stamp(0, 0, kRows, standard_legend(), /*mirror=*/true);
  EXPECT_EQ(m.at(2, 0).ramp, bone);
  EXPECT_EQ(m.at(0, 0).rgba, kOutline);
}

TEST(Painter, LightComesFromTheTopLeft) {
  Layer l(6, 6);
  l.rect(0, 0, 6, 6, Ink::mat(steel));
  const Image img = shade(l);
  struct Case {
    int x, y, shade;
  } cases[] = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {2, 2, 1}, {5, 2, 2}, {2, 5, 2}, {5, 5, 2}};
  for (auto c : cases) EXPECT_EQ(img.at(c.x, c.y), shade_of(steel, c.shade)) << c.x << "," << c.y;

  // A wider shadow band darkens the outermost texel most.
  const Image deep = shade(l, Light{2});
  EXPECT_EQ(deep.at(5, 5), shade_of(steel, 3));
  EXPECT_EQ(deep.at(4, 3), shade_of(steel, 2));
  // Locked tones and fixed colours ignore the light.
  l.put(0, 0, Ink::tone(steel, 3));
  l.put(5, 5, Ink::fixed(kEyeRed));
  const Image fixed = shade(l);
  EXPECT_EQ(fixed.at(0, 0), shade_of(steel, 3));
  EXPECT_EQ(fixed.at(5, 5), kEyeRed);
}

TEST(Painter, OutlineRingsEveryShapeWithoutCorners) {
  Layer l(5, 5);
  l.put(2, 2, Ink::fixed(kWhite));
  const Image img = render(l);
  EXPECT_EQ(img.at(2, 2), kWhite);
  for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) EXPECT_EQ(img.at(x, y), kOutline);
  for (auto [x, y] : {std::pair{1, 1}, {3, 3}, {0, 2}}) EXPECT_EQ(img.at(x, y).a, 0);
}

TEST(Painter, ImageTransformsKeepTheFeetOnTheGround) {
  Image img(2, 4);
  for (int y = 0; y < 4; ++y) img.at(0, y) = rgb(y * 60, 0, 0);
  const Image half = squashed(img, 1, 2);
  EXPECT_EQ(half.at(0, 3), img.at(0, 3));  // the bottom row stays
  EXPECT_EQ(half.at(0, 2), img.at(0, 1));
  EXPECT_EQ(half.at(0, 0).a, 0);
  EXPECT_EQ(flipped_x(img).at(1, 2), img.at(0, 2));
  EXPECT_EQ(shifted(img, 1, -1).at(1, 0), img.at(0, 1));

  Image dst(1, 1);
  dst.at(0, 0) = rgb(0, 0, 200);
  Image src(1, 1);
  src.at(0, 0) = rgb(200, 0, 0, 128);
  draw_over(dst, src, 0, 0);
  EXPECT_NEAR(dst.at(0, 0).r, 100, 1);
  EXPECT_NEAR(dst.at(0, 0).b, 100, 1);
  EXPECT_EQ(dst.at(0, 0).a, 255);
}

TEST(Painter, NoiseIsFixedAndSmooth) {
  EXPECT_EQ(hash(3, 4, 5), hash(3, 4, 5));
  EXPECT_NE(hash(3, 4, 5), hash(4, 3, 5));
  EXPECT_NE(hash(3, 4, 5), hash(3, 4, 6));
  int worst_step = 0;
  for (int x = -40; x < 40; ++x) {
    const int v = value_noise(x, 7, 8, 1), next = value_noise(x + 1, 7, 8, 1);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 255);
    worst_step = std::max(worst_step, std::abs(next - v));
  }
  EXPECT_LE(worst_step, 255 / 8 + 1);  // neighbours differ by at most one cell's slope
}

TEST(Rig, WalkCycleStartsInTheStanceAndLoops) {
  const Gait stance = walk(0);
  EXPECT_EQ(stance.bob, 0);
  EXPECT_EQ(stance.near.lift + stance.far.lift, 0);
  EXPECT_GT(stance.near.swing, stance.far.swing);
  EXPECT_EQ(walk(2).near.swing, stance.far.swing);  // the feet swap half way
  EXPECT_EQ(walk(4).near.swing, stance.near.swing);
  EXPECT_LT(walk(1).bob, 0);  // the body rises while a foot passes
}

}  // namespace
