// The segment bodies and the serpents: the bend across the 0/360 seam, the frames each segment
// shows, a body unrolling one segment per running step with its tapered links, every part
// hitting with its own mask, the pause, a refused head, and the light holes of every part.
#include "weapons/persistent/serpents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/collision.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "tests/weapons/battle.h"
#include "tests/weapons/body_links.h"
#include "weapons/weapon_rules.h"
#include "world/light_holes.h"
#include "world/scr_effects.h"

namespace {

// The gap is taken the short way round, divided by k, and only then held to the cap. From 10 to
// 190 with k 2 the step is 180 / 2 = 90, which gives 100; a cap of 125 laid on the gap itself
// would give 72.5. Results lie above 0 and up to 360, so a bend that lands on 0 answers 360.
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

// In marked bodies frame 3 falls on segments ceil(L / 10) and ceil(3 L / 10), frame 2 on the last
// segment and frame 1 on the rest. For L 12 these are ceil(1.2) = 2 and ceil(3.6) = 4, with the
// tail at 11. The marks are decided before the tail, which is what L 2 shows.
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
  // The tail style tells only the last segment, L - 1, from the others. The unset style answers
  // -1, which is no frame at all, so the body test below leaves the image of such segments
  // unchecked.
  EXPECT_EQ(segment_frame(BodyFrames::tail, 3, 4), 2);
  EXPECT_EQ(segment_frame(BodyFrames::tail, 2, 4), 1);
  EXPECT_EQ(segment_frame(BodyFrames::unset, 2, 4), -1);
}

struct Serpents : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // The ratio is base over period, so 1.25 gives a period of 80 s against a base of 100. Periods
  // this long keep the firing loop from repeating within a test.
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
    // Must come after own(), which marks the weapon as owned and would let the loop fire a head
    // beside this one.
    battle.row(row).run_state = kWeaponAvailable;
    return battle.fire<T>(row);
  }
  // Every serpent of the head's type and all their segments.
  void remove_all(Serpent& head) {
    // The heads are gathered before any is removed, because removing them inside the walk would
    // change the very set being walked.
    std::vector<Serpent*> heads;
    g.rt.each(head.object_index, [&](plat::Instance& h) { heads.push_back(static_cast<Serpent*>(&h)); });
    for (Serpent* h : heads) {
      // Entry 0 is the head, removed on its own below. A segment may already be gone, so its id is
      // looked up first.
      for (int i = 1; i < h->body().size(); ++i)
        if (plat::Instance* s = g.rt.find(h->body()[i].part)) g.rt.remove(*s);
      g.rt.remove(*h);
    }
  }
  template <class Seg>
  int segments() {
    return static_cast<int>(battle.live<Seg>().size());
  }
};

