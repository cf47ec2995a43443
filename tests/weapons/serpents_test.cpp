// The segment bodies and the serpents: the bend across the 0/360 seam, the frames each segment
// shows, a body unrolling one segment per running step with its tapered links, every part
// hitting with its own mask, the pause, a refused head, and the light holes of every part.
#include "weapons/persistent/serpents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/collision.h"
#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"
#include "world/light_holes.h"

namespace {

TEST(SegmentBody, AnEntryBendsAThirdOfItsGapTheShortWayAndStaysWithinTheTurn) {
  struct Case {
    double angle, target, k, cap, expected;
  };
  const Case cases[] = {
      {350, 10, 3, 125, 350 + 20.0 / 3},  // across 360, counterclockwise
      {10, 350, 3, 125, 10 - 20.0 / 3},   // across 0, clockwise
      {90, 0, 2, 125, 45},
      {0, 170, 1, 125, 125},              // the cap
      {10, 190, 2, 125, 100},             // opposite: the smaller number rises
      {190, 10, 2, 125, 100},             // and the larger falls
      {5, 0, 1, 125, 360},                // 0 is brought to 360
      {355, 10, 1, 25, 10},               // 370 back to 10
  };
  for (const Case& c : cases)
    EXPECT_NEAR(bend_toward(c.angle, c.target, c.k, c.cap), c.expected, 1e-9) << c.angle << " to " << c.target;
}

TEST(SegmentBody, FramesMarkTheTenthAndTheThreeTenthsAndEndAtTheTail) {
  struct Case {
    int L;
    std::vector<int> frames;  // segments 1 to L - 1
  };
  const Case cases[] = {
      {6, {3, 3, 1, 1, 2}},
      {12, {1, 3, 1, 3, 1, 1, 1, 1, 1, 1, 2}},
      {8, {3, 1, 3, 1, 1, 1, 2}},
      {10, {3, 1, 3, 1, 1, 1, 1, 1, 2}},
      {7, {3, 1, 3, 1, 1, 2}},
      {4, {3, 3, 2}},  // ceil(1.2) = 2 wins over the plain frame
      {2, {3}},        // a single segment is marked before it is the tail
  };
  for (const Case& c : cases)
    for (int i = 1; i < c.L; ++i)
      EXPECT_EQ(segment_frame(BodyFrames::marked, i, c.L), c.frames[static_cast<std::size_t>(i - 1)])
          << "L " << c.L << ", segment " << i;
  EXPECT_EQ(segment_frame(BodyFrames::tail, 3, 4), 2);
  EXPECT_EQ(segment_frame(BodyFrames::tail, 2, 4), 1);
  EXPECT_EQ(segment_frame(BodyFrames::unset, 2, 4), -1);
}

struct Serpents : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  void own(int row, int count, double ratio = 1) {
    weapon_entry& w = battle.row(row);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period_base = 100;
    w.period = w.period_min = 100 / ratio;
  }
  // One head, fired by hand: the firing loop stays quiet.
  template <class T>
  T& one(int row, int count, double ratio = 1) {
    own(row, count, ratio);
    battle.row(row).run_state = kWeaponAvailable;
    return battle.fire<T>(row);
  }
  template <class Seg>
  int segments() {
    return static_cast<int>(battle.live<Seg>().size());
  }
};

TEST_F(Serpents, TheBodyUnrollsOneSegmentPerRunningStepWithTaperedLinks) {
  struct Case {
    int count;
    double ratio;
    int entries;
  };
  battle.target(200, 100);
  for (const Case c : {Case{1, 1, 6}, Case{1, 1.5, 6}, Case{2, 1, 12}}) {
    auto& head = one<o_dmg_area_90>(90, c.count, c.ratio);
    for (int f = 1; f < c.entries; ++f) {
      battle.frames(1);
      EXPECT_EQ(head.body().size(), f + 1) << "count " << c.count << ", frame " << f;
    }
    battle.frames(3);
    const SegmentBody& b = head.body();
    ASSERT_EQ(b.size(), c.entries);
    EXPECT_EQ(segments<o_dmg_area_90_1>(), c.entries - 1);
    // Each entry is placed from where its predecessor stood before this step (the tail goes
    // first), entry 1 from the head's new place.
    std::vector<BodyEntry> before;
    for (int i = 0; i < b.size(); ++i) before.push_back(b[i]);
    battle.frames(1);
    double reach = 0;
    for (int i = 1; i < b.size(); ++i) {
      const BodyEntry& p = i == 1 ? b[0] : before[static_cast<std::size_t>(i - 1)];
      const double link = plat::point_distance(b[i].x, b[i].y, p.x, p.y);
      EXPECT_NEAR(link, 6.8 * c.ratio * (1 - 0.5 * i / c.entries), 1e-6) << "count " << c.count << ", link " << i;
      reach += link;
      auto* seg = g.rt.find<o_dmg_area_90_1>(b[i].part);
      ASSERT_NE(seg, nullptr);
      EXPECT_EQ(seg->x, b[i].x);
      EXPECT_EQ(seg->image_index, segment_frame(BodyFrames::marked, i, c.entries));
      EXPECT_NEAR(std::abs(seg->image_xscale), 1 - 0.5 * i / c.entries, 1e-9);
      EXPECT_EQ(seg->_dmg, head._dmg);
    }
    if (c.count == 1) {
      EXPECT_NEAR(reach, 25.5 * c.ratio, 1e-6);
    }
    for (auto* s : battle.live<o_dmg_area_90_1>()) g.rt.remove(*s);
    g.rt.remove(head);
  }
}

