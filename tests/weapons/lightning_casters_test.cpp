// The lightning casters in a quiet battle: when they cast, how far their chains reach by size,
// what a pause holds, the white chain's lights, and a refused caster casting nothing.
#include "weapons/persistent/lightning_casters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tests/weapons/battle.h"
#include "world/light_holes.h"

namespace {

// Far above the damage dealt here (2200 at most in the chain test), so no target dies and a
// changed _hp marks a hit.
constexpr double kHp = 1e7;

struct Casters : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // Hands the row to the character's own firing loop instead of firing by hand; period equals
  // period_base, so the ratio starts at 1.
  void own(int row, int count, double period) {
    weapon_entry& w = battle.row(row);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period = w.period_base = period;
    w.period_min = period / 2;
  }
  // A crowd 12 px apart about a point, far more than any chain links.
  void crowd(double x0, double y0) {
    // 13 columns by 11 rows make 143 targets, against the 15 links of the longest chain tested.
    for (int i = -6; i <= 6; ++i)
      for (int j = -5; j <= 5; ++j) battle.target(x0 + 12 * i, y0 + 12 * j, kHp);
  }
  template <class T>
  std::vector<T*> chains() {
    return battle.live<T>();
  }
};

// The frames from a caster's creation to each of its casts.
template <class Caster, class Chain>
std::vector<int> cast_frames(Casters& t, int row, int frames) {
  auto& caster = t.battle.fire<Caster>(row);
  std::vector<int> at;
  // A chain lives for several frames, so its id is kept and only the frame it first appears in is
  // recorded.
  std::set<plat::InstanceId> seen;
  for (int f = 1; f <= frames; ++f) {
    t.battle.frames(1);
    for (Chain* c : t.chains<Chain>())
      if (c->_parent == caster.id && seen.insert(c->id).second) at.push_back(f);
  }
  // Each trial needs a fresh caster. Chains left behind by this one may outlive it, and the
  // _parent check keeps them out of the next trial's count.
  t.g.rt.remove(caster);
  return at;
}

