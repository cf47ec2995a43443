// The fired weapons' skeleton on the two staffs: damage per hit, the copy chain, life and flight,
// the Fire staff's one explosion, the Ice staff's slow, pauses and upgrades.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/weapons/battle.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"

namespace {

struct FiredWeapons : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
};

TEST_F(FiredWeapons, DamagePerHitIsBaseTimesPermanentTimesRowTimesBuff) {
  struct Case {
    double dmg_up, damage, buff_damage;
  };
  const Case cases[] = {{1, 1, 1}, {1.5, 1, 1}, {1, 1.3, 1}, {1, 1, 2}, {1.2, 1.1, 0.75}};
  for (const Case& c : cases) {
    g._dmg_up = c.dmg_up;
    battle.row(2).damage = battle.row(3).damage = c.damage;
    g.buff[buff_damage] = c.buff_damage;
    const double factor = c.dmg_up * c.damage * c.buff_damage;
    EXPECT_DOUBLE_EQ(battle.fire<o_dmg_area_3>(3)._dmg, 350 * factor);
    EXPECT_DOUBLE_EQ(battle.fire<o_dmg_area_2>(2)._dmg, 130 * factor);
  }
}

TEST_F(FiredWeapons, OneFiringYieldsTheWeaponCountHalfASecondApart) {
  struct Case {
    int count, buff;
    std::vector<int> frames;  // after the firing
  };
  const Case cases[] = {{1, 0, {0}}, {2, 0, {0, 15}}, {1, 2, {0, 15, 30}}, {3, 1, {0, 15, 30, 45}}};
  for (const Case& c : cases) {
    battle.row(2).count = c.count;
    g.buff[buff_count] = c.buff;
    const auto made = battle.chain_of_one_firing(2, 90);
    std::vector<int> frames;
    for (const test::Made& m : made) frames.push_back(m.frame);
    EXPECT_EQ(frames, c.frames) << "count " << c.count << " + " << c.buff;
  }
}

TEST_F(FiredWeapons, CopiesStartWherePlayerStandsThenWithoutTheSpawnOffset) {
  battle.row(3).count = 3;
  battle.row(3).spawn_dy = -8;
  const double x0 = battle.hero().x, y0 = battle.hero().y;
  const auto made = battle.chain_of_one_firing(3, 40, 1);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_DOUBLE_EQ(made[0].x, x0);
  EXPECT_DOUBLE_EQ(made[0].y, y0 - 8);
  for (std::size_t k = 1; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(made[k].x, x0 + made[k].frame) << "copy " << k;
    EXPECT_DOUBLE_EQ(made[k].y, y0) << "copy " << k;
  }
}

TEST_F(FiredWeapons, AnInstanceThatEndsBeforeItsChainDelayEndsTheChain) {
  battle.row(2).count = 3;
  auto& first = battle.fire<o_dmg_area_2>(2);
  first._alarm[kLifeTimer] = 10;  // ends 5 frames before its copy is due
  battle.frames(60);
  EXPECT_TRUE(battle.live<o_dmg_area_2>().empty());
}

TEST_F(FiredWeapons, LifeAndChainRunningOutTogetherStillMakeTheCopy) {
  battle.row(2).count = 2;
  auto& first = battle.fire<o_dmg_area_2>(2);
  first._alarm[kLifeTimer] = 15;
  const plat::InstanceId first_id = first.id;
  battle.frames(15);
  const auto left = battle.live<o_dmg_area_2>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(left[0]->id, first_id);
  EXPECT_EQ(left[0]->_count, 1);
}

TEST_F(FiredWeapons, BoltsThatTouchNothingFlyTheirLifeLong) {
  struct Case {
    int row;
    int life_frames;
    double distance;
  };
  for (const Case c : {Case{3, 90, 240}, Case{2, 60, 320}}) {
    plat::Instance& bolt = c.row == 3 ? static_cast<plat::Instance&>(battle.fire<o_dmg_area_3>(3))
                                      : static_cast<plat::Instance&>(battle.fire<o_dmg_area_2>(2));
    const plat::InstanceId id = bolt.id;
    const double x0 = bolt.x, y0 = bolt.y;
    double x = x0, y = y0;
    for (int f = 1; f <= c.life_frames + 1; ++f) {
      if (plat::Instance* b = g.rt.find(id)) x = b->x, y = b->y;
      battle.frames(1);
      EXPECT_EQ(g.rt.exists(id), f < c.life_frames) << "row " << c.row << ", frame " << f;
    }
    // The last step ends it before the runtime moves it: one step short of the full flight.
    EXPECT_NEAR(std::hypot(x - x0, y - y0), c.distance * (c.life_frames - 1) / c.life_frames, 1e-6) << c.row;
  }
}

