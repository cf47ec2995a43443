#include <gtest/gtest.h>

#include <vector>

#include "platform/math.h"
#include "tests/world/battle_fixture.h"
#include "world/o_chest_event.h"
#include "world/o_enemy_ghost.h"
#include "world/o_mega_observer.h"

namespace {

using test::QuietBattle;

// The mixes of minutes 0 to 39 of a run seed, as a spawner at each minute's start draws them.
std::vector<std::vector<int>> mixes(Game& g, o_spawner& s, int seed) {
  std::vector<std::vector<int>> out;
  s._game_seed = seed;
  s.enemy_arr.clear();
  for (int m = 0; m < 40; ++m) {
    s._time = m * o_spawner::kFramesPerMinute;
    s._step = m;
    s.draw_enemy_mix(g);
    out.push_back(s.enemy_arr);
  }
  return out;
}

TEST(SpawnerMix, FollowsTheRunSeedAndKeepsTheEarlyMinutesGentle) {
  QuietBattle a, b;
  auto& sa = *a.g.rt.first<o_spawner>();
  auto& sb = *b.g.rt.first<o_spawner>();
  const auto first = mixes(a.g, sa, 4242);
  a.g.rt.random.set_seed(99);  // whatever else the run drew in between
  EXPECT_EQ(mixes(a.g, sa, 4242), first);
  EXPECT_EQ(mixes(b.g, sb, 4242), first);
  EXPECT_NE(mixes(b.g, sb, 4243), first);

  const double hero = a.hero()._speed;
  for (int m = 0; m < 40; ++m) {
    ASSERT_GE(first[m].size(), 1u);
    ASSERT_LE(first[m].size(), 3u);
    for (int row : first[m]) {
      const enemy_entry& kind = a.g.enemy_array[static_cast<std::size_t>(row)];
      if (m < 5) { EXPECT_LT(kind.speed, 0.75 * hero) << "minute " << m << " row " << row; }
      if (m < 10) {
        EXPECT_FALSE(kind.shooter) << "minute " << m << " row " << row;
        EXPECT_GT(kind.speed, 0) << "minute " << m << " row " << row;
      }
    }
  }
}

TEST(SpawnerMix, TheFactorsGrowWithTheMinutes) {
  struct Case {
    double minute, hp, dmg;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{5, 8.375, 4.0 / 3}, Case{10, 23.5, 5.0 / 3}, Case{20, 77, 7.0 / 3},
                        Case{30, 161.5, 3}}) {
    EXPECT_NEAR(o_spawner::hp_factor(c.minute, 0), c.hp, 1e-9) << c.minute;
    EXPECT_NEAR(o_spawner::dmg_factor(c.minute), c.dmg, 1e-9) << c.minute;
  }
}

// A run in which nothing kills the character: the crowd grows to its cap and never further
// than one tick of three groups of six can carry it.
TEST(SpawnerWaves, ThePopulationStaysUnderItsCapAsTheCapGrows) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_game);
  Game& g = launch.g();
  g._exp = 0;  // no first level-up: its window would freeze the world
  auto& hero = *g.rt.first<o_player>();
  auto& s = *g.rt.first<o_spawner>();
  int first_spawn = -1, most = 0;
  for (int f = 1; f <= 3500; ++f) {  // the first 116 s: no ghosts yet
    hero._hp = hero._hp_max = 1e9;
    launch.frames(1);
    const int n = g.rt.count(obj::o_enemy);
    if (first_spawn < 0 && n > 0) first_spawn = f;
    ASSERT_LE(n, s.let_max_num + 17) << "frame " << f;
    most = std::max(most, n);
    if (f == 15 * 30 - 5) { EXPECT_EQ(s.let_max_num, 10); }
    if (f == 15 * 30 + 5) { EXPECT_EQ(s.let_max_num, 20); }
  }
  EXPECT_GE(first_spawn, 1);
  EXPECT_LE(first_spawn, 16);
  EXPECT_GT(most, 40);  // the crowd did grow
  EXPECT_EQ(g.rt.count(obj::o_enemy_ghost), 0);
}

