#include <set>

#include <gtest/gtest.h>

#include <string>

#include "platform/particles.h"
#include "tests/world/battle_fixture.h"
#include "world/enemy_ai.h"
#include "world/o_body.h"
#include "world/o_dmg_area_enemy.h"
#include "world/o_enemy_ghost.h"
#include "world/o_gold.h"
#include "world/scr_effects.h"

namespace {

using test::QuietBattle;

// ---- the step toward the character ----------------------------------------------------------

struct StepCase {
  const char* id;  // the case's name in the test list
  const char* name;
  bool blocker_ahead;    // another enemy stands on the straight path
  double slow_frames;    // slow timer
  double stop_frames;    // stop timer
  double want_dx, want_dy;  // the step taken, in units of the enemy's _speed
};

class EnemySteps : public ::testing::TestWithParam<StepCase> {};

// An enemy at (60, 40) heading for the character at the origin, 4 px a frame; the blocker,
// when there is one, stands 1 px above its box, in the way of the straight step only.
TEST_P(EnemySteps, FollowTheStraightPathOrTheFullSideStep) {
  const StepCase& c = GetParam();
  QuietBattle b;
  o_enemy& e = b.box_enemy(60, 40);
  const plat::Box box = b.g.rt.collision->bbox(e);
  if (c.blocker_ahead) b.box_enemy(60, 40 - (box.bottom - box.top) - 1);
  e._alarm[kSlow] = c.slow_frames;
  e._alarm[kStop] = c.stop_frames;
  e._speed_delta = c.stop_frames > 0 ? 0 : (c.slow_frames > 0 ? 0.5 : 1);
  enemy_step_toward(b.g, e, 0, 0);
  EXPECT_NEAR(e.x - 60, c.want_dx * e._speed, 1e-9) << c.name;
  EXPECT_NEAR(e.y - 40, c.want_dy * e._speed, 1e-9) << c.name;
}

const double kDirX = -60 / std::hypot(60.0, 40.0), kDirY = -40 / std::hypot(60.0, 40.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemySteps,
    ::testing::Values(StepCase{"Straight", "clear way: straight at the character", false, 0, 0, kDirX, kDirY},
                      StepCase{"Slowed", "slowed: half a step straight on", false, 30, 0, kDirX / 2, kDirY / 2},
                      StepCase{"Stopped", "stopped in the clear: stays", false, 0, 30, 0, 0},
                      StepCase{"SideStep", "blocked: a full side step along x", true, 0, 0, -1, 0},
                      StepCase{"SlowedSideStep", "blocked and slowed: the side step is still full", true, 30, 0, -1, 0}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(EnemySteps, BlockedOnBothAxesStaysPut) {
  QuietBattle b;
  o_enemy& e = b.box_enemy(60, 40);
  const plat::Box box = b.g.rt.collision->bbox(e);
  const double w = box.right - box.left, h = box.bottom - box.top;
  b.box_enemy(60, 40 - h - 1);  // above
  b.box_enemy(60 - w - 1, 40);  // on the left
  enemy_step_toward(b.g, e, 0, 0);
  EXPECT_EQ(e.x, 60);
  EXPECT_EQ(e.y, 40);
}

TEST(EnemySteps, AStoppedEnemyOverlappingAnotherStillSideSteps) {
  QuietBattle b;
  o_enemy& e = b.box_enemy(60, 40);
  const plat::Box box = b.g.rt.collision->bbox(e);
  b.box_enemy(60 + (box.right - box.left) - 2, 40);  // 2 px into its right side
  e._alarm[kStop] = 30;
  e._speed_delta = 0;
  enemy_step_toward(b.g, e, 0, 0);
  EXPECT_EQ(e.x, 56);
  EXPECT_EQ(e.y, 40);
}

// ---- attacks ----------------------------------------------------------------------------------

TEST(EnemyAttacks, MeleeTakesItsDamageEveryFrameInReachUnlessStopped) {
  QuietBattle b;
  o_player& hero = b.hero();
  hero._hp = hero._hp_max = 1e6;
  o_enemy& e = b.enemy(3, 0);
  e._dmg = 2;
  const double before = hero._hp;
  b.frames(10);
  EXPECT_NEAR(before - hero._hp, 20, 1e-9);

  e._alarm[kStop] = 1e6;
  const double stopped = hero._hp;
  b.frames(10);
  EXPECT_EQ(hero._hp, stopped);

  // A stopped Giant keeps walking but does not bite.
  e._boss = 1;
  e.x = 40;
  b.frames(3);
  EXPECT_LT(e.x, 40);
  EXPECT_EQ(hero._hp, stopped);
}

TEST(EnemyAttacks, AShooterFiresAtOnceThenEveryShotPeriodAndStandsItsGround) {
  QuietBattle b;
  o_player& hero = b.hero();
  hero._hp = hero._hp_max = 1e6;
  o_enemy& e = b.enemy(50, 0, 6);  // a fire shooter: reach 96 px, one shot every 15 s
  e._shoot = 1;
  e._shoot_cd = 1;
  e._shoot_type = "fire";
  e._dmg = 7;
  std::set<plat::InstanceId> shots;
  for (int f = 0; f < 91; ++f) {
    b.frames(1);
    b.g.rt.each<o_dmg_area_enemy>([&](o_dmg_area_enemy& s) { shots.insert(s.id); });
    if (f == 0) {
      ASSERT_EQ(shots.size(), 1u);
      auto* shot = b.g.rt.first<o_dmg_area_enemy>();
      EXPECT_EQ(shot->_dmg, 7);
      EXPECT_EQ(shot->_type, "fire");
    }
  }
  EXPECT_EQ(shots.size(), 4u);  // frames 1, 31, 61 and 91
  EXPECT_EQ(e.x, 50);
  EXPECT_EQ(hero._hp, 1e6 - 3 * 7);  // a shooter never bites: only its first three shots struck
}

// ---- what a kill gives ---------------------------------------------------------------------------

struct KillCase {
  const char* id;
  const char* name;
  double big, boss, scale, exp_amount;
  double want_exp;
  int want_particles;
  int want_boss_killed;
};

class EnemyKills : public ::testing::TestWithParam<KillCase> {};

TEST_P(EnemyKills, GiveExperienceParticlesAndACorpse) {
  const KillCase& c = GetParam();
  QuietBattle b;
  Game& g = b.g;
  plat::Particles& parts = *g.rt.particles;
  g._ps[kParticlesBelow] = parts.system_create(10000000);
  g.pt_type[pt::pt_death_0] = parts.type_create(plat::ParticleType{}.life(100, 100));
  g.buff[buff_exp] = 2;
  const double exp0 = g._exp;
  o_enemy& e = b.enemy(20, 20);
  e._big = c.big;
  e._boss = c.boss;
  e._scale = c.scale;
  e._exp_amount = c.exp_amount;
  e._hp = 0;
  b.frames(1);
  EXPECT_EQ(g.rt.count(obj::o_enemy), 0) << c.name;
  EXPECT_NEAR(g._exp - exp0, c.want_exp, 1e-9) << c.name;
  EXPECT_EQ(parts.count(g._ps[kParticlesBelow]), c.want_particles) << c.name;
  EXPECT_EQ(g._mobs_killed_current, 1) << c.name;
  EXPECT_EQ(g._boss_killed, c.want_boss_killed) << c.name;
  EXPECT_EQ(g.rt.count(obj::o_body), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyKills,
                         ::testing::Values(KillCase{"Regular", "regular", 0, 0, 1, 1, 2, 45, 0},
                                           KillCase{"Big", "big: 45 x 1.5 rounds to 68", 1, 0, 1.5, 50, 100, 68, 0},
                                           KillCase{"Giant", "Giant", 0, 1, 2, 100, 200, 90, 1}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(EnemyKills, CoinsDropAboutOnceIn101KillsWhileTheLimiterAllows) {
  int coins_on = 0;
  {
    QuietBattle b;
    b.g.rt.random.set_seed(1234);
    for (int k = 0; k < 2020; ++k) b.enemy(10 + k % 50, 10 + k / 50)._hp = 0;
    b.frames(1);
    coins_on = b.g.rt.count(obj::o_gold);
  }
  EXPECT_GE(coins_on, 8);
  EXPECT_LE(coins_on, 35);

  // A coin on the ground blocks further drops for a while.
  QuietBattle b;
  b.g._gold_drop = 0;
  for (int k = 0; k < 1000; ++k) b.enemy(10 + k % 50, 10 + k / 50)._hp = 0;
  b.frames(1);
  EXPECT_EQ(b.g.rt.count(obj::o_gold), 0);
}

// ---- leaving the view -----------------------------------------------------------------------------

TEST(EnemyView, AGiantStrayingFromTheViewLeavesWithoutRewardAndComesAgain) {
  QuietBattle b;
  auto* spawner = b.g.rt.first<o_spawner>();
  spawner->_boss_count = 2;
  o_enemy& giant = b.enemy(20, 0);
  giant._boss = 1;
  giant._scale = 2;
  o_enemy& hitbox = b.enemy(-2000, 0);
  hitbox._is_dmg_area = 1;
  b.frames(2);
  EXPECT_EQ(b.g.rt.count(obj::o_enemy), 2);
  giant.x = 2000;
  b.frames(1);
  EXPECT_EQ(b.g.rt.count(obj::o_enemy), 1);  // the hitbox far away stays: its owner keeps it
  EXPECT_EQ(spawner->_boss_count, 1);
  EXPECT_EQ(b.g._boss_killed, 0);
  EXPECT_EQ(b.g._mobs_killed, 0);
}

// A newcomer pushed out past the widened view at its birth is not a stray until it has come in
// once, or until its time to come in is spent.
TEST(EnemyView, ANewcomerBeyondTheMarginHasItsTimeToWalkIn) {
  QuietBattle b;
  b.hero()._hp = b.hero()._hp_max = 1e9;
  const double beyond = b.g._camera_y_1_64 + 40;  // 40 px past the widened view, below
  o_enemy& walker = b.enemy(0, beyond);
  walker._speed = 1;
  const plat::InstanceId walker_id = walker.id;
  o_enemy& still = b.enemy(0, -beyond);
  still._speed = 0;
  const plat::InstanceId still_id = still.id;
  b.frames(static_cast<int>(kWalkInFrames) - 10);
  ASSERT_TRUE(b.g.rt.exists(walker_id));
  EXPECT_LT(b.g.rt.find<o_enemy>(walker_id)->y, b.g._camera_y_1_64);  // it came in
  EXPECT_TRUE(b.g.rt.exists(still_id));
  b.frames(20);
  EXPECT_TRUE(b.g.rt.exists(walker_id));
  EXPECT_FALSE(b.g.rt.exists(still_id));
  EXPECT_EQ(b.g._mobs_killed, 0);
}

// ---- ghosts ------------------------------------------------------------------------------------------

TEST(Ghosts, FlyStraightThroughTheViewBiteInReachAndEndWithTheirHitbox) {
  QuietBattle b;
  Game& g = b.g;
  o_player& hero = b.hero();
  hero._hp = hero._hp_max = 1e6;
  const enemy_entry& kind = g.enemy_array[7];
  auto& ghost = g.rt.create<o_enemy_ghost>(-100, 0, 0);
  ghost.sprite_index = ghost._mask_sprt_0 = kind.sprite;
  ghost._mask_sprt_1 = kind.hit_sprite;
  ghost._hp_max = 40;
  ghost._dmg = 0.5;
  ghost._speed = 4;
  ghost.direction = 0;
  b.frames(2);
  auto* hitbox = g.rt.find<o_enemy>(ghost._dmg_area_0);
  ASSERT_NE(hitbox, nullptr);
  EXPECT_EQ(hitbox->_hp_max, 40);
  EXPECT_EQ(hitbox->image_alpha, 0.5);
  EXPECT_NEAR(hitbox->x, ghost.x - ghost.speed, 1e-9);  // placed in the step, before the ghost moves

  // It passes the character without turning and bites while in reach.
  double bitten = 0;
  for (int f = 0; f < 60; ++f) {
    const double hp = hero._hp;
    b.frames(1);
    bitten += hp - hero._hp;
  }
  EXPECT_GT(ghost.x, 100);
  EXPECT_EQ(ghost.y, 0);
  EXPECT_GT(bitten, 0);

  // Killed through its hitbox: it gives its reward and the ghost goes in its next step.
  hitbox->_hp = 0;
  b.frames(2);
  EXPECT_EQ(g.rt.count(obj::o_enemy_ghost), 0);
  EXPECT_EQ(g._mobs_killed_current, 1);
}

}  // namespace