// Each row is fired by hand and watched until its body is full, then every link, scale, frame and
// damage is compared with a linear taper along the body. A count lengthens the bodies of rows 90
// and 91, while the cooldown ratio stretches the links and leaves the segment scales alone.
TEST_F(Serpents, EachBodyUnrollsOneSegmentPerRunningStepWithTaperedLinksScalesAndFrames) {
  struct Case {
    int row;
    plat::TypeId segment;
    int count;
    double ratio;
    int entries;
    double s, t, u;  // a link is s (1 - t i / L) at scale 1 - u i / L
    BodyFrames frames;
    double reach;    // head to tail, 0: not checked
  };
  // The reach is the sum of the links from 1 to L - 1. For row 90 at L 6 that is 6.8 * (5 - 0.5 *
  // 15 / 6) = 6.8 * 3.75 = 25.5, and for row 94 at L 4 it is 12 * (3 - 6 / 4) = 18.
  const Case cases[] = {
      {90, obj::o_dmg_area_90_1, 1, 1, 6, 6.8, 0.5, 0.5, BodyFrames::marked, 25.5},
      {90, obj::o_dmg_area_90_1, 1, 1.5, 6, 6.8 * 1.5, 0.5, 0.5, BodyFrames::marked, 25.5 * 1.5},
      {90, obj::o_dmg_area_90_1, 2, 1, 12, 6.8, 0.5, 0.5, BodyFrames::marked, 0},
      {91, obj::o_dmg_area_91_1, 1, 1, 10, 6.8, 0.15, 0.15, BodyFrames::unset, 56.61},
      {91, obj::o_dmg_area_91_1, 2, 1, 20, 6.8, 0.15, 0.15, BodyFrames::unset, 0},
      {101, obj::o_dmg_area_101_1, 1, 1.5, 10, 6.8 * 1.5, 0.15, 0.15, BodyFrames::unset, 56.61 * 1.5},
      {94, obj::o_dmg_area_94_1, 3, 1, 4, 12, 1, 0.5, BodyFrames::tail, 18},
      {111, obj::o_dmg_area_111_1, 1, 2, 7, 5.2 * 2, 0, 0, BodyFrames::marked, 6 * 5.2 * 2},
      {40, obj::o_dmg_area_40_1, 1, 1, 8, 5.2, 0.5, 0.5, BodyFrames::marked, 0},
      {89, obj::o_dmg_area_89_1, 1, 1.5, 10, 5.2 * 1.5, 0.5, 0.5, BodyFrames::marked, 0},
  };
  battle.target(200, 100);
  for (const Case& c : cases) {
    own(c.row, c.count, c.ratio);
    battle.row(c.row).run_state = kWeaponAvailable;
    auto& head = static_cast<Serpent&>(battle.fire(c.row));
    // The body holds one entry when fired and gains one a frame, so L entries take L - 1 frames.
    // The three frames after the loop show that growth stops there.
    for (int f = 1; f < c.entries; ++f) {
      battle.frames(1);
      EXPECT_EQ(head.body().size(), f + 1) << "row " << c.row << ", frame " << f;
    }
    battle.frames(3);
    const SegmentBody& b = head.body();
    ASSERT_EQ(b.size(), c.entries) << "row " << c.row;
    // The answer is indexed like the body, so links[i] belongs to entry i and slot 0 goes unread.
    const std::vector<double> links = test::links_over_a_frame(battle, b);
    double reach = 0;
    for (int i = 1; i < b.size(); ++i) {
      const double link = links[static_cast<std::size_t>(i)];
      const double along = static_cast<double>(i) / c.entries;
      // For row 90 at ratio 1, link 3 of 6 is 6.8 * (1 - 0.5 * 0.5) = 5.1, and its segment's scale
      // is 0.75.
      EXPECT_NEAR(link, c.s * (1 - c.t * along), 1e-6) << "row " << c.row << ", link " << i;
      reach += link;
      auto* seg = static_cast<SerpentSegment*>(g.rt.find(b[i].part));
      ASSERT_NE(seg, nullptr);
      EXPECT_EQ(seg->object_index, c.segment);
      EXPECT_EQ(seg->x, b[i].x);
      if (c.frames != BodyFrames::unset) {
        EXPECT_EQ(seg->image_index, segment_frame(c.frames, i, c.entries));
      }
      // The magnitude is compared because a mirrored segment carries a negative scale.
      EXPECT_NEAR(std::abs(seg->image_xscale), 1 - c.u * along, 1e-9) << "row " << c.row << ", segment " << i;
      EXPECT_EQ(seg->_dmg, head._dmg);
    }
    if (c.reach > 0) {
      EXPECT_NEAR(reach, c.reach, 0.01) << "row " << c.row;
    }
    // Rows return in later cases, and a head left alive would count toward the cap and get the
    // next one refused.
    remove_all(head);
  }
}

// Tail 0 runs to the right and tail 1 to the left, both level with the head however it is heading.
// Here the ratio shortens the body instead of stretching it: the last segment lies 19.8 * 1.5 /
// 1.25 = 23.76 px out.
TEST_F(Serpents, TheBrushsTwoTailsLieRigidlyEitherSideOfItsHeadWhateverItsHeading) {
  g.buff[buff_scale] = 1.5;
  battle.target(200, 100);
  auto& brush = one<o_dmg_area_93>(93, 1, 1.25);
  brush._speed_base_max = 0;  // standing, so each tail settles exactly (a tail drags while the head runs)
  battle.frames(12);
  for (const double heading : {0.0, 135.0, 250.0}) {
    brush.direction = heading;
    battle.frames(2);
    for (int tail = 0; tail < 2; ++tail) {
      const SegmentBody& b = brush.body(tail);
      ASSERT_EQ(b.size(), 7);
      const double side = tail == 0 ? 1 : -1;
      for (int i = 1; i < 7; ++i) {
        EXPECT_NEAR(b[i].y, brush.y, 1e-9) << "tail " << tail << ", segment " << i;
        EXPECT_GT(side * (b[i].x - b[i - 1].x), 0);
        const plat::Instance* seg = g.rt.find(b[i].part);
        EXPECT_EQ(seg->image_angle, tail == 0 ? 180 : 0);
        EXPECT_EQ(seg->depth, -10000002);
      }
      EXPECT_NEAR(std::abs(b[6].x - brush.x), 19.8 * 1.5 / 1.25, 1e-6);
      EXPECT_NEAR(g.rt.find(b[6].part)->image_xscale, 1.5 * 0.5 * (1 - 0.9 * 6 / 7), 1e-9);
    }
    EXPECT_EQ(brush.image_angle, 0);
  }
}

