// The Voodoo Doll in a quiet battle: one doll whatever the count, spinning, with a hit list of
// 1 s and then 1 s / R, its heads evenly spaced on a turning ring at distances that never change,
// the shared generator untouched by their placement, the heads' first bolts and their straight
// flight, bolts ending past the view or after 2 s, each bolt hitting an enemy once, and what a
// pause holds.
#include "weapons/persistent/voodoo_doll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "world/scr_effects.h"

namespace {

constexpr int kRow = 109;

// Shared bench for most tests here: a battle, plus helpers that make a doll, resolve its heads and
// work out what one bolt should cost an enemy. `battle` is declared before `g` because `g` is
// bound to a member of it.
struct Doll : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // A doll at `count` and `size` that stays where it was made, after the step that gave it its heads.
  o_dmg_area_109& still_doll(int count, double size = 1) {
    // The row is set before firing, so the doll's first step already sees this count and size.
    battle.row(kRow).count = count;
    // Divided by the scale buff so that row scale times buff comes back to exactly `size`.
    battle.row(kRow).scale = size / g.buff[buff_scale];
    auto& doll = battle.fire<o_dmg_area_109>(kRow);
    // Zeroed before the first step, so the doll never leaves the spot and distances can be
    // measured from it.
    doll._speed_base_max = 0;
    battle.frames(1);
    return doll;
  }
  // Keeps the order of `_heads_array`, so index i is the head in slot i of the ring. The pointers
  // are looked up afresh on each call; call it again after a change of count.
  std::vector<o_dmg_area_109_1*> heads(const o_dmg_area_109& doll) {
    std::vector<o_dmg_area_109_1*> out;
    for (plat::InstanceId id : doll._heads_array) out.push_back(g.rt.find<o_dmg_area_109_1>(id));
    return out;
  }
  // Reads the row and the buffs at the moment of the call, so it has to run with the same values
  // the bolt hit with.
  double bolt_damage() { return 360 * g._dmg_up * battle.row(kRow).damage * g.buff[buff_damage]; }
};

double distance(const plat::Instance& a, const plat::Instance& b) { return plat::point_distance(a.x, a.y, b.x, b.y); }

// Degrees from a to b, as the shorter turn.
double gap(double a, double b) { return std::abs(plat::angle_difference(a, b)); }

TEST_F(Doll, OneDollCarriesAHeadPerCountEvenlySpacedOnItsRingFromTheRingAngle) {
  struct Case {
    int count;
    double size;
    double ratio;  // the cooldown ratio
  };
  for (const Case c : {Case{1, 1, 1}, Case{4, 1.5, 2}}) {
    SCOPED_TRACE(c.count);
    weapon_entry& w = battle.row(kRow);
    w.period = w.period_base / c.ratio;
    auto& doll = still_doll(c.count, c.size);
    battle.fire<o_dmg_area_109>(kRow);  // a second doll is refused, whatever the count
    battle.frames(1);
    ASSERT_EQ(g.rt.count(obj::o_dmg_area_109), 1);
    ASSERT_EQ(g.rt.count(obj::o_dmg_area_109_1), c.count);
    EXPECT_NEAR(doll._rot, 2 * 40.0 / 30, 1e-9);
    EXPECT_NEAR(doll.image_angle, 2 * 24.0 / 30, 1e-9) << "it spins 24 degrees a second";
    EXPECT_EQ(doll._alarm[kHitListTimer], 30 - 2) << "its hit list lasts 1 s at first";
    const std::vector<o_dmg_area_109_1*> ring = heads(doll);
    for (int i = 0; i < c.count; ++i) {
      const o_dmg_area_109_1& h = *ring[static_cast<std::size_t>(i)];
      EXPECT_NEAR(gap(plat::point_direction(doll.x, doll.y, h.x, h.y), doll._rot + 360.0 / c.count * i), 0, 1e-6) << i;
      EXPECT_GE(distance(doll, h), 4.9 * c.size - 1e-9) << i;
      EXPECT_LE(distance(doll, h), 7 * c.size) << i;
      EXPECT_EQ(h.depth, doll.depth - 1);
    }
    battle.frames(28);
    EXPECT_EQ(doll._alarm[kHitListTimer], 30 / c.ratio) << "then 1 s / R";
    battle.clear(obj::o_dmg_area_109);
    battle.frames(1);
    EXPECT_EQ(g.rt.count(obj::o_dmg_area_109_1), 0) << "the heads go with their doll";
  }
}

