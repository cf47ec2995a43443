// The Thunderstorm staff in a battle: its copies, its damage window, its lights in the dark and
// its search running on through a frozen world.
#include <gtest/gtest.h>

#include "tests/weapons/battle.h"
#include "weapons/fired/chain_staff.h"
#include "world/light_holes.h"

namespace {

struct ChainStaffBattle : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  void crowd() {
    for (int i = -5; i <= 5; ++i)
      for (int j = -4; j <= 4; ++j) battle.target(battle.hero().x + 12 * i, battle.hero().y + 12 * j);
  }
  // The lights of the chains: 96 px at half strength.
  int chain_lights() {
    LightHoles holes;
    light_holes(g, holes);
    return static_cast<int>(std::count_if(holes.begin(), holes.end(), [](const LightHole& h) {
      return h.diameter == 96 && h.strength == 0.5;
    }));
  }
};

TEST_F(ChainStaffBattle, ThreeChainsOfOneFiringComeAtZeroPointFourSevenSecondSteps) {
  crowd();
  g.buff[buff_count] = 2;
  std::vector<int> at;
  for (const test::Made& m : battle.chain_of_one_firing(38, 60)) at.push_back(m.frame);
  EXPECT_EQ(at, (std::vector<int>{0, 14, 28}));
}

TEST_F(ChainStaffBattle, ItHurtsAndShowsForThreeTenthsOfASecondAndStaysLitForItsLife) {
  crowd();
  auto& staff = static_cast<ChainStaff&>(battle.fire(38));
  const plat::InstanceId id = staff.id;
  const double dmg = staff._dmg;
  battle.frames(5);
  ASSERT_EQ(staff._chain._aim.size(), 11u);
  for (const ChainEntry& e : staff._chain._aim) {
    const o_enemy* t = g.rt.find<o_enemy>(e.target);
    EXPECT_DOUBLE_EQ(t->_hp_max - t->_hp, dmg);
  }
  EXPECT_EQ(chain_lights(), 11);
  battle.frames(5);
  EXPECT_EQ(staff._dmg, 0);  // the window closed after 9 frames
  g.rt.remove(*g.rt.find(staff._chain._aim[3].target));
  EXPECT_EQ(chain_lights(), 11);  // also where a target is gone
  battle.frames(19);
  EXPECT_EQ(chain_lights(), 11);
  battle.frames(1);
  EXPECT_FALSE(g.rt.exists(id));  // 1 s
  EXPECT_EQ(chain_lights(), 0);
}

TEST_F(ChainStaffBattle, AChainBegunBeforeAFreezeCompletesDuringItAtFullDamage) {
  crowd();
  auto& staff = static_cast<ChainStaff&>(battle.fire(38));
  const double dmg = staff._dmg;
  battle.frames(1);
  battle.freeze(true);
  battle.frames(10);
  ASSERT_EQ(staff._chain._aim.size(), 11u);
  for (const ChainEntry& e : staff._chain._aim) {
    const o_enemy* t = g.rt.find<o_enemy>(e.target);
    EXPECT_DOUBLE_EQ(t->_hp_max - t->_hp, dmg);
  }
  EXPECT_DOUBLE_EQ(staff._alarm[kLifeTimer], 30 - 1);
}

}  // namespace