// The expected loss is counted from the masks themselves: if three parts touch the enemy, it loses
// three times the head's damage.
TEST_F(Serpents, EveryPartHitsWithItsOwnMaskSoAnEnemyAcrossSeveralLosesEachOnesDamage) {
  auto& head = one<o_dmg_area_90>(90, 1);
  battle.frames(12);
  battle.freeze(true);  // the body stands; dressing and hits go on
  const SegmentBody& b = head.body();
  ASSERT_EQ(b.size(), 6);
  // An enemy on the head, reaching into the first segments.
  o_enemy& e = battle.target(b[1].x, b[1].y);
  // The touching parts are counted after this frame has dealt its hits. That matches only because
  // the pause keeps every part where it was when it hit.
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
  // At phase 90 the wiggle is at its full 1.5 degrees a step. The phase stands in the pause too,
  // so four frames turn the head by exactly 6 degrees.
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

// Six entries mean five segments besides the head, so a refused head that had grown anything would
// show in the total. Doubling the count makes the same live body grow to 12 entries, without a new
// firing.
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

TEST_F(Serpents, EveryPartOfTheLitSerpentsCutsALightHoleOfItsOwnWidthAndTheOthersNone) {
  g.buff[buff_scale] = 1.5;
  battle.target(200, 100);
  for (const int row : {90, 91, 101, 94, 93, 111}) {
    auto& head = static_cast<Serpent&>(battle.fire(row));
    battle.frames(12);
    LightHoles holes;
    light_holes(g, holes);
    const bool lit = row != 93 && row != 111;
    const SegmentBody& b = head.body();
    // The shortest body here has four entries. Without this check a head alone could pass for a
    // whole body.
    ASSERT_GT(b.size(), 3);
    // The head is included as entry 0. A hole must match both the place and the width of its part,
    // so a part at scale 0.75 needs one of 24 px.
    for (int i = 0; i < b.size(); ++i) {
      const plat::Instance* part = g.rt.find(b[i].part);
      bool found = false;
      for (const LightHole& h : holes)
        if (h.x == part->x && h.y == part->y && std::abs(h.diameter - 32 * std::abs(part->image_xscale)) < 1e-9)
          found = true;
      EXPECT_EQ(found, lit) << "row " << row << ", part " << i;
    }
    remove_all(head);
  }
}

}  // namespace

namespace {

// What a count buys differs by row: three heads for 94 at count 3, four for 111 at count 2, but a
// single head with a body of 20 for 91. The period of 100 s cannot fill a set by repeated firing
// in these 150 frames.
TEST_F(Serpents, TheGoldfishAndTheWormsKeepSetsOfHeadsEachWithItsOwnFixedBody) {
  struct Case {
    int row, count, heads, entries;
  };
  battle.target(200, 100);
  for (const Case c : {Case{94, 3, 3, 4}, Case{111, 2, 4, 7}, Case{91, 2, 1, 20}}) {
    own(c.row, c.count);
    battle.frames(150);
    battle.row(c.row).run_state = kWeaponAvailable;
    std::vector<Serpent*> heads;
    g.rt.each(battle.row(c.row).area_object, [&](plat::Instance& h) { heads.push_back(static_cast<Serpent*>(&h)); });
    EXPECT_EQ(static_cast<int>(heads.size()), c.heads) << "row " << c.row << ", count " << c.count;
    for (Serpent* h : heads) EXPECT_EQ(h->body().size(), c.entries) << "row " << c.row;
    // One head is enough to clear the row, as remove_all takes every head of its type.
    if (!heads.empty()) remove_all(*heads.front());
  }
}

}  // namespace