TEST_F(Doll, ANewHeadTakesTheNextDistanceWhileTheOthersKeepTheirsAndAllRespaceAtOnce) {
  auto& doll = still_doll(2);
  // Lets the ring turn for a while first, so a distance that drifted with the turning would show
  // up below.
  battle.frames(40);
  std::vector<double> kept;
  for (const auto* h : heads(doll)) kept.push_back(distance(doll, *h));
  // Raises the count on the row under a living doll; one step is enough for the third head to
  // appear.
  battle.row(kRow).count = 3;
  battle.frames(1);
  const std::vector<o_dmg_area_109_1*> ring = heads(doll);
  ASSERT_EQ(ring.size(), 3u);
  // The distances are the head seed's sequence, drawn in order of the heads.
  plat::Random seeded;
  // A separate generator started from the doll's stored seed replays the draws, so the expected
  // distances need no access to the doll's own generator.
  seeded.set_seed(doll._heads_seed);
  for (std::size_t i = 0; i < 3; ++i) {
    const double share = seeded.random_range(0.7, 1);
    EXPECT_NEAR(distance(doll, *ring[i]), 7 * share, 1e-9) << i;
    // Only the first two heads existed before the change; the third has no earlier distance to
    // compare with.
    if (i < kept.size()) {
      EXPECT_NEAR(distance(doll, *ring[i]), kept[i], 1e-9) << i;
    }
    const double bearing = plat::point_direction(doll.x, doll.y, ring[i]->x, ring[i]->y);
    // Three heads stand 120 degrees apart, so the second has moved from 180 to 120 degrees past
    // the ring angle in that single step.
    EXPECT_NEAR(gap(bearing, doll._rot + 120.0 * static_cast<double>(i)), 0, 1e-6);
  }
}

TEST(DollAndTheSharedGenerator, PlacingTheHeadsLeavesItAsItWasSoTheSpawnerDrawsAsWithoutADoll) {
  test::WeaponBattle without, with;
  auto& doll = with.fire<o_dmg_area_109>(kRow);
  with.row(kRow).count = 3;
  without.frames(60);
  with.frames(60);
  ASSERT_EQ(with.g.rt.count(obj::o_dmg_area_109_1), 3);

  // Calls the placement directly, with no step in between, so a changed hash could come only from
  // `place_heads`.
  const std::uint64_t before = with.g.rt.random.state_hash();
  doll.place_heads(with.g);
  EXPECT_EQ(with.g.rt.random.state_hash(), before);

  // The spawner's next mixes, and the chance it hands back after each, are the same.
  for (int minute = 0; minute < 3; ++minute) {
    // Drives both spawners by hand through the same minutes. Between the two battles only the
    // mixes and the seed are compared, not the whole generator state.
    for (test::WeaponBattle* b : {&without, &with}) {
      o_spawner& s = *b->g.rt.first<o_spawner>();
      s._step = minute;
      s.draw_enemy_mix(b->g);
    }
    EXPECT_EQ(with.g.rt.first<o_spawner>()->enemy_arr, without.g.rt.first<o_spawner>()->enemy_arr) << minute;
    EXPECT_EQ(with.g.rt.random.seed(), without.g.rt.random.seed()) << minute;
  }
}

TEST_F(Doll, EachHeadShootsItsFirstBoltWithinTwoSecondsAlongItsFacing) {
  auto& doll = still_doll(8);
  std::set<double> loads;
  for (const auto* h : heads(doll)) {
    // One step after the heads were made, their timers lie from 6 up to 60.
    EXPECT_GE(h->_alarm[kLifeTimer], 0.1 * 60);
    EXPECT_LT(h->_alarm[kLifeTimer], 60);
    loads.insert(h->_alarm[kLifeTimer]);
  }
  EXPECT_GT(loads.size(), 1u) << "each head draws its own first volley";
  // Collects ids over all frames, so a bolt seen in many frames counts once and one that has
  // already gone still counts.
  std::set<plat::InstanceId> bolts;
  for (int f = 1; f <= 59; ++f) {
    battle.frames(1);
    g.rt.each<o_dmg_area_109_2>([&](o_dmg_area_109_2& b) {
      bolts.insert(b.id);
      EXPECT_EQ(b.direction, 0) << "no enemy to turn to: the heads face east";
    });
    // The shortest timer, 6, cannot run out before the sixth frame.
    if (f <= 5) {
      EXPECT_TRUE(bolts.empty()) << f;
    }
  }
  EXPECT_EQ(bolts.size(), 8u) << "one bolt from each head, none twice";
}

TEST_F(Doll, ABoltFliesOnAlongTheFacingItWasShotWithWhileItsHeadTurnsAway) {
  auto& doll = still_doll(1);
  auto& head = *heads(doll).at(0);
  // 150 px away at 30 degrees; y grows downwards, hence the minus before the sine.
  o_enemy& e = battle.target(head.x + 150 * plat::dcos(30), head.y - 150 * plat::dsin(30));
  head._aim = e.id;
  head.image_angle = 0;
  head._alarm[kLifeTimer] = 1;  // runs out in its next step, before it turns
  battle.frames(1);
  auto* bolt = g.rt.first<o_dmg_area_109_2>();
  ASSERT_NE(bolt, nullptr);
  // A bolt flying due east keeps its y. One that followed its head's turn towards the enemy would
  // climb away from this value.
  const double y = bolt->y;
  battle.frames(10);
  EXPECT_EQ(bolt->direction, 0);
  EXPECT_NEAR(bolt->y, y, 1e-9);
  EXPECT_NEAR(head.image_angle, plat::point_direction(head.x, head.y, e.x, e.y), 1e-9) << "snapped onto its aim";
}