TEST(SpawnerWaves, GiantsComeEveryTenMinutesAndGhostsAfterTheSecond) {
  QuietBattle b;
  b.all_unlocked();  // ten minutes on map 0 would unlock a weapon
  auto& s = *b.g.rt.first<o_spawner>();
  b.hero()._hp = b.hero()._hp_max = 1e9;
  s._alarm[0] = 0;
  s._time = 18000;
  s._step = s._step_prev = 10;
  s.enemy_arr = {0};
  b.frames(1);
  int giants = 0;
  b.g.rt.each<o_enemy>([&](o_enemy& e) {
    if (truth(e._boss)) {
      ++giants;
      EXPECT_EQ(e._scale, 2);
      EXPECT_EQ(e._exp_amount, 100);
      EXPECT_EQ(e._is_dmg_bonus, 0);
      EXPECT_NEAR(e._speed, b.hero()._speed, 1e-9);
    }
  });
  EXPECT_EQ(giants, 1);
  EXPECT_EQ(s._boss_count, 2);

  // The first swarm in the first frame after 120 s.
  b.clear(obj::o_enemy);
  s._alarm[0] = 1e9;
  s._time = 3599;
  s._alarm[1] = 0;
  b.frames(1);
  EXPECT_EQ(b.g.rt.count(obj::o_enemy_ghost), 0);
  b.frames(1);
  const int ghosts = b.g.rt.count(obj::o_enemy_ghost);
  EXPECT_GE(ghosts, 17);
  EXPECT_LE(ghosts, 33);  // 15 to 30, 10 % more in minute 2
  EXPECT_EQ(b.g.rt.count(obj::o_enemy), ghosts);  // one hitbox each
}

TEST(SpawnerSchedule, TheObserverComesAfter900SecondsWithTheRunsFactors) {
  QuietBattle b;
  b.all_unlocked();
  auto& s = *b.g.rt.first<o_spawner>();
  s._time = 27000 - 1;
  s._koef_hp = 8;
  s._koef_dmg = 2;
  b.frames(1);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_observer), 0);
  b.frames(1);
  ASSERT_EQ(b.g.rt.count(obj::o_mega_observer), 1);
  auto& boss = *b.g.rt.first<o_mega_observer>();
  EXPECT_EQ(boss._hp_max, 20000 * 8);
  EXPECT_EQ(boss._dmg, 25 * 2);
  EXPECT_EQ(s._mega_array[0].spawned, 1);
  b.frames(1);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_observer), 1);  // once per run
}

TEST(SpawnerSchedule, TheMapsRecordGrowsWithTheRun) {
  QuietBattle b;
  b.g.map_array[0].best_time = 10;
  b.frames(30);
  EXPECT_EQ(b.g.map_array[0].best_time, b.g.rt.first<o_spawner>()->_time);
  EXPECT_GT(b.g.map_array[0].best_time, 10);
}

// The presents follow the calendar: the year's turn at midnight brings two in one step, an
// ordinary afternoon none.
TEST(SpawnerPresents, TheYearsTurnAtMidnightBringsBothDatedPresents) {
  struct Case {
    plat::DateTime date;
    int presents;
  };
  for (const Case& c : {Case{{2026, 12, 31, 0, 0, 0}, 2}, Case{{2026, 6, 10, 15, 30, 0}, 0}}) {
    QuietBattle b;
    b.clear(obj::o_chest_event);
    b.g.rt.clock.set(c.date, b.g.rt.frame());
    b.g.rt.first<o_spawner>()->_chest_event = 0;
    b.frames(1);
    EXPECT_EQ(b.g.rt.count(obj::o_chest_event), c.presents) << c.date.month << "-" << c.date.day;
    double types = 0;
    b.g.rt.each<o_chest_event>([&](o_chest_event& e) {
      types += e._type;
      EXPECT_GE(plat::point_distance(e.x, e.y, b.hero().x, b.hero().y), 1000);
      EXPECT_EQ(e._tracking, 1);
    });
    if (c.presents == 2) { EXPECT_EQ(types, 1 + 2); }
    b.frames(1);
    EXPECT_EQ(b.g.rt.count(obj::o_chest_event), c.presents);  // once per run
  }
}

}  // namespace