namespace {

// Each tendril has six entries, its root and five pieces, hence ten pieces for the pair. The
// refused second head must add to neither number.
TEST_F(Serpents, ADragonsTwoTendrilsTaperBehindRootsSplayedAgainstItsMirror) {
  g.buff[buff_scale] = 1.5;
  battle.target(200, 100);
  auto& tatsu = one<o_dmg_area_40>(40, 1);
  battle.frames(12);
  battle.fire<o_dmg_area_40>(40);  // refused: no third tendril
  battle.frames(2);
  EXPECT_EQ(g.rt.count(obj::o_weapon_dragons_most), 2);
  EXPECT_EQ(g.rt.count(obj::o_weapon_dragons_most_body), 10);
  auto* first = g.rt.find<o_weapon_dragons_most>(tatsu.tendril(0));
  auto* second = g.rt.find<o_weapon_dragons_most>(tatsu.tendril(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->depth, first->depth - 1) << "the second in front";

  // Links and scales, measured as the tail-first placement makes them.
  const SegmentBody& b = first->body();
  ASSERT_EQ(b.size(), 6);
  const std::vector<double> links = test::links_over_a_frame(battle, b);
  double reach = 0;
  for (int i = 1; i < 6; ++i) {
    const double link = links[static_cast<std::size_t>(i)];
    // The links shrink from 6.25 to 1.25 and add up to 7.5 * (5 - 15 / 6) = 18.75. The scales
    // taper at their own rate, down to 0.375 at piece 5.
    EXPECT_NEAR(link, 5 * 1.5 * (1 - i / 6.0), 1e-6) << "link " << i;
    reach += link;
    const plat::Instance* piece = g.rt.find(b[i].part);
    EXPECT_NEAR(std::abs(piece->image_xscale), 1.5 * (1 - 0.15 * i), 1e-9) << "piece " << i;
    EXPECT_EQ(piece->image_index, 4);
  }
  EXPECT_NEAR(reach, 12.5 * 1.5, 1e-6);

  struct Case {
    double heading, first, second;
  };
  battle.freeze(true);  // the heading then holds but for the wiggle, here at phase 0
  // The first root follows the heading and the second is turned 10 degrees from it, to 350 when
  // facing right and to 190 when facing left, so the splay flips with the mirror.
  for (const Case c : {Case{0, 0, 350}, Case{180, 180, 190}}) {
    tatsu.direction = c.heading;
    tatsu._move_delta = 0;
    battle.frames(2);
    EXPECT_NEAR(plat::wrap_degrees(first->direction), c.first, 1e-9) << "heading " << c.heading;
    EXPECT_NEAR(plat::wrap_degrees(second->direction), c.second, 1e-9) << "heading " << c.heading;
  }
}

}  // namespace

namespace {

TEST_F(Serpents, EachShedsItsParticlesAtItsBodyEveryStep) {
  struct Case {
    int row, count, per_step;
  };
  // Sakura 3 petals per count, Apofiz a pair per count and one point, the Star Dragon one per
  // count, the brush none; the Uroboros the whole part of half its count.
  const Case cases[] = {{91, 2, 6}, {101, 2, 8}, {90, 3, 3}, {93, 2, 0}, {57, 1, 0}, {57, 3, 1}};
  for (const Case& c : cases) {
    test::WeaponBattle fresh;  // its particle systems hold only this weapon's
    weapon_entry& w = fresh.row(c.row);
    w.count = c.count;
    w.run_state = kWeaponAvailable;
    fresh.fire(c.row);
    plat::Particles& p = *fresh.g.rt.particles;
    fresh.frames(1);
    // The baseline is taken after the first frame, so whatever the firing itself shed is left out.
    // Two more steps of row 91 at count 2 must then add 2 * 6 = 12 particles.
    const int first = p.count(fresh.g._ps[kParticlesAbove]);
    fresh.frames(2);
    EXPECT_EQ(p.count(fresh.g._ps[kParticlesAbove]) - first, 2 * c.per_step) << "row " << c.row;
  }
}

}  // namespace
