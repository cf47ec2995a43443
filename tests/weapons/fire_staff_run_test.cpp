// A whole battle with the Fire staff alone: five minutes of the real world, spawner and all.
// The character is made hardy enough to last them, so the run measures the weapon, not a
// player's skill.
#include <gtest/gtest.h>

#include "core/all_objects.h"
#include "tests/core/launch.h"

namespace {

TEST(FireStaffRun, FiveMinutesKillEnemiesAndEarnLevelUps) {
  test::ScratchDir dir;
  test::Launch launch{dir.str(), 7};
  Game& g = launch.g();
  launch.enter(room::r_game);
  g.rt.deactivate_type(obj::o_hud);  // the level-ups come due but no window freezes the world
  o_player& player = *g.rt.first<o_player>();
  player._hp_base = player._hp_max = player._hp = player._hp_prev = 1e9;
  // What taking the Fire staff on the first level-up card does.
  g.weapon_array[3].run_state = kWeaponOwned;
  g._exp -= 5;
  g._lvl = 1;

  int most_fireballs = 0;
  for (int f = 0; f < 5 * 60 * 30; ++f) {
    launch.frames(1);
    most_fireballs = std::max(most_fireballs, g.rt.count(obj::o_dmg_area_3));
  }
  EXPECT_EQ(g._gameover, 0);
  EXPECT_EQ(most_fireballs, 1);  // 3 s of flight, fired every 3.6 s
  EXPECT_GT(g._mobs_killed_current, 50);
  EXPECT_GE(g._exp, 5 + 24 * g._lvl) << "the next level-up is due";
}

}  // namespace
