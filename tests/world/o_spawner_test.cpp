#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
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

// A real battle on map 0, walls and all, from minute m on, around a character that cannot die;
// no boss comes, no window freezes the world.
struct LiveBattle {
  test::ScratchDir dir;
  test::Launch launch{dir.str()};
  Game& g = launch.g();
  o_spawner* s = nullptr;

  explicit LiveBattle(int minute) {
    launch.enter(room::r_game);
    for (weapon_unlock& w : g.weapon_array_active) w.unlock_state = 2;
    for (map_entry& m : g.map_array) m.unlock_state = 2;
    s = g.rt.first<o_spawner>();
    s->_time = minute * o_spawner::kFramesPerMinute;
    for (boss_schedule_entry& row : s->_mega_array) row.spawned = 1;
  }
  void frame() {
    g._exp = 0;
    auto& hero = *g.rt.first<o_player>();
    hero._hp = hero._hp_max = 1e12;
    launch.frames(1);
  }
};

// Groups come at one point 32 to 48 px beyond the view and push their members apart at their
// set-up; the ones pushed past the widened view walk in instead of being taken for strays, so the
// last of each group, the one that may be big or a Giant, is never lost on the way.
TEST(SpawnerWaves, EveryMemberOfAGroupStaysThroughItsFirstFiveFrames) {
  LiveBattle b(40);
  Game& g = b.g;
  b.s->_boss_count = 4;  // the fourth Giant is due with the first group
  std::set<plat::InstanceId> seen;
  std::vector<std::pair<plat::InstanceId, std::uint64_t>> young;  // id and frame of birth
  int groups = 0, bigs = 0, giants = 0, lost = 0;
  for (int f = 0; f < 3000 && (groups < 100 || bigs == 0); ++f) {
    b.frame();
    // The newborns of this frame, by group: a group's members share its point until their set-up.
    std::map<std::pair<double, double>, o_enemy*> last;
    g.rt.each<o_enemy>([&](o_enemy& e) {
      if (truth(e._is_dmg_area) || !seen.insert(e.id).second) return;
      young.emplace_back(e.id, g.rt.frame());
      o_enemy*& l = last[{e.x, e.y}];
      if (!l || l->id < e.id) l = &e;
    });
    for (auto& [point, e] : last) {
      ++groups;
      const enemy_entry* kind = nullptr;
      for (int row : b.s->enemy_arr)
        if (g.enemy_array[static_cast<std::size_t>(row)].sprite == e->_mask_sprt_0) kind = &g.enemy_array[row];
      ASSERT_NE(kind, nullptr);
      const double hp = kind->hp * b.s->_koef_hp;
      if (truth(e->_big)) {
        ++bigs;
        EXPECT_EQ(e->_scale, 1.5);
        EXPECT_EQ(e->_exp_amount, 50);
        EXPECT_NEAR(e->_hp_max, 50 * hp, 1e-6 * hp);
      }
      if (truth(e->_boss)) {
        ++giants;
        EXPECT_EQ(e->_scale, 2);
        EXPECT_EQ(e->_exp_amount, 100);
        EXPECT_NEAR(e->_hp_max, 100 * hp, 1e-6 * hp);  // not big as well with this seed
      }
    }
    // Five frames on, each is still there, whatever it became; then it makes way, so that the
    // spawner keeps making groups under its cap.
    std::erase_if(young, [&](const auto& y) {
      if (g.rt.frame() - y.second < 5) return false;
      auto* e = g.rt.find<o_enemy>(y.first);
      if (!e) {
        ++lost;
        return true;
      }
      if (truth(e->_big)) { EXPECT_EQ(e->_scale, 1.5); }
      g.rt.remove(*e);
      return true;
    });
  }
  EXPECT_GE(groups, 100);
  EXPECT_GT(bigs, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(giants, 1);  // it stayed, so none is made again
  EXPECT_EQ(b.s->_boss_count, 5);
}

// All ghosts of a swarm leave one point 8 to 16 px beyond the view and fly in parallel across it;
// pushed out of the crowd there, none is lost before it has flown in.
TEST(SpawnerWaves, ASwarmAtMinute40KeepsAllItsGhostsThroughItsFirstFiveFrames) {
  LiveBattle b(40);
  Game& g = b.g;
  for (int f = 0; f < 300; ++f) b.frame();  // a full crowd, the stragglers at the edges too
  std::set<plat::InstanceId> seen;
  g.rt.each<o_enemy_ghost>([&](o_enemy_ghost& ghost) { seen.insert(ghost.id); });
  for (int swarm = 0; swarm < 5; ++swarm) {
    b.s->_alarm[1] = 0;
    b.frame();
    std::vector<plat::InstanceId> born;
    double direction = -1;
    g.rt.each<o_enemy_ghost>([&](o_enemy_ghost& ghost) {
      if (!seen.insert(ghost.id).second) return;
      born.push_back(ghost.id);
      if (direction < 0) direction = ghost.direction;
      EXPECT_EQ(ghost.direction, direction);
    });
    EXPECT_GE(born.size(), 45u) << "swarm " << swarm;
    EXPECT_LE(born.size(), 90u) << "swarm " << swarm;
    for (int f = 0; f < 5; ++f) b.frame();
    int kept = 0;
    for (plat::InstanceId id : born) {
      auto* ghost = g.rt.find<o_enemy_ghost>(id);
      kept += ghost && g.rt.find<o_enemy>(ghost->_dmg_area_0) ? 1 : 0;
    }
    EXPECT_EQ(kept, static_cast<int>(born.size())) << "swarm " << swarm;
  }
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