TEST_F(Casters, TheFirstCastComesWithinThePeriodAndTheNextOnesAboutEveryPeriodOverTheRatio) {
  battle.target(battle.hero().x + 200, battle.hero().y, kHp);
  struct Case {
    int row;
    double period;  // s
    double ratio;
  };
  // For {103, 2, 2} the first cast may take up to 61 frames, while later gaps must lie between 26
  // and 34: 30 frames give or take a tenth, plus one frame of rounding.
  const Case cases[] = {{102, 4, 1}, {103, 2, 1}, {103, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    SCOPED_TRACE(c.ratio);
    weapon_entry& w = battle.row(c.row);
    w.count = 20;
    w.period_base = 3;
    // The 3 s only sets the ratio of period_base to period; the expected intervals come from the
    // case's own period.
    w.period = 3 / c.ratio;
    int earliest = 1 << 20, latest = 0;
    for (int trial = 0; trial < 12; ++trial) {
      // The run must be long enough for two casts at their latest: 121 + 133 frames for row 102,
      // 61 + 67 for row 103.
      const std::vector<int> at = c.row == 102 ? cast_frames<o_dmg_area_102, o_dmg_area_102_1>(*this, 102, 300)
                                               : cast_frames<o_dmg_area_103, o_dmg_area_103_1>(*this, 103, 150);
      ASSERT_GE(at.size(), 2u);
      earliest = std::min(earliest, at[0]);
      latest = std::max(latest, at[0]);
      EXPECT_LE(at[0], c.period * 30 + 1) << "the first cast keeps the period whatever the ratio";
      for (std::size_t k = 1; k < at.size(); ++k) {
        EXPECT_GE(at[k] - at[k - 1], 0.9 * c.period * 30 / c.ratio - 1);
        EXPECT_LE(at[k] - at[k - 1], 1.1 * c.period * 30 / c.ratio + 1);
      }
    }
    EXPECT_GE(earliest, 0.1 * c.period * 30);
    EXPECT_LT(earliest, latest) << "drawn afresh for every caster";
  }
}

TEST_F(Casters, AChainLinksByItsCastersSizeAndHitsEachTargetOnceForItsCastersDamage) {
  struct Case {
    int row;
    double size;
    int targets, steps;
    double base;
  };
  // Doubling the size takes row 102 from 8 targets to 15 in the same 7 steps, while row 103 goes
  // from 5 to 9 by taking 8 steps instead of 4.
  const Case cases[] = {{102, 1, 8, 7, 1100}, {103, 1, 5, 4, 900}, {102, 2, 15, 7, 1100}, {103, 2, 9, 8, 900}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    SCOPED_TRACE(c.size);
    battle.clear(obj::o_enemy);
    const double x0 = battle.hero().x + 40, y0 = battle.hero().y;
    crowd(x0, y0);
    battle.row(c.row).scale = c.size;
    battle.row(c.row).damage = 2;
    // Scale and damage are set on the row before this, as the chain is made directly, with no
    // caster firing it.
    auto& chain = static_cast<CastLightning&>(
        g.rt.instance_create(x0, y0, 0, c.row == 102 ? obj::o_dmg_area_102_1 : obj::o_dmg_area_103_1));
    // One step short of the full count the chain must still be growing, which pins the exact step
    // of its last link.
    battle.frames(c.steps - 1);
    EXPECT_LT(chain._chain._aim.size(), static_cast<std::size_t>(c.targets));
    battle.frames(1);
    EXPECT_EQ(chain._chain._aim.size(), static_cast<std::size_t>(c.targets));

    int hit = 0;
    std::set<plat::InstanceId> targets;
    for (const ChainEntry& e : chain._chain._aim) EXPECT_TRUE(targets.insert(e.target).second);
    g.rt.each<o_enemy>([&](o_enemy& e) {
      if (e._hp == kHp) return;
      ++hit;
      EXPECT_DOUBLE_EQ(e._hp, kHp - 2 * c.base) << "one hit, at the caster's row's damage";
    });
    EXPECT_EQ(hit, c.targets) << "the last link hit in the step it is found";
    const plat::TypeId chain_type = chain.object_index;  // the chain is gone by the last check
    // Brings every case to 8 frames in all, whatever its steps; the ninth, 0.3 s at 30 frames a
    // second, ends the chain.
    battle.frames(8 - c.steps);
    EXPECT_EQ(g.rt.count(chain_type), 1) << "it lives 0.3 s";
    battle.frames(1);
    EXPECT_EQ(g.rt.count(chain_type), 0);
    battle.row(c.row).scale = 1;
  }
}

TEST_F(Casters, InAPauseTheCastersCastNothingButAChainCastBeforeRunsOn) {
  crowd(battle.hero().x + 60, battle.hero().y);
  auto& electric = battle.fire<o_dmg_area_102>(102);
  auto& luck = battle.fire<o_dmg_area_103>(103);
  battle.frames(1);
  auto& chain = static_cast<CastLightning&>(
      g.rt.instance_create(electric.x, electric.y, 0, obj::o_dmg_area_102_1));
  chain._parent = electric.id;
  battle.freeze(true);
  electric._alarm[kCompanionTimer] = luck._alarm[kCompanionTimer] = 2;  // due, but the world stands
  // Far longer than both the 2 frames left on the timers and the chain's 9-frame life, so either
  // running on would change the counts.
  battle.frames(60);
  EXPECT_EQ(g.rt.count(obj::o_dmg_area_102_1), 1) << "no cast, and the chain's life stands";
  EXPECT_EQ(g.rt.count(obj::o_dmg_area_103_1), 0);
  EXPECT_EQ(chain._chain._aim_find_num, 7) << "its links all found during the pause";
  battle.freeze(false);
  battle.frames(4);
  EXPECT_EQ(g.rt.count(obj::o_dmg_area_103_1), 1) << "the due cast comes once the world runs";
}

TEST_F(Casters, TheWhiteChainLightsEveryLinkEvenAfterItsTargetIsGoneAndTheBlackNone) {
  const double x0 = battle.hero().x + 100, y0 = battle.hero().y - 60;
  for (int k = 0; k < 3; ++k) battle.target(x0 + 60 * k, y0, kHp);
  auto& white = static_cast<CastLightning&>(g.rt.instance_create(x0, y0, 0, obj::o_dmg_area_102_1));
  // Made at the same spot as the white chain, so any light of its own would show up as a duplicate
  // in the list compared below.
  auto& black = static_cast<CastLightning&>(g.rt.instance_create(x0, y0, 0, obj::o_dmg_area_103_1));
  battle.frames(4);
  ASSERT_EQ(white._chain._aim.size(), 3u);
  ASSERT_EQ(black._chain._aim.size(), 3u);
  // Removes the middle target, whose light must stay where the target stood.
  g.rt.remove(*g.rt.find(white._chain._aim[1].target));
  battle.frames(1);

  LightHoles holes;
  light_holes(g, holes);
  std::vector<std::pair<double, double>> at;
  for (const LightHole& h : holes)
    if (h.diameter == 96 && h.strength == 0.5) at.emplace_back(h.x, h.y);
  std::vector<std::pair<double, double>> expected;
  for (int k = 0; k < 3; ++k) expected.emplace_back(x0 + 60 * k, y0);
  // Sorted so that the order of the holes doesn't matter; the expected points already ascend in x.
  std::ranges::sort(at);
  EXPECT_EQ(at, expected) << "one light a link of the white chain, none of the black";
}

TEST_F(Casters, ARefusedCasterCastsNothing) {
  battle.target(battle.hero().x + 80, battle.hero().y, kHp);
  // The period also equals its base here, so the surviving caster's first cast is due within 61
  // frames, well inside the 240 run.
  own(103, 1, 0.1);  // the firing loop makes a caster every 3 frames: all refused but the first
  std::set<plat::InstanceId> parents;
  for (int f = 0; f < 240; ++f) {
    battle.frames(1);
    for (o_dmg_area_103_1* c : chains<o_dmg_area_103_1>()) parents.insert(c->_parent);
  }
  const auto casters = battle.live<o_dmg_area_103>();
  ASSERT_EQ(casters.size(), 1u);
  // Equality checks both sides: the surviving caster did cast, and no chain names a refused one as
  // its parent.
  EXPECT_EQ(parents, std::set<plat::InstanceId>{casters[0]->id});
}

}  // namespace
