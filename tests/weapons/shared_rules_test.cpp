// The rules several families share: where a copy starts, and particles tried in a square and
// kept inside its circle.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"
#include "world/scr_effects.h"

namespace {

struct SharedRules : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
};

// The reach uses the size of the scale without its sign, so jitter 8 at scale -2 gives 16 px each
// way. Jitter 0 must land exactly on the character.
TEST_F(SharedRules, CopiesStartWithinTheirJitterTimesTheScaleOfTheCharacter) {
  struct Case {
    double jitter, scale;
  };
  for (const Case c : {Case{0, 1}, Case{8, 1.25}, Case{8, -2}}) {
    WeaponObject& w = battle.fire<o_dmg_area_2>(2);
    w.image_xscale = c.scale;
    const double reach = c.jitter * std::abs(c.scale);
    double widest = 0;
    for (int k = 0; k < 400; ++k) {
      const WorldPoint p = copy_point(g, w, CopyPoint{c.jitter});
      const double dx = p.x - battle.hero().x, dy = p.y - battle.hero().y;
      EXPECT_LE(std::abs(dx), reach);
      EXPECT_LE(std::abs(dy), reach);
      widest = std::max({widest, std::abs(dx), std::abs(dy)});
    }
    // Guards against a spread that is too narrow: 400 draws on two axes all but surely come near
    // the edge.
    EXPECT_GE(widest, 0.9 * reach) << "jitter " << c.jitter << " at scale " << c.scale;
  }
}

// About 4000 * 0.785 = 3142 points should be kept, and the margin of 120 is over four standard
// deviations.
TEST_F(SharedRules, SquareTriesKeepOnlyThePointsInsideTheCircle) {
  const double cx = 100, cy = -40, r = 16;
  int kept = 0;
  each_point_in_circle(g.rt.random, cx, cy, r, 4000, [&](double x, double y) {
    ++kept;
    EXPECT_LE(std::hypot(x - cx, y - cy), r);
  });
  EXPECT_NEAR(kept, 4000 * M_PI / 4, 120);  // the circle's share of the square
  int tries = 0;
  // At radius 0 every try lands on the centre and is kept, so the calls count the tries.
  each_point_in_circle(g.rt.random, cx, cy, 0, 2.7, [&](double, double) { ++tries; });
  EXPECT_EQ(tries, 2) << "a count written as a product stands for its whole part";
}

}  // namespace
