// The spirals, rockets and bursts: the Hurricane page's outward spiral about the spot it was fired
// from, the Fireworks' one burst at its point, the Trident's single hit on each enemy, the
// Bristle shell's 24 quills, and what of each runs on while the world stands still.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/collision.h"
#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"
#include "world/light_holes.h"

namespace {

struct SpiralsRockets : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
};

TEST_F(SpiralsRockets, HurricanePageSpiralsOutAboutWhereItWasFiredWhileThePlayerWalksOn) {
  auto& page = battle.fire<o_dmg_area_36>(36);
  const double x0 = page.x, y0 = page.y;
  const double rate = 360 * page._angle_delta * page.image_xscale / 30;  // degrees a step, signed
  double turned = 0, last = 0;
  for (int f = 1; f < 150; ++f) {
    battle.hero().x += 1;
    battle.frames(1);
    turned += std::abs(page._image_angle - last) > 180 ? std::abs(rate) : std::abs(page._image_angle - last);
    last = page._image_angle;
    EXPECT_NEAR(plat::point_distance(x0, y0, page.x, page.y), 8.0 * f / 30, 1e-9) << f;
  }
  EXPECT_NEAR(turned, std::abs(rate) * 149, 1e-6);
  const double turns = turned / 360 * 150 / 149;
  EXPECT_GE(turns, 3.5);
  EXPECT_LE(turns, 6.5);
  battle.frames(1);
  EXPECT_TRUE(battle.live<o_dmg_area_36>().empty());  // 5 s, at 40 px from its centre
}

TEST_F(SpiralsRockets, HurricaneSpinsFasterWithTheWeaponSizeAndEachWayByItsSense) {
  for (const double size : {1.0, 1.5}) {
    battle.row(36).scale = size;
    auto& page = battle.fire<o_dmg_area_36>(36);
    page._angle_delta = 1;
    battle.frames(5);
    EXPECT_DOUBLE_EQ(std::abs(page.image_xscale), size);
    EXPECT_NEAR(page._image_angle, page.image_xscale_delta * 360 * size * 5 / 30, 1e-9) << size;
    page.instance_destroy();
  }
}

TEST_F(SpiralsRockets, HurricaneHitsOncePerTurnTridentOnceForAllItsContact) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& e = battle.target(px, py);
  const double hp = e._hp;
  auto& page = battle.fire<o_dmg_area_36>(36);
  page._angle_delta = 1;
  page.image_xscale = std::abs(page.image_xscale);  // one turn a second
  battle.frames(29);
  EXPECT_DOUBLE_EQ(e._hp, hp - page._dmg);
  battle.frames(2);  // a new turn, still touching
  EXPECT_DOUBLE_EQ(e._hp, hp - 2 * page._dmg);
  page.instance_destroy();

  e._hp = hp;
  o_enemy& ahead = battle.target(px + 30, py);
  auto& trident = battle.fire<o_dmg_area_50>(50);
  trident.direction = trident.image_angle = 0;
  battle.frames(89);
  EXPECT_DOUBLE_EQ(e._hp, hp - trident._dmg);
  EXPECT_DOUBLE_EQ(ahead._hp, hp - trident._dmg);
  EXPECT_NEAR(trident.x - px, 32.0 * 89 / 30, 1e-6);  // 96 px over its 3 s
}

TEST_F(SpiralsRockets, FireworksBurstsOnceOverItsCircleAtThePointItFliesTo) {
  const double px = battle.hero().x, py = battle.hero().y;
  auto& rocket = battle.fire<o_dmg_area_45>(45);
  // No enemy: its point is the jittered point near the player.
  EXPECT_LE(std::abs(rocket._x_end - px), 50);
  EXPECT_LE(std::abs(rocket._y_end - py), 30);
  rocket._x_end = px + 80;
  rocket._y_end = py;
  rocket._radius = 30;
  const double ex = rocket._x_end, ey = rocket._y_end;
  o_enemy& centre = battle.target(ex, ey + 6);
  const plat::Box b = g.rt.collision->bbox(centre);
  const double half = (b.right - b.left) / 2;
  // It bursts within one step's flight (about 6 px) and a wobble (3 px) of its point.
  o_enemy& inside = battle.target(ex + 30 + half - 10, ey);
  o_enemy& outside = battle.target(ex, ey - 30 - half - 10);
  const double hp = centre._hp, dmg = rocket._dmg;
  int burst_frame = -1;
  for (int f = 1; f <= 120 && burst_frame < 0; ++f) {
    battle.frames(1);
    if (rocket.exploded()) burst_frame = f;
  }
  ASSERT_GT(burst_frame, 0);
  EXPECT_NEAR(plat::point_distance(rocket.x, rocket.y, ex, ey), 0, 10);
  battle.frames(20);
  EXPECT_DOUBLE_EQ(centre._hp, hp - dmg);
  EXPECT_DOUBLE_EQ(inside._hp, hp - dmg);
  EXPECT_DOUBLE_EQ(outside._hp, hp);
  EXPECT_EQ(rocket._dmg, 0);
  battle.frames(10);
  EXPECT_TRUE(battle.live<o_dmg_area_45>().empty());  // 1 s after the burst
}

