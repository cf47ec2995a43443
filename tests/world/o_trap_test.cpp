// Runes: how they show themselves and wake, and what each kind's pulses do; the area waves'
// growth, kills, freezes and stops.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "tests/world/battle_fixture.h"
#include "world/o_chest.h"
#include "world/o_dmg_area_trap.h"
#include "world/o_freeze_area_trap.h"
#include "world/o_gold.h"
#include "world/o_timestop_area_trap.h"
#include "world/o_trap.h"
#include "world/scr_area_wave.h"

namespace {

using test::QuietBattle;

// Creates the rune and then writes its place and kind straight into its fields, so the collision
// index has to be told through moved(). With awake false it stays dormant until the character
// touches it.
o_trap& rune(QuietBattle& b, double x, double y, int kind, bool awake = true) {
  auto& r = b.g.rt.create<o_trap>(x, y, 0);
  r.x = x;
  r.y = y;
  r._type = kind;
  r.image_index = kind;
  r._active = awake ? 1 : 0;
  b.g.rt.collision->moved(r);
  return r;
}

// An enemy that stands still where it is put.
o_enemy& still_enemy(QuietBattle& b, double x, double y) {
  o_enemy& e = b.enemy(x, y);
  e._speed = 0;
  e._hp = e._hp_prev = e._hp_max = 50;
  return e;
}

// The character stands near the origin, so 200 px lies outside the showing range and 75 px is half
// of it. Neither rune is touched yet, hence no wake is counted.
TEST(Runes, ShowThemselvesFaintlyWithin150PxAndWakeOnceAtTheCharactersTouch) {
  QuietBattle b;
  Game& g = b.g;
  o_trap& far = rune(b, 200, 0, kGoldRune, false);
  o_trap& near = rune(b, 75, 0, kCurseRune, false);
  b.frames(1);
  EXPECT_EQ(far.image_alpha, 0);
  EXPECT_NEAR(near.image_alpha, 0.25, 1e-9);
  EXPECT_EQ(g._runes, 0);

  // The character walks onto it: it wakes from the faint alpha and fades in over a second.
  near.x = 8;
  g.rt.collision->moved(near);
  b.frames(1);
  EXPECT_EQ(near._active, 1);
  EXPECT_EQ(g._runes, 1);
  // Read after the waking frame, because the fade goes on from whatever alpha the rune had. Three
  // more frames add 3/30, so 0.45 would become 0.55, never above 1.
  const double woke_at = near.image_alpha;
  EXPECT_GT(woke_at, 0.4);
  b.frames(3);
  EXPECT_NEAR(near.image_alpha, std::min(1.0, woke_at + 3.0 / 30), 1e-9);
  b.frames(30);
  EXPECT_EQ(near.image_alpha, 1);
  EXPECT_EQ(g._runes, 1);  // never counted twice
  EXPECT_EQ(near.image_blend, near._col[kCurseRune]);
}

struct MakerCase {
  const char* name;
  int kind;
  plat::TypeId made;
  int count;
  int frames;  // from the first pulse to the last
};

class RuneMakes : public ::testing::TestWithParam<MakerCase> {};

// Runs one already awake rune through its first pulse, the frame before its last pulse, the last
// pulse itself and a second of idling after it.
TEST_P(RuneMakes, ItsThingsOnItsPulses) {
  const MakerCase& c = GetParam();
  QuietBattle b;
  Game& g = b.g;
  o_trap& r = rune(b, 300, 0, c.kind);
  b.frames(1);
  EXPECT_EQ(g.rt.count(c.made), 1) << "the first pulse comes at once";
  EXPECT_EQ(r._done_count, 1);
  b.frames(c.frames - 1);
  // One frame before the last pulse a ten-coin rune must still be short of ten. A single-pulse
  // kind made its one thing on the first frame, so its bound is loosened to below two.
  EXPECT_LT(g.rt.count(c.made), c.count + (c.count == 1 ? 1 : 0));
  b.frames(1);
  EXPECT_EQ(r._done, 1);
  if (c.count > 1) {
    EXPECT_EQ(g.rt.count(c.made), c.count);
  }
  b.frames(30);
  // A wave ends by itself after 22 steps, so 30 frames later its count says nothing; for those
  // kinds only _done_count shows that no second pulse came.
  if (c.count > 1) {
    EXPECT_EQ(g.rt.count(c.made), c.count);  // done: nothing more
  }
  EXPECT_EQ(r._done_count, c.count);
}

// The frames span the gaps between pulses: ten coins have nine gaps of 7 frames, which is 63, and
// three chests have two gaps of 15, which is 30. A single pulse spans 0.
const MakerCase kMakers[] = {
    {"GoldTenCoinsOver63Frames", kGoldRune, obj::o_gold, 10, 63},
    {"ChestThreeChestsOver30Frames", kChestRune, obj::o_chest, 3, 30},
    {"BlastAWhiteWave", kBlastRune, obj::o_dmg_area_trap, 1, 0},
    {"FreezeAFreezeWave", kFreezeRune, obj::o_freeze_area_trap, 1, 0},
    {"TimeStopATimeStopWave", kTimeStopRune, obj::o_timestop_area_trap, 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, RuneMakes, ::testing::ValuesIn(kMakers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Runes, TheGoldRunesCoinsBlockKillsFromDroppingCoins) {
  QuietBattle b;
  rune(b, 300, 0, kGoldRune);
  b.frames(2);  // the limiter counts the coins on the ground at its next step
  EXPECT_EQ(b.g._gold_drop, 0);
}

TEST(Runes, TheHealingRuneHealsAFifthFiveTimesCappedAndTheCurseLeavesOneHp) {
  QuietBattle b;
  Game& g = b.g;
  o_player& hero = b.hero();
  hero._hp = 10;
  rune(b, 300, 0, kHealingRune);
  // Each pulse adds 20, and the fifth would reach 110 but stops at 100. One frame to the pulse
  // plus 14 idle ones make the 15 frames between pulses.
  const double expected[] = {30, 50, 70, 90, 100};
  for (double hp : expected) {
    b.frames(1);
    EXPECT_DOUBLE_EQ(hero._hp, hp);
    b.frames(14);
  }
  b.frames(30);
  EXPECT_EQ(hero._hp, 100);

  // The healing rune has spent its five pulses by now, so nothing raises the hit points again
  // after the curse.
  hero._hp = 80;
  rune(b, 300, 0, kCurseRune);
  b.frames(1);
  EXPECT_EQ(hero._hp, 1);
  EXPECT_EQ(g._gameover, 0);  // it cannot kill
}

TEST(Runes, TheSummoningRuneCopiesRegularEnemiesTenAPulse) {
  QuietBattle b;
  Game& g = b.g;
  b.hero()._hp = b.hero()._hp_max = 1e9;
  o_enemy& model = still_enemy(b, -100, 0);
  model._shoot = 1;
  model._shoot_cd = 3;
  model._shoot_type = "poison";
  model._dmg = 7;
  // The copies are o_enemy instances too, so only the id tells the model from them.
  const plat::InstanceId model_id = model.id;
  o_trap& r = rune(b, 0, 50, kSummoningRune);
  b.frames(1);
  int copies = 0;
  g.rt.each<o_enemy>([&](o_enemy& e) {
    if (e.id == model_id) return;
    ++copies;
    EXPECT_EQ(e._hp_max, 50);
    EXPECT_EQ(e._hp, 50);
    EXPECT_EQ(e._dmg, 7);
    EXPECT_EQ(e._shoot, 1);  // a copy of a shooter shoots like it
    EXPECT_EQ(e._shoot_cd, 3);
    EXPECT_EQ(e._shoot_type, "poison");
    EXPECT_EQ(e._big, 0);
    EXPECT_EQ(e._mask_sprt_1, model._mask_sprt_1);
  });
  EXPECT_EQ(copies, 10);
  // Ten pulses over 135 frames; the crowd pushes some copies out of the view, where they leave.
  std::set<plat::InstanceId> seen;
  // Copies can leave between pulses, so a count at the end would fall short; ids are gathered
  // after every frame instead. 135 frames are nine gaps of 15.
  for (int f = 0; f < 135; ++f) {
    b.frames(1);
    g.rt.each<o_enemy>([&](o_enemy& e) { seen.insert(e.id); });
  }
  EXPECT_EQ(r._done_count, 10);
  EXPECT_EQ(r._done, 1);
  EXPECT_GT(seen.size(), 80u);
  // At most 100 copies and the model itself. The lower bound is loose because some copies may
  // leave before they are seen.
  EXPECT_LE(seen.size(), 101u);
}

TEST(Runes, TheSummoningRuneCopiesNoGiant) {
  QuietBattle b;
  Game& g = b.g;
  o_enemy& giant = still_enemy(b, -100, 0);
  // These two fields make an ordinary enemy a giant for the tests.
  giant._boss = 1;
  giant._is_dmg_bonus = 0;
  o_trap& r = rune(b, 0, 50, kSummoningRune);
  b.frames(1);
  EXPECT_EQ(g.rt.count(obj::o_enemy), 1);
  EXPECT_EQ(r._done_count, 1);  // the pulse counts all the same
}

// ---- the area waves ----------------------------------------------------------------------------

TEST(AreaWaves, GrowToFiftyPxBeyondTheViewsCornerAndEndAfter22Steps) {
  QuietBattle b;
  Game& g = b.g;
  const plat::View& v = g.rt.canvas->view;
  auto& wave = g.rt.create<o_dmg_area_trap>(v.x + 100, v.y + 50, 0);
  const plat::InstanceId id = wave.id;
  // The wave starts 100 px right of and 50 px below the view's corner, about 111.8 px away, so R
  // is about 161.8.
  const double R = 50 + std::hypot(100.0, 50.0);
  EXPECT_DOUBLE_EQ(wave._radius, R);
  for (int n = 1; n <= 22; ++n) {
    ASSERT_TRUE(g.rt.exists(id)) << "step " << n;
    b.frames(1);
    // The reference must not be read after this step, since the wave is gone; only its id is still
    // good. The first step reads scale 0, the 21st 20 * R / 22.5.
    if (n == 22) break;  // gone at the end of its last step
    EXPECT_NEAR(wave.image_xscale, (n - 1) * R / 22.5, 1e-9);
  }
  EXPECT_FALSE(g.rt.exists(id));
}

TEST(AreaWaves, TheWhiteWaveKillsOrdinaryEnemiesAndOnlyFlashesGiants) {
  QuietBattle b;
  Game& g = b.g;
  b.hero()._hp = b.hero()._hp_max = 1e9;
  for (double x : {60.0, -90.0, 120.0}) still_enemy(b, x, 0);
  o_enemy& giant = still_enemy(b, 0, 80);
  giant._boss = 1;
  giant._is_dmg_bonus = 0;
  const double giant_hp = giant._hp;
  g.rt.create<o_dmg_area_trap>(0, 0, 0);
  // A flash may be over before the wave ends, so it is looked for after every frame of the wave's
  // 22 steps.
  bool flashed = false;
  for (int n = 0; n < 22; ++n) {
    b.frames(1);
    flashed = flashed || giant.flashing();
  }
  EXPECT_EQ(g._mobs_killed, 3);
  EXPECT_TRUE(g.rt.exists(giant.id));
  EXPECT_EQ(giant._hp, giant_hp);
  EXPECT_TRUE(flashed);
}

TEST(AreaWaves, FreezeAndTimeStopHoldEveryEnemyExactlyEightSecondsOnce) {
  QuietBattle b;
  Game& g = b.g;
  b.hero()._hp = b.hero()._hp_max = 1e9;
  o_enemy& e = still_enemy(b, 40, 0);
  // Longer than the wave's 240 frames, to show that the wave replaces the timer even when that
  // shortens it. Counting down alone it would need 60 frames to read 240, so within this 30-frame
  // loop that reading can only come from the wave.
  e._alarm[kSlow] = 300;  // a weapon's 10 s slow
  g.rt.create<o_freeze_area_trap>(0, 0, 0);
  g.rt.create<o_timestop_area_trap>(0, 0, 0);
  int slow_sets = 0, stop_sets = 0;
  double last_slow = e._alarm[kSlow], last_stop = e._alarm[kStop];
  for (int n = 0; n < 30; ++n) {
    b.frames(1);
    // A timer set this frame reads 8 s; one left alone drops by a frame.
    if (e._alarm[kSlow] == kWaveHoldFrames) ++slow_sets;
    if (e._alarm[kStop] == kWaveHoldFrames) ++stop_sets;
    if (e._alarm[kSlow] != kWaveHoldFrames) {
      EXPECT_EQ(e._alarm[kSlow], last_slow - 1) << "frame " << n;
    }
    if (e._alarm[kStop] != kWaveHoldFrames) {
      // The stop timer rests at 0 until its wave reaches the enemy, so the expected value is
      // floored there.
      EXPECT_EQ(e._alarm[kStop], std::max(0.0, last_stop - 1));
    }
    last_slow = e._alarm[kSlow];
    last_stop = e._alarm[kStop];
  }
  EXPECT_EQ(slow_sets, 1);  // shortened from 10 s, and only once
  EXPECT_EQ(stop_sets, 1);
  EXPECT_TRUE(e.slowed());
  EXPECT_TRUE(e.stopped());
}

TEST(AreaWaves, AFrozenWaveKeepsItsRadiusAndStillActsInsideIt) {
  QuietBattle b;
  Game& g = b.g;
  auto& wave = g.rt.create<o_dmg_area_trap>(0, 0, 0);
  b.frames(6);
  b.freeze(true);
  b.frames(1);
  // Taken after one frozen frame, so the freeze already holds when the radius is noted. The radius
  // must exceed 40 for the enemy placed at 20 px to be well inside.
  const double r = wave.image_xscale;
  ASSERT_GT(r, 40);
  const plat::InstanceId late = still_enemy(b, 20, 0).id;  // comes into the disc while the world stands
  b.frames(10);
  EXPECT_EQ(wave.image_xscale, r);
  EXPECT_EQ(g._mobs_killed, 1);
  EXPECT_FALSE(g.rt.exists(late));
  b.freeze(false);
  b.frames(2);
  EXPECT_GT(wave.image_xscale, r);
}

}  // namespace
