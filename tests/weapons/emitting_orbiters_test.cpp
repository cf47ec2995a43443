// The emitting orbiters and their companions in a quiet battle: when each carrier sends out its
// companion, its orbit and drift, the Heart's beat, the key thrown beyond its enemy, what the
// rings and the flash hit and stop, a refused carrier sending nothing, what a pause holds, and the
// demon bolt leaving at 90 px/s and flying at 160.
#include "weapons/persistent/emitting_orbiters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "tests/weapons/battle.h"
#include "platform/canvas.h"
#include "weapons/weapon_rules.h"
#include "world/light_holes.h"

namespace {

// Each test fires a carrier or makes a companion directly, often sets the companion timer to 1 so
// that the next frame runs it out, and then reads positions, timers and health. Values that the
// next frames may change are copied first and compared afterwards. Enemies get 1e7 health, far
// above the few thousand points dealt here, so they outlive the hits and the damage reads as the
// difference from that start. Periods in seconds become frames at 30 a second.
constexpr double kHp = 1e7;

// The battle stands before the reference because members are initialised in declaration order and
// g binds to a part of it.
struct Emitters : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // A carrier standing still on its orbit, `dx` px right of the character.
  EmittingOrbiter& still(int row, double dx = 60) {
    // The cast is unchecked, so the row passed in must be one whose weapon is an EmittingOrbiter.
    auto& c = static_cast<EmittingOrbiter&>(battle.fire(row));
    c._angle_delta = 0;
    // Both radius values get the same number so that the radius has nowhere to drift; the frame
    // after it lets the carrier take its place before a caller reads x and y.
    c._radius = c._radius_new = dx;
    battle.frames(1);
    return c;
  }
  int count(plat::TypeId t) { return g.rt.count(t); }
};

