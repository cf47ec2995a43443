// Every weapon row in a real battle of its own: the character owns it at count 4 for a minute
// of game time among a crowd that chases it, and it has to hurt the crowd and, once the room
// ends, leave nothing of its own behind (instances, sound emitters, particle systems). Every row
// of the table deals damage (a harmless crack or tuft is a companion carried by a row that hurts).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bench/battle_room.h"
#include "bench/weapon_stage.h"
#include "core/all_objects.h"
#include "core/weapon_rows.h"
#include "tests/support.h"

namespace {

constexpr int kCount = 4;
constexpr int kCrowd = 40;
constexpr int kMinute = 60 * 30;


// What a room leaves in the game after it ended.
struct Leftovers {
  std::vector<std::size_t> instances;  // by type, inactive ones included
  int emitters = 0;
  int particle_systems = 0;

  static Leftovers of(Game& g) {
    Leftovers l;
    for (plat::TypeId t = 0; t < g.rt.type_count(); ++t) l.instances.push_back(g.rt.all_of(t).size());
    l.emitters = g.rt.audio->emitter_count();
    l.particle_systems = g.rt.particles->system_count();
    return l;
  }
};

struct Arena {
  test::ScratchDir dir;
  Game g{GameConfig{.seed = 11, .save_dir = dir.str(), .headless = true}};

  Arena() { bench::enter_battle(g); }
  void battle() {
    g.rt.room_goto(room::r_game);
    g.rt.run_frame();
    bench::hold_spawner(g);
  }
  void frame() {
    bench::keep_world_running(g);
    bench::keep_crowd(g, kCrowd);
    g.rt.run_frame();
  }
  // Ends the battle: back to the menu, two frames there.
  Leftovers end_room() {
    g.rt.room_goto(room::r_menu);
    g.rt.run_frame();
    g.rt.run_frame();
    return Leftovers::of(g);
  }
  bool crowd_hurt() {
    if (g._mobs_killed_current > 0) return true;
    bool hurt = false;
    g.rt.each<o_enemy>([&](o_enemy& e) { hurt = hurt || e._hp < e._hp_max; });
    return hurt;
  }
};

class WholeArsenal : public ::testing::TestWithParam<int> {};

TEST_P(WholeArsenal, HurtsTheCrowdForAMinuteAndLeavesNothingBehind) {
  const int row = GetParam();
  Arena a;
  // The same battle without the weapon gives what any room leaves.
  a.battle();
  for (int f = 0; f < 90; ++f) a.frame();
  const Leftovers before = a.end_room();

  a.battle();
  bench::own_weapon(a.g, row, kCount, 1);
  bool hurt = false;
  for (int f = 0; f < kMinute; ++f) {
    a.frame();
    hurt = hurt || a.crowd_hurt();
  }
  EXPECT_TRUE(hurt) << "no enemy was hurt in a minute";
  const Leftovers after = a.end_room();
  EXPECT_EQ(after.emitters, before.emitters);
  EXPECT_EQ(after.particle_systems, before.particle_systems);
  for (plat::TypeId t = 0; t < a.g.rt.type_count(); ++t)
    EXPECT_EQ(after.instances[t], before.instances[t]) << "of type " << a.g.rt.type_info(t).name;
}

std::string row_name(const ::testing::TestParamInfo<int>& info) {
  std::string name = "row_" + std::to_string(info.param) + "_";
  for (const char* c = kWeaponTexts[info.param].title.en; *c; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, WholeArsenal, ::testing::Range(0, kWeaponCount), row_name);

}  // namespace
