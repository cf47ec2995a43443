// The collision queries find what stands where it stands now.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/platform_fixture.h"

namespace {

using CollisionSmoke = test::PlatformTest;

TEST_F(CollisionSmoke, QueriesSeeInstancesWhereTheyStandAndPushOutOfWalls) {
  const auto box = solid_sprite(10, 10, plat::Rgba{255, 255, 255, 255});
  auto& a = rt.create<test::Thing<test::t_thing>>(0, 0);
  auto& b = rt.create<test::Thing<test::t_other>>(8, 0);
  auto& w = rt.create<test::Thing<test::t_wall>>(100, 0);
  // The three share one 10 by 10 box, so a covers x -5 to 5, b covers 3 to 13 and the wall 95 to
  // 105.
  a.sprite_index = b.sprite_index = w.sprite_index = box;
  EXPECT_TRUE(rt.collision->meeting(a, a.x, a.y, test::t_other));
  EXPECT_FALSE(rt.collision->meeting(a, -20, 0, test::t_other));
  b.x = 30;  // plain assignment, seen at once outside the frame loop
  EXPECT_FALSE(rt.collision->meeting(a, a.x, a.y, test::t_other));
  // At x 30 the box covers 25 to 35, and its right edge lies outside: 34.9 hits, 35 misses.
  EXPECT_TRUE(rt.collision->at_point(34.9, 4.9, test::t_other));
  EXPECT_FALSE(rt.collision->at_point(35, 0, test::t_other));
  std::vector<plat::Instance*> found;
  EXPECT_EQ(rt.collision->boxes_in_circle(0, 0, 30, test::t_other, found), 1);
  EXPECT_EQ(rt.collision->nearest(90, 0, test::t_other), &b);
  a.x = 95;
  // At 95 a reaches to 100, inside the wall; five unit steps left bring its edge to 95, where
  // touching no longer counts.
  EXPECT_TRUE(rt.collision->push_out_of_solids(a, 180, 50));
  EXPECT_DOUBLE_EQ(a.x, 90);
}

}  // namespace