TEST_F(FiredWeapons, FireStaffExplodesOnceOverEveryEnemyInItsBlast) {
  battle.row(3).count = 2;
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& touched = battle.target(px + 30, py);
  o_enemy& near = battle.target(px + 30, py + 14);  // inside 16 px of where the fireball explodes
  o_enemy& far = battle.target(px + 30, py - 60);
  auto& bolt = battle.fire<o_dmg_area_3>(3);
  bolt.direction = bolt.image_angle = 0;
  const plat::InstanceId id = bolt.id;
  const double hp = touched._hp, burn = 350 * battle.row(3).damage;
  battle.frames(14);  // the explosion, and time for a second hit that must not come
  EXPECT_DOUBLE_EQ(touched._hp, hp - burn);
  EXPECT_DOUBLE_EQ(near._hp, hp - burn);
  EXPECT_DOUBLE_EQ(far._hp, hp);
  EXPECT_EQ(battle.live<o_dmg_area_3>().size(), 1u);
  battle.frames(1);
  EXPECT_EQ(battle.live<o_dmg_area_3>().size(), 2u);  // the copy, 0.5 s after the bolt itself
  battle.frames(60);
  const auto* spent = g.rt.find<o_dmg_area_3>(id);
  ASSERT_NE(spent, nullptr);  // lives on, harmless, to the end of its 3 s
  EXPECT_TRUE(spent->spent());
  EXPECT_EQ(touched._alarm[1], 0);  // burns, does not slow
}

TEST_F(FiredWeapons, IceStaffHitsEachEnemyOncePerPassAndSlowsIt) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& slow = battle.target(px + 30, py);
  o_enemy& longer = battle.target(px + 60, py);
  longer._alarm[1] = 200;  // already slowed for longer than 4 s
  const double hp = slow._hp, hit = 130 * battle.row(2).damage;
  for (int pass = 1; pass <= 2; ++pass) {
    auto& bolt = battle.fire<o_dmg_area_2>(2);
    bolt.direction = bolt.image_angle = 0;
    battle.frames(45);
    EXPECT_DOUBLE_EQ(slow._hp, hp - hit * pass) << "pass " << pass;
    EXPECT_DOUBLE_EQ(longer._hp, hp - hit * pass) << "pass " << pass;
    if (pass == 1) {
      EXPECT_GT(slow._alarm[1], 120 - 45);  // 4 s from the hit, counting down since
      EXPECT_LE(slow._alarm[1], 120);
      EXPECT_EQ(longer._alarm[1], 200 - 45);  // the longer slow is left as it was
    }
  }
}

TEST_F(FiredWeapons, APausedBoltStandsStillAndResumesWithItsLifeLeft) {
  auto& bolt = battle.fire<o_dmg_area_2>(2);
  battle.frames(10);
  const double x = bolt.x, y = bolt.y, life = bolt._alarm[kLifeTimer];
  battle.freeze(true);
  battle.frames(100);
  EXPECT_DOUBLE_EQ(bolt.x, x);
  EXPECT_DOUBLE_EQ(bolt.y, y);
  EXPECT_DOUBLE_EQ(bolt._alarm[kLifeTimer], life);
  battle.freeze(false);
  battle.frames(1);
  EXPECT_NEAR(std::hypot(bolt.x - x, bolt.y - y), 160.0 / 30, 1e-9);
}

TEST_F(FiredWeapons, UpgradesReachTheBoltsFiredAfterThemNotThoseInFlight) {
  const double burn = 350 * battle.row(3).damage;
  auto& flying = battle.fire<o_dmg_area_3>(3);
  battle.frames(2);
  g.buff[buff_damage] = 2;
  battle.row(3).scale = 1.5;
  battle.frames(2);
  EXPECT_DOUBLE_EQ(flying._dmg, burn);
  EXPECT_DOUBLE_EQ(flying.image_xscale, 1);
  auto& later = battle.fire<o_dmg_area_3>(3);
  EXPECT_DOUBLE_EQ(later._dmg, 2 * burn);
  EXPECT_DOUBLE_EQ(later.image_xscale, 1.5);
}

}  // namespace

namespace {

TEST_F(FiredWeapons, AimRules) {
  const double px = battle.hero().x, py = battle.hero().y;
  // No enemy: any direction; every draw is still a direction.
  for (int k = 0; k < 20; ++k) {
    const double d = aim_jittered_nearest(g, battle.hero());
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 360);
  }
  EXPECT_EQ(aim_random_enemy(g), nullptr);
  // The nearest to the jittered point: a far enemy never wins against one beside the player.
  battle.target(px + 300, py);
  o_enemy& near = battle.target(px - 10, py - 100);
  o_enemy& beside = battle.target(px, py + 20);
  for (int k = 0; k < 20; ++k) {
    const auto& bolt = battle.fire<o_dmg_area_2>(2);
    EXPECT_NEAR(bolt.direction, plat::point_direction(bolt.x, bolt.y, beside.x, beside.y), 1e-9);
  }
  int picked_near = 0;
  for (int k = 0; k < 60; ++k) picked_near += aim_random_enemy(g) == &near;
  EXPECT_GT(picked_near, 5);
  EXPECT_LT(picked_near, 40);
  // A view-border point lies on one of the four edges of the view.
  const plat::View& v = g.rt.canvas->view;
  for (int k = 0; k < 40; ++k) {
    const WorldPoint p = view_border_point(g);
    const bool on_x_edge = (p.x == v.x || p.x == v.x + v.w) && p.y >= v.y && p.y <= v.y + v.h;
    const bool on_y_edge = (p.y == v.y || p.y == v.y + v.h) && p.x >= v.x && p.x <= v.x + v.w;
    EXPECT_TRUE(on_x_edge || on_y_edge) << p.x << ", " << p.y;
  }
}

}  // namespace