TEST_F(Doll, ABoltEndsPastTheViewOrAfterItsTwoSeconds) {
  struct Case {
    bool walk_along;  // the character walks with the bolt, so the view keeps it in sight
    int frames;       // frames it lives
  };
  const plat::View& v = g.rt.canvas->view;
  const double to_edge = v.x + v.w + 64 - battle.hero().x;  // px from the character to where bolts end
  for (const Case c : {Case{false, static_cast<int>(std::ceil(to_edge / (260.0 / 30)))}, Case{true, 60}}) {
    auto& bolt = g.rt.create<o_dmg_area_109_2>(battle.hero().x, battle.hero().y, 0);  // heading east
    const plat::InstanceId id = bolt.id;
    int alive = 0;
    while (g.rt.exists(id) && alive < 200) {
      if (c.walk_along) battle.hero().x += 260.0 / 30;
      battle.frames(1);
      ++alive;
    }
    EXPECT_NEAR(alive, c.frames, 1) << (c.walk_along ? "walked along" : "left behind");
  }
}

TEST_F(Doll, TwoBoltsCrossingOneEnemyHitItOnceEach) {
  const double x = battle.hero().x + 100, y = battle.hero().y;
  o_enemy& e = battle.target(x, y);
  // One bolt comes from the left flying east and one from above flying down, so both cross the
  // enemy. No doll is fired, so no other bolt can add to the damage.
  g.rt.create<o_dmg_area_109_2>(x - 30, y, 0).direction = 0;
  g.rt.create<o_dmg_area_109_2>(x, y - 30, 0).direction = 270;
  battle.frames(20);
  // A bolt that hit again in each frame of its crossing would cost more than two hits.
  EXPECT_NEAR(1e9 - e._hp, 2 * bolt_damage(), 1e-6);
}

TEST_F(Doll, InAPauseTheDollItsRingAndItsHeadsStandWhileTheBoltsShedAndHit) {
  battle.target(battle.hero().x + 150, battle.hero().y + 60);
  battle.row(kRow).count = 2;
  // Fired without `still_doll`, so its speed is not zeroed and the held x and y below mean
  // something.
  auto& doll = battle.fire<o_dmg_area_109>(kRow);
  battle.frames(20);
  auto& bolt = g.rt.create<o_dmg_area_109_2>(doll.x + 80, doll.y, 0);
  bolt.direction = 90;
  battle.frames(2);
  battle.freeze(true);
  battle.frames(1);
  const std::vector<o_dmg_area_109_1*> ring = heads(doll);
  ASSERT_EQ(ring.size(), 2u);
  for (o_dmg_area_109_1* h : ring) h->image_angle = plat::wrap_degrees(h->image_angle + 90);  // far off its aim
  // Each entry reads its value live through a reference, so the same list serves for the snapshot
  // and for the check after the pause.
  const std::vector<std::pair<const char*, std::function<double()>>> held = {
      {"doll x", [&] { return doll.x; }},
      {"doll y", [&] { return doll.y; }},
      {"doll spin", [&] { return doll.image_angle; }},
      {"ring angle", [&] { return doll._rot; }},
      {"hit-list timer", [&] { return doll._alarm[kHitListTimer]; }},
      {"head 0 x", [&] { return ring[0]->x; }},
      {"head 0 facing", [&] { return ring[0]->image_angle; }},
      {"head 1 facing", [&] { return ring[1]->image_angle; }},
      {"head 0 volley", [&] { return ring[0]->_alarm[kLifeTimer]; }},
      {"head 1 volley", [&] { return ring[1]->_alarm[kLifeTimer]; }},
      {"bolt x", [&] { return bolt.x; }},
      {"bolt y", [&] { return bolt.y; }},
      {"bolt life", [&] { return bolt._alarm[kLifeTimer]; }},
  };
  std::vector<double> before;
  for (const auto& h : held) before.push_back(h.second());
  // Placed under the bolt only once the world is frozen, so the damage counted at the end was
  // dealt during the pause.
  o_enemy& under = battle.target(bolt.x, bolt.y);
  const int bolts = g.rt.count(obj::o_dmg_area_109_2);
  battle.frames(25);  // longer than any particle lives
  for (std::size_t k = 0; k < held.size(); ++k) EXPECT_EQ(held[k].second(), before[k]) << held[k].first;
  EXPECT_EQ(g.rt.count(obj::o_dmg_area_109_2), bolts) << "no head shoots";
  EXPECT_GT(g.rt.particles->count(g._ps[kParticlesAbove]), 0) << "the bolt sheds";
  EXPECT_NEAR(1e9 - under._hp, bolt_damage(), 1e-6) << "the bolt hits once";
}

}  // namespace
