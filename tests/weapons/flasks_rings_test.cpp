// The falling flasks and eruption rings: the fall and its landing step, the pool's hits at landing
// and at the tick counted from creation, the ring's damage phase and its settling, its own
// particle system freed on every road (its end, the room's end), and what runs in a pause.
#include <gtest/gtest.h>

#include <cmath>

#include "core/rooms.h"
#include "platform/canvas.h"
#include "platform/particles.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"

namespace {

// gtest builds this fixture anew for each test, so flasks, rings, a frozen world or a changed
// weapon row never carry over from one test to the next.
struct FlasksRings : ::testing::Test {
  test::WeaponBattle battle;
  // Must stay below battle: members are initialised in declaration order, and this reference binds
  // to one of battle's own.
  Game& g = battle.g;

  // A flask over a target, its fall set to `height` px.
  Flask& flask_over(o_enemy& e, double height) {
    // A normal firing picks its own landing point a few px off the enemy. Overwriting the
    // position, the end and the fall distance together makes the landing step depend on height
    // alone.
    Flask& f = battle.fire<o_dmg_area_11>(11);
    f.x = e.x;
    f._y_end = e.y;
    f.y = e.y - height;
    f._dist_y_max = height;
    return f;
  }
  // The frames (after the firing) on which e's hp fell.
  std::vector<int> hits_on(o_enemy& e, int frames) {
    // Frames count from 1 at the call, so they equal steps since creation only when the call
    // directly follows the firing. Two hits within one frame show as one entry.
    std::vector<int> at;
    double hp = e._hp;
    for (int f = 1; f <= frames; ++f) {
      battle.frames(1);
      if (e._hp < hp) at.push_back(f);
      hp = e._hp;
    }
    return at;
  }
};

TEST_F(FlasksRings, AFlaskFallsFromAboveTheViewOntoItsEnemyAndLandsOnTheStepAfterPassingIt) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& e = battle.target(px + 30, py + 20);
  Flask& f = battle.fire<o_dmg_area_11>(11);
  EXPECT_NEAR(f.x, e.x, 4);
  EXPECT_NEAR(f._y_end, e.y, 5);
  // The landing height is a whole number, which is why y is allowed one px more than x above.
  EXPECT_EQ(f._y_end, std::ceil(f._y_end));
  EXPECT_DOUBLE_EQ(f.y, g.rt.canvas->view.y - 32);
  struct Case {
    double height;
    int landing_step;
  };
  for (const Case c : {Case{140, 13}, Case{10, 2}, Case{300, 23}}) {
    Flask& fl = flask_over(e, c.height);
    int landed = 0;
    // A flask that has not landed within 40 steps leaves landed at 0, which fails the comparison
    // below.
    for (int step = 1; step <= 40 && !landed; ++step) {
      battle.frames(1);
      if (fl.landed() && fl.vspeed() == 0) landed = step;
    }
    EXPECT_EQ(landed, c.landing_step) << c.height;
    EXPECT_EQ(fl.y, fl._y_end);
    fl.instance_destroy();
  }
}

TEST_F(FlasksRings, APoolHitsAtLandingAndAtEveryTickCountedFromCreation) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& e = battle.target(px, py + 40);
  flask_over(e, 140);
  const std::vector<int> hits = hits_on(e, 62);
  // Landing at step 13 hits at once, and the 15-frame tick, running since creation, hits again
  // only two steps later. A tick counted from landing would give 28 instead.
  EXPECT_EQ(hits, (std::vector<int>{13, 15, 30, 45, 60}));
}

TEST_F(FlasksRings, AFlaskInTheAirFallsAndLandsWhileTheWorldStandsButItsTickWaits) {
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& e = battle.target(px, py + 40);
  // Frozen before the firing, so the whole fall happens in the pause. The landing hit at 13 still
  // comes, but those at 15, 30, 45 and 60 do not.
  battle.freeze(true);
  Flask& f = flask_over(e, 140);
  const double life = f._alarm[kLifeTimer];
  const std::vector<int> hits = hits_on(e, 60);
  EXPECT_EQ(hits, (std::vector<int>{13}));
  EXPECT_TRUE(f.landed());
  EXPECT_EQ(f._alarm[kLifeTimer], life);
}