TEST_F(Serpents, EveryPartHitsWithItsOwnMaskSoAnEnemyAcrossSeveralLosesEachOnesDamage) {
  auto& head = one<o_dmg_area_90>(90, 1);
  battle.frames(12);
  battle.freeze(true);  // the body stands; dressing and hits go on
  const SegmentBody& b = head.body();
  ASSERT_EQ(b.size(), 6);
  // An enemy on the head, reaching into the first segments.
  o_enemy& e = battle.target(b[1].x, b[1].y);
  battle.frames(1);
  std::vector<plat::Instance*> found;
  int touching = 0;
  for (int i = 0; i < b.size(); ++i) {
    plat::Instance* part = g.rt.find(b[i].part);
    g.rt.collision->all_meeting(*part, part->x, part->y, obj::o_enemy, found);
    touching += static_cast<int>(std::count(found.begin(), found.end(), &e));
  }
  ASSERT_GE(touching, 3);
  EXPECT_NEAR(1e9 - e._hp, touching * head._dmg, 1e-6);
  battle.frames(10);
  EXPECT_NEAR(1e9 - e._hp, touching * head._dmg, 1e-6) << "held by every part's hit list";
}

TEST_F(Serpents, InAPauseTheWiggleTurnsTheHeadWhileTheBodyStands) {
  battle.target(200, 100);
  auto& head = one<o_dmg_area_90>(90, 1);
  battle.frames(3);
  battle.freeze(true);
  head._move_delta = 90;
  const double x = head.x, y = head.y, heading = head.direction;
  const SegmentBody& b = head.body();
  const int entries = b.size();
  const double tail_x = b[entries - 1].x;
  battle.frames(4);
  EXPECT_EQ(head.x, x);
  EXPECT_EQ(head.y, y);
  EXPECT_EQ(b.size(), entries) << "no growth";
  EXPECT_EQ(b[entries - 1].x, tail_x);
  EXPECT_NEAR(plat::angle_difference(head.direction, heading), 4 * 1.5, 1e-9);
  // the sprite wears the heading of the step's start, before this step's wiggle
  EXPECT_NEAR(plat::angle_difference(head.image_angle, heading), 3 * 1.5, 1e-9);
}

TEST_F(Serpents, ARefusedHeadLeavesNoSegmentAndALiveOneGrowsWithTheCount) {
  battle.target(200, 100);
  auto& head = one<o_dmg_area_90>(90, 1);
  battle.frames(8);
  battle.fire<o_dmg_area_90>(90);  // the cap of one refuses it
  battle.frames(8);
  EXPECT_EQ(battle.live<o_dmg_area_90>().size(), 1u);
  EXPECT_EQ(segments<o_dmg_area_90_1>(), 5);
  battle.row(90).count = 2;
  battle.frames(8);
  EXPECT_EQ(head.body().size(), 12);
  EXPECT_EQ(segments<o_dmg_area_90_1>(), 11);
}

TEST_F(Serpents, EveryPartCutsALightHoleOfItsOwnWidth) {
  g.buff[buff_scale] = 1.5;
  battle.target(200, 100);
  auto& head = one<o_dmg_area_90>(90, 1);
  battle.frames(8);
  LightHoles holes;
  light_holes(g, holes);
  const SegmentBody& b = head.body();
  for (int i = 0; i < b.size(); ++i) {
    const plat::Instance* part = g.rt.find(b[i].part);
    bool found = false;
    for (const LightHole& h : holes)
      if (h.x == part->x && h.y == part->y && std::abs(h.diameter - 32 * std::abs(part->image_xscale)) < 1e-9)
        found = true;
    EXPECT_TRUE(found) << "part " << i;
  }
}

}  // namespace