TEST_F(Emitters, EachCarrierSendsItsCompanionOnItsOwnTimer) {
  battle.target(battle.hero().x + 150, battle.hero().y + 50, kHp);
  struct Case {
    int row;
    plat::TypeId companion;
    double period;        // s
    bool random_first;    // else after the whole period
    bool random_next;     // 0.9 to 1.1 x the period
    double drift;         // px per second toward its new radius
  };
  const Case cases[] = {{72, obj::o_dmg_area_72_1, 4, true, true, 3},   {80, obj::o_dmg_area_80_1, 3, false, false, 3},
                        {81, obj::o_dmg_area_81_1, 1, true, true, 6},   {99, obj::o_dmg_area_99_1, 3, true, true, 3},
                        {100, obj::o_dmg_area_100_1, 8, true, true, 3}, {104, obj::o_dmg_area_104_1, 15, true, true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    battle.row(c.row).count = 5;
    auto& carrier = static_cast<EmittingOrbiter&>(battle.fire(c.row));
    const double p = c.period * 30;
    const double first = carrier._alarm[kCompanionTimer];
    if (c.random_first) {
      EXPECT_GE(first, 0.1 * p);
      EXPECT_LT(first, p);
    } else {
      EXPECT_EQ(first, p);
    }
    carrier._alarm[kCompanionTimer] = 1;
    carrier._radius_new = carrier._radius + 10;
    const double angle = carrier._image_angle, radius = carrier._radius;
    const int before = count(c.companion);
    battle.frames(1);
    EXPECT_EQ(count(c.companion), before + 1);
    // its first step: 45 degrees per second at its pace, and its own drift
    EXPECT_NEAR(carrier._image_angle - angle, 45.0 / 30 * carrier._angle_delta * carrier.image_xscale_delta, 1e-9);
    EXPECT_NEAR(carrier._radius - radius, c.drift / 30, 1e-9);
    const double next = carrier._alarm[kCompanionTimer];
    EXPECT_GE(next, (c.random_next ? 0.9 : 1) * p - 1e-9);
    EXPECT_LE(next, (c.random_next ? 1.1 : 1) * p + 1e-9);
    g.rt.remove(carrier);
  }
}

TEST_F(Emitters, ARefusedCarrierSendsNothingAndTheSetGrowsByOnePerFiring) {
  weapon_entry& w = battle.row(81);
  w.count = 2;
  std::set<plat::InstanceId> parents;
  for (int firing = 0; firing < 4; ++firing) {
    battle.fire(81);
    // A Heart waits at most 1.1 s, 33 frames, between rings, so 40 frames give every standing
    // Heart time to send at least one.
    for (int f = 0; f < 40; ++f) {
      battle.frames(1);
      // Parents are gathered every frame because a ring lives only 0.3 s and would be missed by a
      // look at the end.
      g.rt.each<o_dmg_area_81_1>([&](o_dmg_area_81_1& r) { parents.insert(r._parent); });
    }
    // The four firings leave 1, 2, 2 and 2 Hearts.
    EXPECT_EQ(battle.live<o_dmg_area_81>().size(), std::min<std::size_t>(firing + 1, 2));
  }
  const auto hearts = battle.live<o_dmg_area_81>();
  // Equality with the two standing Hearts proves both halves: each of them sent a ring, and the
  // third and fourth firings added no parent of their own.
  EXPECT_EQ(parents, (std::set<plat::InstanceId>{hearts[0]->id, hearts[1]->id}));
  EXPECT_EQ(hearts[0]->image_xscale_delta, -hearts[1]->image_xscale_delta) << "the second turns the other way";
}

TEST_F(Emitters, TheHeartBeatsToOneAndAQuarterAndSettlesBelowOneInEightFrames) {
  auto& heart = still(81);
  EXPECT_DOUBLE_EQ(heart.image_xscale, 1) << "its size until the first beat";
  heart._alarm[kCompanionTimer] = 1;
  battle.frames(1);
  EXPECT_DOUBLE_EQ(heart._xscale, 1.25);
  battle.frames(1);
  // The drawn scale trails _xscale by a frame: it shows the full 1.25 now, when _xscale has
  // already begun to fall.
  EXPECT_DOUBLE_EQ(heart.image_xscale, 1.25);
  battle.frames(7);
  // Eight falls of 1/30 have run since the beat. After seven the scale is 1.01667, still above 1,
  // so the eighth is taken as well and ends at 0.98333.
  EXPECT_NEAR(heart._xscale, 1.25 - 8.0 / 30, 1e-9);
  // These frames end 13 after the beat, well before the shortest wait of 27 frames could bring
  // another one.
  battle.frames(5);
  EXPECT_NEAR(heart._xscale, 0.98333, 1e-5) << "and stays there until the next beat";
}

TEST_F(Emitters, AKeyStartsBeyondItsEnemyAsFarAsTheLockAndHitsItOnTheWayHome) {
  auto& lock = still(80);
  // With the enemy 40 px to the right of the lock, the key must start 80 px to the right, the same
  // distance again beyond the enemy.
  o_enemy& e = battle.target(lock.x + 40, lock.y, kHp);
  battle.row(80).damage = 2;
  lock._alarm[kCompanionTimer] = 1;
  const double lx = lock.x, ly = lock.y;
  battle.frames(1);
  auto keys = battle.live<o_dmg_area_80_1>();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0]->_parent, lock.id);
  // made there, then one step of flight in its random first heading
  EXPECT_LE(std::hypot(keys[0]->x - (lx + 80), keys[0]->y - ly), 160.0 / 30 + 1e-9);
  int frames = 0;
  // The cap of 120 frames lies beyond the key's 3 s life, so a key that misses its lock fails the
  // check below instead of looping on.
  while (count(obj::o_dmg_area_80_1) > 0 && frames < 120) {
    battle.frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 30) << "gone on reaching its lock, long before its 3 s";
  // The key deals 1000 times the row's damage, here 2. A second hit during the same crossing would
  // show as 4000.
  EXPECT_DOUBLE_EQ(e._hp, kHp - 2000) << "hit once on the way";

  g.rt.remove(e);  // with no enemy it starts on the lock and is home at once
  lock._alarm[kCompanionTimer] = 1;
  battle.frames(1);
  ASSERT_EQ(count(obj::o_dmg_area_80_1), 1);
  // The key outlasts the frame it was made in and is taken by its lock in the next one.
  battle.frames(1);
  EXPECT_EQ(count(obj::o_dmg_area_80_1), 0);
}

