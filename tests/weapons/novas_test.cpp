// The novas: a disc that grows to 50 px past the view's corner in 0.75 s, each step hitting with
// the radius the step before reached, every enemy in the view once; the Clock's stop; the chain's
// second nova; the pause; Holy incineration's light.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"
#include "world/light_holes.h"

namespace {

struct Novas : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  Nova& fire(int row) {
    return row == 75 ? static_cast<Nova&>(battle.fire<o_dmg_area_75>(75))
                     : static_cast<Nova&>(battle.fire<o_dmg_area_105>(105));
  }
};

TEST_F(Novas, TheDiscGrowsPastTheViewsCornerAndHitsEveryEnemyInTheViewOnce) {
  const plat::View& v = g.rt.canvas->view;
  const double px = battle.hero().x, py = battle.hero().y;
  for (const int row : {75, 105}) {
    battle.clear(obj::o_enemy);
    o_enemy& corner = battle.target(v.x + 6, v.y + 6);          // inside the view, at its far corner
    o_enemy& beside = battle.target(px + 20, py);
    o_enemy& beyond = battle.target(px + 262, py);                // off the view, past the last radius
    o_enemy& stopped = battle.target(px - 40, py);
    stopped._alarm[2] = 300;                                      // stopped for longer than 4 s already
    const double hp = corner._hp;
    Nova& nova = fire(row);
    const plat::InstanceId id = nova.id;
    const double R = nova._radius;
    EXPECT_NEAR(R, 50 + plat::point_distance(px, py, v.x, v.y), 1e-9);
    if (v.w == 377 && v.h == 212) { EXPECT_NEAR(R, 266.3, 0.1); }
    std::vector<double> radii;
    for (int f = 0; f < 30 && g.rt.exists(id); ++f) {
      battle.frames(1);
      if (g.rt.exists(id)) radii.push_back(nova.image_xscale);
    }
    // 22 steps, the 22nd ending it; each hits with the radius the one before reached: 0 first,
    // 20/22.5 R in the 21st, 21/22.5 R (about 249 px) in the last.
    ASSERT_EQ(radii.size(), 21u);
    EXPECT_EQ(radii.front(), 0);
    EXPECT_NEAR(radii.back(), 20 * R / 22.5, 1e-9);
    const double dmg = (row == 75 ? 2500 : 500) * battle.row(row).damage * g.buff[buff_damage];
    EXPECT_DOUBLE_EQ(corner._hp, hp - dmg) << row;
    EXPECT_DOUBLE_EQ(beside._hp, hp - dmg) << row;
    EXPECT_DOUBLE_EQ(beyond._hp, hp) << row;
    EXPECT_DOUBLE_EQ(stopped._hp, hp - dmg) << row;
    if (row == 105) {
      EXPECT_GT(corner._alarm[2], 120 - 22);  // 4 s from its hit
      EXPECT_LE(corner._alarm[2], 120);
      EXPECT_GT(stopped._alarm[2], 300 - 23);  // left as it was
    } else {
      EXPECT_EQ(corner._alarm[2], 0);
    }
  }
}

TEST_F(Novas, TheChainsNextNovaHitsTheSameEnemiesAgain) {
  battle.row(75).count = 2;
  o_enemy& e = battle.target(battle.hero().x + 100, battle.hero().y);
  const double hp = e._hp;
  const double dmg = fire(75)._dmg;
  battle.frames(60);
  EXPECT_DOUBLE_EQ(e._hp, hp - 2 * dmg);
}

TEST_F(Novas, WhileTheWorldStandsItsRadiusItsTimersAndItsFadeStand) {
  for (const int row : {75, 105}) {
    Nova& nova = fire(row);
    battle.frames(5);
    battle.freeze(true);
    battle.frames(1);
    const double r = nova.image_xscale, grown = nova._xscale, life = nova._alarm[kLifeTimer];
    const double alpha = nova._image_alpha;
    battle.frames(30);
    EXPECT_EQ(nova.image_xscale, r) << row;
    EXPECT_EQ(nova._xscale, grown) << row;
    EXPECT_EQ(nova._alarm[kLifeTimer], life) << row;
    EXPECT_EQ(nova._image_alpha, alpha) << row;
    battle.freeze(false);
    battle.frames(30);
    EXPECT_TRUE(battle.live<o_dmg_area_75>().empty() && battle.live<o_dmg_area_105>().empty());
  }
}

TEST_F(Novas, HolyIncinerationLightsTheViewAtTheDiscsAlphaTheClockNot) {
  Nova& holy = fire(75);
  fire(105);  // at the same spot: a second hole there would be the Clock's
  LightHoles holes;
  for (int f = 1; f <= 12; ++f) {
    battle.frames(1);
    holes.clear();
    add_light_holes(g, g.weapon_world.light_sources(), holes);
    int found = 0;
    for (const LightHole& h : holes) {
      if (h.x != holy.x || h.y != holy.y) continue;
      ++found;
      // 254 x r, held at 32 x R: still far wider than the view, so it lights it evenly.
      EXPECT_DOUBLE_EQ(h.diameter, std::min(254 * holy.image_xscale, 32 * holy._radius)) << f;
      EXPECT_DOUBLE_EQ(h.strength, holy._image_alpha) << f;
    }
    EXPECT_EQ(found, f == 1 ? 0 : 1) << "radius 0 lights nothing, frame " << f;
  }
  EXPECT_LT(254 * holy.image_xscale, 254 * holy._radius);
  EXPECT_GT(32 * holy._radius, 10 * std::hypot(g.rt.canvas->view.w, g.rt.canvas->view.h));
}

}  // namespace
