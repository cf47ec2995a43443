// What o_globals does every frame: the gold-drop limiter and the seen marks of a battle.
#include <gtest/gtest.h>

#include "core/all_objects.h"
#include "tests/core/launch.h"

namespace {

struct InBattle : ::testing::Test {
  test::ScratchDir dir;
  test::Launch launch{dir.str()};
  Game& g = launch.g();
  void SetUp() override {
    launch.enter(room::r_game);
    g._exp = 0;                            // the first weapon's level-up would freeze the world
    g.rt.deactivate_type(obj::o_spawner);  // and so would the character's death
  }
};

TEST_F(InBattle, ANewCoinBlocksDropsFor15SecondsThatPickingUpDoesNotShorten) {
  EXPECT_EQ(g._gold_drop, 1);
  // Coins out of the character's reach, so that none is collected.
  o_gold& coin = g.rt.create<o_gold>(300, 0);
  g.rt.create<o_gold>(309, 0);  // two kills in one frame: both coins count in one step
  launch.frames(1);
  EXPECT_EQ(g._gold_drop, 0);
  EXPECT_EQ(g._gold_drop_num, 2);
  launch.frames(100);
  coin.instance_destroy();  // picked up
  launch.frames(349);
  EXPECT_EQ(g._gold_drop, 0);
  EXPECT_EQ(g._gold_drop_num, 1);
  launch.frames(1);  // 450 frames after the coins were counted
  EXPECT_EQ(g._gold_drop, 1);

  // Another coin within the pause starts the 15 s again.
  g.rt.create<o_gold>(300, 0);
  launch.frames(200);
  g.rt.create<o_gold>(300, 0);
  launch.frames(1);
  launch.frames(449);
  EXPECT_EQ(g._gold_drop, 0);
  launch.frames(1);
  EXPECT_EQ(g._gold_drop, 1);
}

TEST_F(InBattle, OwnedWeaponsAndTheChosenMapLoseTheirNewMark) {
  g.weapon_array_active[17].unlock_state = 1;  // unlocked during this run, not taken
  g.weapon_array[17].run_state = kWeaponAvailable;
  g.weapon_array[2].run_state = kWeaponOwned;  // the level-up card taken
  launch.frames(1);
  EXPECT_EQ(g.weapon_array_active[2].unlock_state, 2);
  EXPECT_EQ(g.weapon_array_active[3].unlock_state, 1);
  EXPECT_EQ(g.weapon_array_active[17].unlock_state, 1);
  EXPECT_EQ(g.map_array[0].unlock_state, 2);
}

TEST(OutOfBattle, NothingIsMarkedSeenInTheMenus) {
  test::ScratchDir dir;
  test::Launch launch(dir.str());
  launch.enter(room::r_menu);
  launch.g().weapon_array[2].run_state = kWeaponOwned;
  launch.frames(3);
  EXPECT_EQ(launch.g().weapon_array_active[2].unlock_state, 1);
  EXPECT_EQ(launch.g().map_array[0].unlock_state, 1);
}

}  // namespace