TEST_F(SpiralsRockets, ARocketFiredBeforeAPauseBurstsInItAndItsGlowWaitsForTheWorld) {
  auto& rocket = battle.fire<o_dmg_area_45>(45);
  rocket._x_end = battle.hero().x + 60;
  rocket._y_end = battle.hero().y;
  battle.frames(2);
  battle.freeze(true);
  LightHoles holes;
  light_holes(g, holes);
  auto hole_of = [&](const LightHoles& hs) {
    for (const LightHole& h : hs)
      if (h.x == rocket.x && h.y == rocket.y) return h.diameter;
    return 0.0;
  };
  EXPECT_DOUBLE_EQ(hole_of(holes), 32 * rocket.image_xscale);
  battle.frames(120);
  ASSERT_TRUE(rocket.exploded());
  EXPECT_DOUBLE_EQ(rocket._alarm[kLifeTimer], 30);  // its glow stands at 0.3
  light_holes(g, holes);
  EXPECT_DOUBLE_EQ(hole_of(holes), 96 * rocket.image_xscale);
  battle.freeze(false);
  battle.frames(15);
  EXPECT_DOUBLE_EQ(rocket._alarm[kLifeTimer], 15);
}

TEST_F(SpiralsRockets, BristleShellReleasesExactly24QuillsInBatchesOfFourToNine) {
  for (const int count : {1, 2}) {
    battle.row(78).count = count;
    battle.fire<o_dmg_area_78>(78);
    std::set<plat::InstanceId> seen;
    std::vector<int> batches(60, 0);
    std::map<plat::InstanceId, std::pair<double, double>> start;
    double nearest = 1e9, farthest = 0;
    for (int f = 0; f < 60; ++f) {
      battle.frames(1);
      for (o_dmg_area_78_1* q : battle.live<o_dmg_area_78_1>()) {
        if (seen.insert(q->id).second) {
          ++batches[static_cast<std::size_t>(f)];
          start[q->id] = {q->xstart, q->ystart};
        }
        const auto [sx, sy] = start[q->id];
        farthest = std::max(farthest, plat::point_distance(sx, sy, q->x, q->y));
        if (q->_alarm[kLifeTimer] <= 1.5) nearest = std::min(nearest, plat::point_distance(sx, sy, q->x, q->y));
      }
    }
    EXPECT_EQ(seen.size(), 24u * count);
    for (int shell = 0; shell < count; ++shell) {
      int sum = 0, steps = 0;
      for (int f = 15 * shell; f < 15 * shell + 15; ++f) {
        const int n = batches[static_cast<std::size_t>(f)];
        if (n == 0) continue;
        ++steps;
        sum += n;
        if (sum < 24) {
          EXPECT_GE(n, 4);
          EXPECT_LE(n, 9);
        }
      }
      EXPECT_EQ(sum, 24) << "shell " << shell;
      EXPECT_GE(steps, 3);
      EXPECT_LE(steps, 6);
    }
    EXPECT_LE(farthest, 144);
    EXPECT_GE(nearest, 56);  // their last step before the end: 64 px less one step at most
  }
}

// What runs while the world stands: the rocket flies on and the shell still throws; the page, the
// trident and the quills stand, their lives standing with them.
TEST_F(SpiralsRockets, PauseTable) {
  struct Case {
    const char* name;
    plat::Instance& (*fire)(test::WeaponBattle&);
    bool moves;
  };
  const Case cases[] = {
      {"page", [](test::WeaponBattle& b) -> plat::Instance& { return b.fire<o_dmg_area_36>(36); }, false},
      {"rocket",
       [](test::WeaponBattle& b) -> plat::Instance& {
         auto& r = b.fire<o_dmg_area_45>(45);
         r._x_end = b.hero().x + 300;
         return r;
       },
       true},
      {"trident", [](test::WeaponBattle& b) -> plat::Instance& { return b.fire<o_dmg_area_50>(50); }, false},
      {"quill",
       [](test::WeaponBattle& b) -> plat::Instance& {
         return b.g.rt.create<o_dmg_area_78_1>(b.hero().x, b.hero().y, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    auto& w = static_cast<WeaponObject&>(c.fire(battle));
    battle.frames(3);
    battle.freeze(true);
    const double x = w.x, y = w.y, life = w._alarm[kLifeTimer];
    battle.frames(20);
    EXPECT_EQ(x != w.x || y != w.y, c.moves) << c.name;
    EXPECT_DOUBLE_EQ(w._alarm[kLifeTimer], life) << c.name;
    battle.freeze(false);
    w.instance_destroy();
    battle.frames(1);
  }
  battle.freeze(true);
  battle.fire<o_dmg_area_78>(78);
  battle.frames(8);
  EXPECT_EQ(battle.live<o_dmg_area_78_1>().size(), 24u);
}

}  // namespace
