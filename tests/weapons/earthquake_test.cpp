// The Earthquake ring: a crack lays 10 x s stones end to end along a bending heading, forking only
// from a first crack into branches of half its length; each stone strikes once, on its first step;
// copies start near the player 1.01 s later; nothing is laid while the world stands.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/weapon_table.h"
#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"

namespace {

struct Earthquake : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // Every stone the crack lays within n frames, as it was laid (stones fade out after 3 s).
  struct Laid {
    double x, y, direction, scale;
    plat::SpriteId sprite;
  };
  std::vector<Laid> stones_of(plat::InstanceId crack, int frames) {
    std::vector<Laid> out;
    std::map<plat::InstanceId, bool> seen;
    for (int f = 0; f < frames; ++f) {
      battle.frames(1);
      for (Stone* s : battle.live<o_dmg_area_110_1>())
        if (s->_parent == crack && !seen[s->id]) {
          seen[s->id] = true;
          out.push_back({s->x, s->y, s->direction, s->image_xscale, s->sprite_index});
        }
    }
    return out;
  }
};

TEST_F(Earthquake, ACrackLaysItsStonesEndToEndAndOnlyAFirstCrackForks) {
  // Sizes as the scale cards build them, 0.05 at a time with its floating remainder.
  struct Case {
    int scale_cards;
    bool branch;
    std::size_t stones;
  };
  for (const Case c : {Case{0, false, 10}, Case{10, false, 15}, Case{0, true, 5}, Case{5, false, 13},
                       Case{4, false, 12}, Case{6, false, 13}, Case{8, false, 14}, Case{4, true, 6},
                       Case{8, true, 7}}) {
    weapon_entry& w = battle.row(110);
    w.scale = 1;
    for (int k = 0; k < c.scale_cards; ++k) upgrade_scale(w);
    const double size = w.scale;
    for (Crack* k : battle.live<o_dmg_area_110>()) k->instance_destroy();
    battle.frames(1);
    Crack& crack = battle.fire<o_dmg_area_110>(110);
    if (c.branch) {
      crack._first = false;
      crack._body_count_max /= 2;
    }
    const plat::InstanceId id = crack.id;
    crack._alarm[kLifeTimer] = 1e6;  // time to lay them all, whatever its delays
    const auto stones = stones_of(id, 400);
    ASSERT_EQ(stones.size(), c.stones) << c.scale_cards << " scale cards" << (c.branch ? ", a branch" : "");
    for (std::size_t k = 1; k < stones.size(); ++k) {
      const Laid& a = stones[k - 1];
      const double length = g.rt.sprites.get(a.sprite).width() * a.scale;
      EXPECT_NEAR(stones[k].x, a.x + plat::lengthdir_x(length, a.direction), 1e-9) << k;
      EXPECT_NEAR(stones[k].y, a.y + plat::lengthdir_y(length, a.direction), 1e-9) << k;
      EXPECT_GE(a.scale, 0.75 * size);
      EXPECT_LT(a.scale, size);
    }
    for (Crack* k : battle.live<o_dmg_area_110>())
      if (k->id != id) {
        EXPECT_FALSE(c.branch) << "a branch never forks";
        EXPECT_FALSE(k->_first);
        EXPECT_DOUBLE_EQ(k->_body_count_max, crack._body_count_max / 2);
      }
  }
}

TEST_F(Earthquake, AStoneStrikesOnlyOnItsFirstStepOncePerStone) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& under = battle.target(px + 40, py);
  o_enemy& later = battle.target(px + 200, py);
  const double hp = under._hp;
  auto lay = [&](double x, double y) -> Stone& {
    Stone& s = g.rt.create<o_dmg_area_110_1>(x, y, 0);
    s.sprite_index = spr::s_dmg_area_110_1;
    return s;
  };
  Stone& one = lay(under.x - 4, under.y);
  lay(under.x - 2, under.y);  // overlapping the first
  Stone& empty = lay(px - 100, py);
  const double dmg = one._dmg;
  EXPECT_DOUBLE_EQ(dmg, 1000 * battle.row(110).damage * g.buff[buff_damage]);
  battle.frames(1);
  EXPECT_DOUBLE_EQ(under._hp, hp - 2 * dmg);  // once by each
  EXPECT_EQ(empty._dmg, 0);                   // spent though it met nothing
  later.x = empty.x;
  later.y = empty.y;
  g.rt.collision->moved(later);
  battle.frames(30);
  EXPECT_DOUBLE_EQ(under._hp, hp - 2 * dmg);
  EXPECT_DOUBLE_EQ(later._hp, hp);
  EXPECT_NEAR(one.image_alpha, 0.7 * (90 - 31) / 90, 1e-9);
}

TEST_F(Earthquake, TheCopyStartsNearThePlayerOneSecondLaterAndTheStandingWorldLaysNothing) {
  battle.row(110).count = 2;
  Crack& first = battle.fire<o_dmg_area_110>(110);
  const plat::InstanceId id = first.id;
  battle.hero().x += 50;
  battle.frames(30);
  std::size_t cracks = battle.live<o_dmg_area_110>().size();
  battle.frames(1);  // 1.01 s: 30.3 frames
  Crack* copy = nullptr;
  for (Crack* k : battle.live<o_dmg_area_110>())
    if (k->id != id && k->_first) copy = k;
  ASSERT_NE(copy, nullptr);
  EXPECT_LE(std::abs(copy->x - battle.hero().x), 8);
  EXPECT_LE(std::abs(copy->y - battle.hero().y), 8);
  EXPECT_GT(battle.live<o_dmg_area_110>().size(), cracks - 1);

  battle.freeze(true);
  const std::size_t laid = battle.live<o_dmg_area_110_1>().size();
  const int count = copy->_body_count;
  battle.frames(60);
  EXPECT_EQ(copy->_body_count, count);
  EXPECT_EQ(battle.live<o_dmg_area_110_1>().size(), laid);
}

}  // namespace