TEST_F(Emitters, RingsAndTheFlashHitWhatTheirCircleReachesOnceAndStopAsTheirRowSays) {
  struct Case {
    int row;
    plat::TypeId companion;
    double damage;  // per hit, times the row's damage
    double stop;    // s left on a hit enemy's stop timer, at least
    double reach;   // px: enemies nearer are hit, farther not
  };
  const Case cases[] = {{81, obj::o_dmg_area_81_1, 700, 0, 32},
                        {104, obj::o_dmg_area_104_1, 0, 1, 32},
                        {100, obj::o_dmg_area_100_1, 150, 0, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    battle.clear(obj::o_enemy);
    auto& carrier = still(c.row);
    std::vector<o_enemy*> near, far;
    // The long wait keeps the carrier's own companion from adding hits to those of the one made by
    // hand.
    carrier._alarm[kCompanionTimer] = 1e6;  // only the companion below
    // out of the carrier's own reach, within the circle's
    for (auto [dx, dy] : {std::pair{18.0, 0.0}, {0.0, -20.0}, {-22.0, 0.0}})
      near.push_back(&battle.target(carrier.x + dx, carrier.y + dy, kHp));
    // This one stands 62 px below the centre, well clear of the circle, while the near ones are 18
    // to 22 px away.
    far.push_back(&battle.target(carrier.x, carrier.y + c.reach + 30, kHp));
    for (o_enemy* e : near) e->_alarm[0] = 0;
    plat::Instance& made = g.rt.instance_create(carrier.x, carrier.y, carrier.depth, c.companion);
    // The cast gives null for a companion that is not an OrbiterRing, and such a companion is left
    // without a parent.
    if (auto* ring = dynamic_cast<OrbiterRing*>(&made)) ring->_parent = carrier.id;
    battle.frames(12);
    EXPECT_EQ(count(c.companion), 0) << "it lives 0.3 s";
    for (o_enemy* e : near) {
      // The circle covers these enemies for several frames, so a repeated hit would show. Row 104
      // deals 0, which leaves their health whole.
      EXPECT_DOUBLE_EQ(e->_hp, kHp - c.damage * battle.row(c.row).damage) << "once";
      // A stop of 1 s is 30 frames. Given early in the 12 frames run, it still has about 18 left,
      // above the limit of 15.
      if (c.stop > 0) { EXPECT_GT(e->_alarm[kStop], (c.stop - 0.5) * 30); }
      if (c.stop == 0) { EXPECT_FALSE(e->stopped()) << "no stop timer"; }
    }
    EXPECT_DOUBLE_EQ(far[0]->_hp, kHp);
    g.rt.remove(carrier);
  }
}

TEST_F(Emitters, InAPauseCarriersAndCompanionsStandWhileTheRadiusDriftsAndTheBeatFalls) {
  battle.target(battle.hero().x + 120, battle.hero().y + 40, kHp);
  auto& heart = static_cast<EmittingOrbiter&>(battle.fire(81));
  auto& scroll = static_cast<EmittingOrbiter&>(battle.fire(72));
  battle.frames(20);
  scroll._alarm[kCompanionTimer] = 1;
  heart._alarm[kCompanionTimer] = 1;
  battle.frames(1);
  auto bolts = battle.live<o_dmg_area_72_1>();
  auto rings = battle.live<o_dmg_area_81_1>();
  ASSERT_EQ(bolts.size(), 1u);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_DOUBLE_EQ(bolts[0]->speed, 90.0 / 30) << "a demon bolt leaves at 90 px/s";
  battle.freeze(true);
  const double angle = heart._image_angle, radius = heart._radius, beat = heart._xscale;
  const double bx = bolts[0]->x, by = bolts[0]->y, ring_r = rings[0]->_xscale;
  const double timer = scroll._alarm[kCompanionTimer];
  battle.frames(5);
  EXPECT_EQ(heart._image_angle, angle);
  EXPECT_NE(heart._radius, radius) << "the radius drifts on";
  EXPECT_LT(heart._xscale, beat) << "the beat falls back on";
  EXPECT_EQ(bolts[0]->x, bx);
  EXPECT_EQ(bolts[0]->y, by);
  EXPECT_EQ(rings[0]->_xscale, ring_r) << "the ring does not grow";
  EXPECT_EQ(scroll._alarm[kCompanionTimer], timer);
  EXPECT_EQ(count(obj::o_dmg_area_81_1), 1) << "nothing ends by time";
  battle.freeze(false);
  battle.frames(1);
  EXPECT_DOUBLE_EQ(bolts[0]->speed, 160.0 / 30) << "and flies on at 160 px/s";
}

TEST_F(Emitters, TheScrollAndTheDemonBoltBrainBoltAndFlashAreLitAtTheirSizeAndTheOthersNot) {
  // A size buff other than 1 shows whether each light follows the weapon's size: the Scroll's
  // becomes 86.4 px, the bolts' 48.
  g.buff[buff_scale] = 1.5;
  struct Case {
    plat::TypeId type;
    double diameter;
  };
  const Case cases[] = {{obj::o_dmg_area_72, 64 * 0.9 * 1.5}, {obj::o_dmg_area_72_1, 32 * 1.5},
                        {obj::o_dmg_area_99_1, 32 * 1.5},     {obj::o_dmg_area_100_1, 32 * 1.5},
                        {obj::o_dmg_area_80, 0},              {obj::o_dmg_area_81_1, 0},
                        {obj::o_dmg_area_104, 0},             {obj::o_dmg_area_80_1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(g.rt.type_info(c.type).name);
    auto& w = static_cast<WeaponObject&>(g.rt.instance_create(battle.hero().x, battle.hero().y, 0, c.type));
    w._count_max = 1;
    battle.frames(1);
    w.x = battle.hero().x + 90;  // away from the character's own light, held where the test looks
    w.y = battle.hero().y - 50;
    w.speed = 0;
    LightHoles holes;
    light_holes(g, holes);
    // Zero stays when no hole is centred exactly on the object, which is what the unlit types
    // expect.
    double found = 0;
    for (const LightHole& h : holes)
      if (h.x == w.x && h.y == w.y) found = h.diameter;
    EXPECT_NEAR(found, c.diameter, 1e-9);
    g.rt.remove(w);
  }
}

TEST_F(Emitters, ABrainBoltCrossingTheViewsEdgeTurnsBackAndHitsTheSameEnemyAgain) {
  const plat::View& v = g.rt.canvas->view;
  const double y = v.y + v.h / 2;
  // The enemy stands between the bolt and the left edge, 10 px inside the view, so the bolt passes
  // it going out and again coming back.
  o_enemy& e = battle.target(v.x + 10, y, kHp);
  battle.row(99).damage = 1;
  g.rt.instance_create(v.x + 40, y, 0, obj::o_dmg_area_99_1);  // aimed at the enemy, the only one
  battle.frames(20);
  EXPECT_NEAR(kHp - e._hp, 2 * 360 * g._dmg_up, 1e-6) << "on its way out and on its way back";
  auto bolts = battle.live<o_dmg_area_99_1>();
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_GT(bolts[0]->hspeed(), 0) << "heading back into the view";
}

}  // namespace
