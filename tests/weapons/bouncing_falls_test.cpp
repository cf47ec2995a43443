// Things that fall from above the view onto an enemy, hit once on landing, bounce by thirds and
// lie a while; their fall is their own and goes on while the world stands.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/bouncing_falls.h"
#include "weapons/fired/fired_weapon.h"

namespace {

struct BouncingFalls : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  double px = battle.hero().x, py = battle.hero().y;

  // A hammer whose landing row lies `drop` below where it starts, over an enemy standing there.
  o_dmg_area_7& hammer_over_target(double drop, o_enemy*& target) {
    auto& h = battle.fire<o_dmg_area_7>(7);
    h._y_end = std::ceil(h.y + drop);
    h.y = h._y_end - drop;
    h._dist_y_max = drop;
    target = &battle.target(h.x, h._y_end);
    return h;
  }
};

// Steps counted from 1 at its first step: y is measured from the landing row after the step.
TEST_F(BouncingFalls, AHammerDropping100FallsHitsBouncesRestsAndGoesAsTheTableSays) {
  o_enemy* e = nullptr;
  auto& h = hammer_over_target(100, e);
  const plat::InstanceId id = h.id;
  struct Row {
    int step;
    double below;   // y - landing row after the step
    double vspeed;  // after the step
    bool hurt;      // the enemy has been hit by the end of the step
  };
  const Row rows[] = {
      {8, -8, 10 + 8 / 3.0, false}, {9, 5, 13, true}, {10, -4, -4, true}, {42, 0, 0, true}, {60, 0, 0, true},
  };
  int step = 0;
  double top = 0;  // highest point of the first hop
  for (const Row& r : rows) {
    while (step < r.step) {
      battle.frames(1);
      ++step;
      if (step > 10 && step < 34) top = std::min(top, h.y - h._y_end);
    }
    EXPECT_NEAR(h.y - h._y_end, r.below, 1e-9) << "step " << r.step;
    EXPECT_NEAR(h._vspeed, r.vspeed, 1e-9) << "step " << r.step;
    EXPECT_EQ(e->_hp < 1e9, r.hurt) << "step " << r.step;
  }
  EXPECT_NEAR(top, -26, 1e-9);
  battle.frames(68 - 60);
  EXPECT_TRUE(g.rt.exists(id));
  battle.frames(1);
  EXPECT_FALSE(g.rt.exists(id));  // removed in step 69, 2 s after the hit
  EXPECT_DOUBLE_EQ(e->_hp, 1e9 - 1100 * battle.row(7).damage);
}

TEST_F(BouncingFalls, TheHopsComeDownOnTheRowInSteps34And41) {
  o_enemy* e = nullptr;
  auto& h = hammer_over_target(100, e);
  std::vector<int> on_row;
  for (int step = 1; step <= 45; ++step) {
    const bool above = h.y < h._y_end - 1e-9;
    battle.frames(1);
    if (above && step > 10 && h.y >= h._y_end - 1e-9) on_row.push_back(step);
  }
  EXPECT_EQ(on_row, (std::vector<int>{34, 41}));
}

TEST_F(BouncingFalls, ALandingRowAboveTheStartBouncesUpAt3AndHitsInStep19) {
  auto& h = battle.fire<o_dmg_area_7>(7);
  h._y_end = std::ceil(h.y - 10);
  o_enemy& e = battle.target(h.x, h._y_end);
  double top = 0;
  for (int step = 1; step <= 19; ++step) {
    battle.frames(1);
    EXPECT_TRUE(step != 1 || h._vspeed == -3) << h._vspeed;
    top = std::min(top, h.y - h._y_end);
    EXPECT_EQ(e._hp < 1e9, step == 19) << "step " << step;
    if (e._hp < 1e9) break;
  }
  EXPECT_NEAR(top, -15, 1e-9);
}