TEST_F(FlasksRings, ARingHitsThroughItsDamagePhaseThenSettlesAndEndsWithItsSystem) {
  for (const int row : {65, 66}) {
    battle.clear(obj::o_enemy);
    o_enemy& e = battle.target(battle.hero().x + 30, battle.hero().y);
    EruptionRing& ring = row == 65 ? static_cast<EruptionRing&>(battle.fire<o_dmg_area_65>(65))
                                   : static_cast<EruptionRing&>(battle.fire<o_dmg_area_66>(66));
    const plat::InstanceId id = ring.id;
    // Copied by value, because it is looked up again after the ring itself is gone.
    const plat::ParticleSystemId sys = ring._ps.id();
    ASSERT_TRUE(g.rt.particles->system_exists(sys));
    const std::vector<int> hits = hits_on(e, 225);
    EXPECT_EQ(hits.size(), 15u) << row;  // at 0.5 s ticks through 7.5 s
    EXPECT_LE(hits.back(), 225) << row;
    EXPECT_EQ(ring._dmg, 0) << row;
    EXPECT_EQ(ring.image_alpha, 0) << row;
    EXPECT_GT(g.rt.particles->count(sys), 0) << "its last jets still fall";
    // 225 + 89 = 314 frames, one short of 10.5 s at 30 frames a second; two more make 316, so the
    // end may fall on either side of frame 315 by one step.
    battle.frames(89);
    EXPECT_TRUE(g.rt.exists(id)) << row;
    battle.frames(2);
    EXPECT_FALSE(g.rt.exists(id)) << row << ": 10.5 s";
    EXPECT_FALSE(g.rt.particles->system_exists(sys)) << row;
  }
}

TEST_F(FlasksRings, EveryRingsSystemGoesWithItsRoomMidEruption) {
  battle.row(66).count = 3;
  battle.fire<o_dmg_area_65>(65);
  battle.fire<o_dmg_area_66>(66);
  battle.frames(62);  // the Volcano rings at 0, 0.97 and 1.94 s, each its own system
  // The ids are gathered while the rings live, three from row 66 and one from row 65, so they can
  // still be queried once the room has changed.
  std::vector<plat::ParticleSystemId> systems;
  g.rt.each(obj::o_dmg_area_65, [&](plat::Instance& i) { systems.push_back(static_cast<EruptionRing&>(i)._ps.id()); });
  g.rt.each(obj::o_dmg_area_66, [&](plat::Instance& i) { systems.push_back(static_cast<EruptionRing&>(i)._ps.id()); });
  ASSERT_EQ(systems.size(), 4u);
  for (plat::ParticleSystemId s : systems) EXPECT_TRUE(g.rt.particles->system_exists(s));
  g.rt.room_goto(room::r_menu);
  battle.frames(2);
  for (plat::ParticleSystemId s : systems) EXPECT_FALSE(g.rt.particles->system_exists(s));
}

TEST_F(FlasksRings, PausedRingsKeepEmittingWithTheirTimersStanding) {
  EruptionRing& ring = battle.fire<o_dmg_area_66>(66);
  battle.frames(3);
  battle.freeze(true);
  const double life = ring._alarm[kLifeTimer], whole = ring._alarm[kWholeLifeTimer];
  // Counted after the freeze has begun, so the later rise can only come from particles emitted
  // during the pause.
  const int before = g.rt.particles->count(ring._ps.id());
  battle.frames(20);
  EXPECT_EQ(ring._alarm[kLifeTimer], life);
  EXPECT_EQ(ring._alarm[kWholeLifeTimer], whole);
  EXPECT_GT(g.rt.particles->count(ring._ps.id()), before);
}

}  // namespace
