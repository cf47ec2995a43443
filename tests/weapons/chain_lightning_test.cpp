// The chain-lightning search on still targets: links per step and in all by size, reach, one
// hit per target, and targets that die while the chain still holds them.
#include <gtest/gtest.h>

#include <set>

#include "tests/weapons/battle.h"
#include "weapons/chain_lightning.h"

namespace {

constexpr ChainRule kRule{.first_jitter = {50, 30}, .links_per_size = 10};
constexpr double kDmg = 1500;
constexpr double kHp = 1e6;

struct ChainSearch : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  ChainLightning chain;

  // A crowd 12 px apart around the character, far more than any chain links.
  void crowd() {
    for (int i = -5; i <= 5; ++i)
      for (int j = -4; j <= 4; ++j) battle.target(battle.hero().x + 12 * i, battle.hero().y + 12 * j, kHp);
  }
  void begin() { chain_begin(g, chain, kRule, battle.hero().x, battle.hero().y); }
};

TEST_F(ChainSearch, InACrowdLinksAFewPerStepUpToTheCapOfTheSize) {
  struct Case {
    double size;
    int passes, steps_to_cap, links;  // links: the cap, or past it by what the last step's passes add
  };
  const Case cases[] = {{1, 2, 5, 10}, {1.5, 2, 8, 16}, {2, 3, 7, 21}, {0.5, 1, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    battle.clear(obj::o_enemy);
    crowd();
    begin();
    ASSERT_EQ(chain._aim.size(), 1u);
    chain_search(g, chain, kRule, c.size, kDmg);
    EXPECT_EQ(chain._aim_find_num, c.passes);
    int steps = 1;
    while (chain._aim_find_num < c.links && steps < 50) {
      chain_search(g, chain, kRule, c.size, kDmg);
      ++steps;
    }
    EXPECT_EQ(steps, c.steps_to_cap);
    for (const ChainEntry& e : chain._aim) EXPECT_EQ(e.pending, 0);  // the last ones in that step
    chain_search(g, chain, kRule, c.size, kDmg);                     // complete: no more passes
    EXPECT_EQ(chain._aim_find_num, c.links);
    ASSERT_EQ(chain._aim.size(), static_cast<std::size_t>(c.links) + 1);

    // every target once, each hit exactly once for the full damage
    std::set<plat::InstanceId> targets;
    for (const ChainEntry& e : chain._aim) {
      EXPECT_TRUE(targets.insert(e.target).second);
      EXPECT_DOUBLE_EQ(g.rt.find<o_enemy>(e.target)->_hp, kHp - kDmg);
    }
  }
}

TEST_F(ChainSearch, LinksOnlyEnemiesWithinReachOfTheLastLink) {
  struct Case {
    double gap;
    bool linked;
  };
  const Case cases[] = {{100, true}, {127.5, true}, {128, false}, {160, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    battle.clear(obj::o_enemy);
    const double x0 = battle.hero().x, y0 = battle.hero().y;
    for (int k = 0; k < 4; ++k) battle.target(x0 + 100 * k, y0, kHp);
    battle.target(x0 + 300 + c.gap, y0, kHp);
    begin();
    for (int step = 0; step < 10; ++step) chain_search(g, chain, kRule, 1, kDmg);
    EXPECT_EQ(chain._aim.size(), c.linked ? 5u : 4u);
    EXPECT_EQ(chain._aim_find_num, c.linked ? 4 : 3);
  }
}

TEST_F(ChainSearch, ATargetThatDiesStaysInTheChainWhereItWasLastSeen) {
  const double x0 = battle.hero().x, y0 = battle.hero().y;
  constexpr double kSmall = 0.5;  // one pass a step: a link found waits a step for its hit
  const ChainLook look{48, plat::c_white, 0.2, {plat::c_white, 0}};
  o_enemy& first = battle.target(x0, y0, kHp);
  o_enemy& second = battle.target(x0 + 120, y0, kHp);
  battle.target(x0 + 240, y0, kHp);
  begin();
  chain_search(g, chain, kRule, kSmall, kDmg);  // the first hit, the second found
  ASSERT_EQ(chain._aim.size(), 2u);
  const plat::InstanceId second_id = second.id;
  second.x += 5;  // it moves, is drawn there, then dies before its pending hit
  chain_draw(g, chain, look, kSmall, 1, x0, y0);
  g.rt.remove(second);
  battle.target(x0 + 360, y0, kHp);
  for (int step = 0; step < 10; ++step) chain_search(g, chain, kRule, kSmall, kDmg);
  chain_draw(g, chain, look, kSmall, 1, x0, y0);

  ASSERT_EQ(chain._aim.size(), 4u);  // never linked again; the walk goes on from where it was
  EXPECT_EQ(chain._aim[1].target, second_id);
  EXPECT_DOUBLE_EQ(chain._aim[1].x, x0 + 125);
  EXPECT_EQ(chain._aim[1].pending, 1);  // gone before its hit: skipped
  EXPECT_DOUBLE_EQ(first._hp, kHp - kDmg);
}

TEST_F(ChainSearch, WithNoEnemyAtTheStartTheFirstOneInReachIsALink) {
  begin();
  EXPECT_TRUE(chain._aim.empty());
  chain_search(g, chain, kRule, 1, kDmg);
  EXPECT_TRUE(chain._aim.empty());
  battle.target(battle.hero().x + 200, battle.hero().y, kHp);  // out of reach of the caster
  chain_search(g, chain, kRule, 1, kDmg);
  EXPECT_TRUE(chain._aim.empty());
  battle.target(battle.hero().x + 60, battle.hero().y, kHp);
  chain_search(g, chain, kRule, 1, kDmg);
  ASSERT_EQ(chain._aim.size(), 1u);  // the near one; the far one lies 140 px beyond it
  EXPECT_EQ(chain._aim_find_num, 1);
}

}  // namespace