// Over a landing point 60 px below the start: an enemy whose box reaches 2 px into the circle
// is hurt once, one whose box stops 2 px short is not; nothing is hurt again while it lies.
TEST_F(BouncingFalls, EachHurtsItsCircleOnceOnLanding) {
  struct Case {
    int row;
    double radius;  // x s
    double base;
    bool vanishes;
  };
  const Case cases[] = {{7, 16, 1100, false}, {51, 22, 950, false}, {56, 16, 1200, false}, {82, 12, 650, true}};
  for (const Case& c : cases) {
    battle.clear(obj::o_enemy);
    BouncingFall* w = nullptr;
    switch (c.row) {
      case 7: w = &battle.fire<o_dmg_area_7>(7); break;
      case 51: w = &battle.fire<o_dmg_area_51>(51); break;
      case 56: w = &battle.fire<o_dmg_area_56>(56); break;
      default: w = &battle.fire<o_dmg_area_82>(82); break;
    }
    w->_y_end = std::ceil(w->y + 60);
    w->_dist_y_max = 60;
    const plat::InstanceId id = w->id;
    // Feet 10 px below the row, so the boxes span every height the landing can be centred at.
    o_enemy& in = battle.target(w->x + c.radius - 2 + 5, w->_y_end + 10);
    o_enemy& out = battle.target(w->x - c.radius - 2 - 8, w->_y_end + 10);
    const plat::Box b = battle.hit_box(in);
    ASSERT_NEAR(b.left - w->x, c.radius - 2, 1) << "the kind's box as the case expects";
    battle.frames(40);
    const double dmg = c.base * battle.row(c.row).damage;
    EXPECT_DOUBLE_EQ(in._hp, 1e9 - dmg) << "row " << c.row;
    EXPECT_DOUBLE_EQ(out._hp, 1e9) << "row " << c.row;
    // A vanishing fall may already be gone: read it by id, never through the old pointer.
    const auto* now = static_cast<const BouncingFall*>(g.rt.find(id));
    EXPECT_EQ(now == nullptr || now->image_xscale == 0, c.vanishes) << "row " << c.row;
    battle.frames(10);
    EXPECT_DOUBLE_EQ(in._hp, 1e9 - dmg) << "row " << c.row << ": once";
    battle.frames(c.vanishes ? 30 : 60);  // 1 or 2 s after the landing, from about frame 20
    EXPECT_FALSE(g.rt.exists(id)) << "row " << c.row;
  }
}

TEST_F(BouncingFalls, OneCubeInSixIsTheBigOneThatHurtsA64PxCircle) {
  int big = 0;
  const int n = 600;
  o_dmg_area_68* a_big = nullptr;
  for (int k = 0; k < n; ++k) {
    auto& cube = battle.fire<o_dmg_area_68>(68);
    const bool is_big = cube._dmg_radius == 64;
    EXPECT_TRUE(is_big || cube._dmg_radius == 16);
    EXPECT_EQ(cube.sprite_index, is_big ? spr::s_dmg_area_68_1 : spr::s_dmg_area_68_0);
    EXPECT_DOUBLE_EQ(cube._dmg, (is_big ? 2500 : 750) * battle.row(68).damage);
    big += is_big;
    if (is_big && !a_big) {
      a_big = &cube;
    } else {
      g.rt.remove(cube);
    }
  }
  EXPECT_NEAR(big, n / 6.0, 3 * std::sqrt(n * (1 / 6.0) * (5 / 6.0)));
  ASSERT_NE(a_big, nullptr);
  a_big->_y_end = std::ceil(a_big->y + 60);
  o_enemy& reached = battle.target(a_big->x + 64 - 2 + 5, a_big->_y_end + 10);
  o_enemy& beyond = battle.target(a_big->x - 64 - 2 - 8, a_big->_y_end + 10);
  battle.frames(40);
  EXPECT_DOUBLE_EQ(reached._hp, 1e9 - 2500 * battle.row(68).damage);
  EXPECT_DOUBLE_EQ(beyond._hp, 1e9);
}

TEST_F(BouncingFalls, TheLandingMarkFadesInWithTheFall) {
  struct Case {
    double y, y_end, height, alpha;
  };
  const Case cases[] = {{0, 100, 100, 0}, {50, 100, 100, 0.5}, {100, 100, 100, 1}, {105, 100, 100, 0.95}, {7, 7, 0, 1}};
  for (const Case& c : cases) EXPECT_NEAR(landing_mark_alpha(c.y, c.y_end, c.height), c.alpha, 1e-12) << c.y;
}

// While the world stands a strike falls, lands and hurts; then it lies there, its life standing.
TEST_F(BouncingFalls, FallsLandingsAndHitsGoOnWhileTheWorldStands) {
  battle.freeze(true);
  o_enemy* e = nullptr;
  auto& h = hammer_over_target(100, e);
  battle.frames(45);
  EXPECT_DOUBLE_EQ(e->_hp, 1e9 - 1100 * battle.row(7).damage);
  EXPECT_DOUBLE_EQ(h.y, h._y_end);                  // bounced and came to rest
  EXPECT_DOUBLE_EQ(h._alarm[kLifeTimer], 60);       // the 2 s after the landing wait for the world
  EXPECT_TRUE(h._trace_body.empty());               // no trail is kept while the world stands
  const plat::InstanceId id = h.id;
  battle.freeze(false);
  battle.frames(60);
  EXPECT_FALSE(g.rt.exists(id));
}

}  // namespace
