// Strikes on an enemy: where they stand, how often they hurt, the portal's frames, the bolt that
// starts too near its end, and what runs on while the world is frozen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "platform/particles.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/strikes.h"

namespace {

struct Strikes : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  double hits(const o_enemy& e, double dmg) { return (e._hp_max - e._hp) / dmg; }
};

constexpr int kStrikes[] = {5, 43, 70, 42, 106};

TEST_F(Strikes, TheyStandOnTheNearestEnemyOrWithNoneNearThePlayer) {
  struct Case {
    int row;
    double spread;  // px about the enemy on each axis
  };
  const Case cases[] = {{5, 0}, {43, 4}, {70, 4}, {42, 4}, {106, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    battle.clear(obj::o_enemy);
    const double hx = battle.hero().x, hy = battle.hero().y;
    for (int k = 0; k < 10; ++k) {
      WeaponObject& lone = battle.fire(c.row);  // no enemy: the jittered point itself
      EXPECT_LE(std::abs(lone.x - hx), 50);
      EXPECT_LE(std::abs(lone.y - hy), 30);
    }
    o_enemy& e = battle.target(hx + 20, hy - 10);
    for (int k = 0; k < 10; ++k) {
      WeaponObject& w = battle.fire(c.row);
      EXPECT_LE(std::abs(w.x - e.x), c.spread);
      EXPECT_LE(std::abs(w.y - e.y), c.spread);
    }
  }
}

TEST_F(Strikes, EachHurtsAnEnemyOnceAndOnlyTheManuscriptAndTheAnkhHurtLatecomers) {
  struct Case {
    int row;
    double latecomer_hits;  // an enemy that walks in on the third step
  };
  const Case cases[] = {{5, 1}, {43, 0}, {70, 0}, {42, 0}, {106, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    battle.clear(obj::o_enemy);
    const double hx = battle.hero().x, hy = battle.hero().y;
    o_enemy& stays = battle.target(hx, hy);
    WeaponObject& w = battle.fire(c.row);
    const double dmg = w._dmg;
    o_enemy& late = battle.target(hx + 2000, hy);
    battle.frames(2);
    late.x = w.x;
    late.y = w.y;
    g.rt.collision->moved(late);
    battle.frames(50);
    EXPECT_DOUBLE_EQ(hits(stays, dmg), 1);
    EXPECT_DOUBLE_EQ(hits(late, dmg), c.latecomer_hits);
  }
}

TEST_F(Strikes, ThePortalOpensToItsLastFrameAndClosesWithoutPassingIt) {
  battle.target(battle.hero().x + 10, battle.hero().y);
  WeaponObject& portal = battle.fire(42);
  const plat::InstanceId id = portal.id;
  const double n = g.rt.sprites.frame_count(portal.sprite_index);
  double widest = 0;
  for (int f = 0; f < 45; ++f) {
    battle.frames(1);
    if (!g.rt.exists(id)) break;
    EXPECT_LT(portal.image_index, n);
    widest = std::max(widest, portal.image_index);
  }
  EXPECT_EQ(widest, n - 1);
}

TEST_F(Strikes, AManuscriptStruckNearTheBoltsEndDrawsOnlyItsGlow) {
  struct Case {
    double above_view;  // px of the enemy above the view's top edge
    bool bolt;
  };
  const Case cases[] = {{-100, true}, {48.5, false}, {64, false}, {79.5, false}, {120, true}};
  plat::Particles& parts = *g.rt.particles;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.above_view);
    battle.clear(obj::o_enemy);
    battle.frames(30);  // the last bolt's sparks die away
    battle.target(battle.hero().x, g.rt.canvas->view.y - c.above_view);
    battle.fire(5);
    int sparks = 0;
    for (int f = 0; f < 8; ++f) {
      battle.frames(1);
      sparks += parts.count(g._ps[kParticlesAbove]);
    }
    EXPECT_EQ(sparks > 0, c.bolt);
  }
}

TEST_F(Strikes, WhileFrozenTheyHitAtTheFirstStepTheBoltFlickersAndTheAnkhGrows) {
  plat::Particles& parts = *g.rt.particles;
  for (int row : kStrikes) {
    SCOPED_TRACE(row);
    battle.clear(obj::o_enemy);
    o_enemy& e = battle.target(battle.hero().x, battle.hero().y);
    battle.frames(30);
    battle.freeze(true);
    battle.frames(1);
    WeaponObject& w = battle.fire(row);
    const double dmg = w._dmg;
    battle.frames(8);
    EXPECT_DOUBLE_EQ(hits(e, dmg), 1);                                  // the first step hurts
    EXPECT_DOUBLE_EQ(w._alarm[kLifeTimer], w._alarm_max[kLifeTimer]);  // its life stands
    if (row == 5) { EXPECT_GT(parts.count(g._ps[kParticlesAbove]), 0); }   // the bolt is redrawn
    if (row == 106) {
      EXPECT_DOUBLE_EQ(static_cast<Strike&>(w)._scale, 1);  // grown in six frames
      EXPECT_DOUBLE_EQ(w.image_alpha, 0);                   // its fade stands with its life
    }
    battle.freeze(false);
    battle.clear(w.object_index);
  }
}

}  // namespace
