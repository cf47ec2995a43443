// The Samsara wheel: it enters 64 px beyond a view edge on its enemy's row and rolls 700 px in its
// 5 s, turning 360 / s degrees a second; it hurts once each enemy whose feet stand in its band,
// never one whose box only reaches in; it stands in a pause but still hits.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"

namespace {

struct Wheel : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
};

TEST_F(Wheel, EntersBeyondAViewEdgeOnItsEnemysRowAndRollsAcross) {
  const plat::View v = g.rt.canvas->view;
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& e = battle.target(px, py + 30);
  int sides_seen = 0;
  for (int k = 0; k < 8; ++k) {
    auto& w = battle.fire<o_dmg_area_59>(59);
    EXPECT_EQ(w.y, e.y);
    EXPECT_EQ(w.x, w._side > 0 ? v.x + v.w + 64 : v.x - 64);
    sides_seen |= w._side > 0 ? 1 : 2;
    const double x0 = w.x;
    battle.frames(149);
    EXPECT_NEAR(w.x - x0, -w._side * 140.0 * 149 / 30, 1e-6);
    battle.frames(1);
    EXPECT_TRUE(battle.live<o_dmg_area_59>().empty()) << "5 s";
  }
  EXPECT_EQ(sides_seen, 3);
  battle.clear(obj::o_enemy);
  auto& alone = battle.fire<o_dmg_area_59>(59);
  EXPECT_EQ(alone.x, px);  // no enemy: it rolls sideways from the player
  EXPECT_EQ(alone.y, py);
}

TEST_F(Wheel, TurnsThreeHundredSixtyOverItsSizeDegreesASecondAsItRolls) {
  for (const double size : {1.0, 1.5}) {
    battle.row(59).scale = size;
    auto& w = battle.fire<o_dmg_area_59>(59);
    const double a0 = w.image_angle;
    battle.frames(30);
    EXPECT_NEAR(w.image_angle - a0, w._side * 360 / size, 1e-9) << size;
    w.instance_destroy();
  }
}

TEST_F(Wheel, HurtsOnceEachEnemyWhoseFeetStandInItsBand) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& row = battle.target(px, py);
  auto& w = battle.fire<o_dmg_area_59>(59);
  w.x = px - 100;
  w.y = py;
  w._side = -1;  // rolling right, through the enemy
  o_enemy& tall = battle.target(px + 30, py + 18);  // feet below the band, its box reaching in
  const double hp = row._hp;
  battle.frames(40);
  EXPECT_DOUBLE_EQ(row._hp, hp - w._dmg);
  EXPECT_DOUBLE_EQ(tall._hp, hp);
  // Walked back into its path once it has passed: never again.
  row.x = w.x + 4;
  g.rt.collision->moved(row);
  battle.frames(10);
  EXPECT_DOUBLE_EQ(row._hp, hp - w._dmg);
}

TEST_F(Wheel, APausedWheelStandsStillStopsTurningAndStillHits) {
  auto& w = battle.fire<o_dmg_area_59>(59);
  battle.frames(2);
  battle.freeze(true);
  const double x = w.x, a = w.image_angle, life = w._alarm[kLifeTimer];
  o_enemy& e = battle.target(w.x, w.y);
  const double hp = e._hp;
  battle.frames(20);
  EXPECT_EQ(w.x, x);
  EXPECT_EQ(w.image_angle, a);
  EXPECT_EQ(w._alarm[kLifeTimer], life);
  EXPECT_DOUBLE_EQ(e._hp, hp - w._dmg);
}

}  // namespace
