// The Uroboros: one per weapon count, the odd ones clockwise and mirrored, a body of the whole part
// of 12 x size entries with links of 3 s^2 (1 - i / L) / R, a radius drifting 0.1 px per end step
// toward its target, and every part hitting from its end step.
#include "weapons/persistent/uroboros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "tests/weapons/body_links.h"
#include "weapons/weapon_rules.h"

namespace {

struct Uroboroses : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  void own(int count, double ratio = 1) {
    weapon_entry& w = battle.row(57);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period_base = 100;
    w.period = w.period_min = 100 / ratio;
  }
  std::vector<o_dmg_area_57*> heads() { return battle.live<o_dmg_area_57>(); }
};

TEST_F(Uroboroses, TheBodyHoldsTwelveEntriesPerSizeWithLinksOfTheSizeSquaredOverTheRatio) {
  struct Case {
    double size, ratio;
    int entries;
    double reach;
  };
  battle.target(200, 100);
  for (const Case c : {Case{1, 1, 12, 16.5}, Case{1, 2, 12, 16.5 / 2}, Case{1.5, 1, 18, 57.375}}) {
    g.buff[buff_scale] = c.size;
    own(1, c.ratio);
    battle.row(57).run_state = kWeaponAvailable;
    auto& head = battle.fire<o_dmg_area_57>(57);
    battle.frames(c.entries + 2);
    const SegmentBody& b = head.body();
    ASSERT_EQ(b.size(), c.entries);
    const std::vector<double> links = test::links_over_a_frame(battle, b);
    double reach = 0;
    for (int i = 1; i < b.size(); ++i) {
      reach += links[static_cast<std::size_t>(i)];
      const plat::Instance* seg = g.rt.find(b[i].part);
      EXPECT_EQ(seg->image_index, i == b.size() - 1 ? 2 : 1);
      EXPECT_NEAR(seg->image_xscale, head.image_xscale * (1 - 0.5 * i / c.entries), 1e-9);
    }
    EXPECT_NEAR(reach, c.reach, 1e-6) << "size " << c.size << ", ratio " << c.ratio;
    for (int i = 1; i < b.size(); ++i) g.rt.remove(*g.rt.find(b[i].part));
    g.rt.remove(head);
  }
}

TEST_F(Uroboroses, TheOddOnesCircleClockwiseMirroredAndTheRadiusDriftsATenthPerStep) {
  battle.target(200, 100);
  own(2);
  battle.frames(40);
  battle.row(57).run_state = kWeaponAvailable;
  ASSERT_EQ(heads().size(), 2u);
  o_dmg_area_57* first = heads()[0]->id < heads()[1]->id ? heads()[0] : heads()[1];  // the firing loop's
  o_dmg_area_57* second = first == heads()[0] ? heads()[1] : heads()[0];            // its chain's
  EXPECT_LT(first->image_xscale, 0);
  EXPECT_GT(second->image_xscale, 0);
  const double a1 = first->_image_angle, a2 = second->_image_angle;
  battle.frames(1);
  EXPECT_LT(first->_image_angle, a1) << "clockwise";
  EXPECT_GT(second->_image_angle, a2);

  // From the player outward to a target of 16 px in 160 end steps, also while the world stands.
  first->_radius = 0;
  first->_radius_new = 16;
  battle.freeze(true);
  const double angle = first->_image_angle;
  battle.frames(160);
  EXPECT_NEAR(first->_radius, 16, 0.1 + 1e-9);
  EXPECT_EQ(first->_image_angle, angle) << "the orbit stands";
  const plat::Instance& hero = battle.hero();
  EXPECT_NEAR(plat::point_distance(hero.x, hero.y, first->x, first->y), first->_radius, 1e-9);
}

TEST_F(Uroboroses, EveryPartHitsAndTheHeadAgainAtEachFullTurn) {
  own(1);
  battle.frames(30);
  battle.row(57).run_state = kWeaponAvailable;
  auto& head = *heads().at(0);
  battle.freeze(true);
  const SegmentBody& b = head.body();
  o_enemy& e = battle.target(b[b.size() / 2].x, b[b.size() / 2].y);
  battle.frames(1);
  const double once = 1e9 - e._hp;
  EXPECT_GT(once, head._dmg * 1.5) << "the head and several segments";
  EXPECT_NEAR(std::fmod(once, head._dmg), 0, 1e-6);
  battle.frames(5);
  EXPECT_EQ(1e9 - e._hp, once) << "held by the hit lists";
}

}  // namespace
