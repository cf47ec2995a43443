/*
 * Puts the Observer into a test battle and checks its contact hits, its charge, its second phase
 * and its halt in a frozen world. The character's loss in each frame is the measure of contact
 * damage, and hits_of turns such a run into gaps and sizes. The boss's health is kept on a
 * separate hitbox found through _dmg_area_0, so a test changes phase by writing that hitbox's _hp
 * as a share of the boss's _hp_max.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/math.h"
#include "tests/world/mega_fixture.h"
#include "world/scr_mega.h"

namespace {

using test::MegaBattle;

// Frames between the hits in a run of per-frame losses, and the hits' sizes.
struct Hits {
  std::vector<int> gaps;
  std::vector<double> sizes;
};
// Losses of 0, 5, 0, 0, 5 give the sizes 5, 5 and the single gap 3: there is one gap fewer than
// hits, and the frames before the first hit are not counted.
Hits hits_of(const std::vector<double>& losses) {
  Hits h;
  int last = -1;
  for (int k = 0; k < static_cast<int>(losses.size()); ++k) {
    if (losses[static_cast<std::size_t>(k)] <= 1e-9) continue;
    if (last >= 0) h.gaps.push_back(k - last);
    h.sizes.push_back(losses[static_cast<std::size_t>(k)]);
    last = k;
  }
  return h;
}

TEST(Observer, HitsACharacterUnderItOnItsContactTimerByStateAndPhase) {
  struct Case {
    const char* name;
    bool phase2, charging;
    int gap;
    double hit;  // times _dmg
  } cases[] = {
      {"charging", false, true, 30, 1},
      {"waiting", false, false, 30, 0.5},
      {"charging in phase 2", true, true, 15, 2},
      {"waiting in phase 2", true, false, 15, 1},
  };
  // The base damage is 50, so the four rows expect hits of 50, 25, 100 and 50.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MegaBattle b;
    auto& boss = b.bring<o_mega_observer>(0, 1, 2);
    ASSERT_EQ(boss._dmg, 50);
    b.frames(1);  // the set-up
    if (c.phase2) b.hitbox(boss._dmg_area_0)._hp = boss._hp_max * 0.49;
    std::vector<double> losses;
    for (int k = 0; k < 130; ++k) {
      // Set again before each frame, so that no charge can start and change the damage factor
      // during the run.
      if (!c.charging) {
        boss._wtd = "wait";
        boss._alarm[o_mega_observer::kCharge] = 1e9;
      }
      boss.x = b.hero().x;  // the character stands on it the whole time
      boss.y = b.hero().y;
      auto l = b.losses(1);
      losses.push_back(l[0]);
    }
    const Hits h = hits_of(losses);
    // Without this the two loops below would pass on empty lists. At a gap of 30 frames, 130
    // frames have room for four hits.
    ASSERT_GE(h.sizes.size(), 4u);
    for (int gap : h.gaps) EXPECT_EQ(gap, c.gap);
    for (double size : h.sizes) EXPECT_DOUBLE_EQ(size, c.hit * boss._dmg);
  }
}

TEST(Observer, ChargesToAPointJustBeyondTheCharacterThenWandersAroundThem) {
  MegaBattle b;
  auto& boss = b.bring<o_mega_observer>(0);
  b.frames(1);  // its first step starts the first charge
  EXPECT_EQ(boss._wtd, "attack0");
  // The aim lies 64 px past the character, on the side away from where the boss started.
  EXPECT_NEAR(boss._aim_x, b.hero().x - 64, 1e-6);  // it came from the right
  EXPECT_NEAR(boss._aim_y, b.hero().y, 1e-6);
  double nearest = 1e9;
  bool waited = false;
  for (int k = 0; k < 140 && !waited; ++k) {
    b.frames(1);
    // The smallest distance is kept over the whole flight, because the boss flies past the
    // character and is farther off again when it begins to wait.
    nearest = std::min(nearest, plat::point_distance(boss.x, boss.y, b.hero().x, b.hero().y));
    waited = boss._wtd == "wait";
  }
  EXPECT_LT(nearest, 80) << "it closes in on the character";
  ASSERT_TRUE(waited) << "it arrives within one charge period";
  EXPECT_LE(std::fabs(boss._aim_x - b.hero().x), 150);
  EXPECT_LE(std::fabs(boss._aim_y - b.hero().y), 150);
  EXPECT_GT(boss._speed, boss._speed_base_max) << "it slows down from the charge over time";
}

TEST(Observer, TakesItsSecondPhaseStrictlyBelowHalfWithSevenLongerTentacles) {
  MegaBattle b;
  auto& boss = b.bring<o_mega_observer>(0);
  o_enemy& hitbox = b.hitbox(boss._dmg_area_0);
  b.frames(20);
  ASSERT_EQ(boss._body.size(), 3u);
  for (const auto& chain : boss._body) EXPECT_EQ(chain.size(), 7u);
  // Half is tested from both sides: first the exact value, which must change nothing, then one
  // point less.
  hitbox._hp = boss._hp_max * 0.5;
  b.frames(3);
  EXPECT_EQ(boss._body.size(), 3u) << "exactly half is still phase 1";
  EXPECT_EQ(boss._stage_koef_alarm, 1);
  hitbox._hp = boss._hp_max * 0.5 - 1;
  b.frames(20);
  ASSERT_EQ(boss._body.size(), 7u);
  for (const auto& chain : boss._body) EXPECT_EQ(chain.size(), 10u);
  EXPECT_EQ(boss._stage_koef_dmg, 2);
  EXPECT_EQ(boss._stage_koef_alarm, 2);
  EXPECT_EQ(boss._stage_koef_speed, 1.5);
  EXPECT_EQ(hitbox.image_blend, kMegaPhase2Blend);
}

TEST(Observer, StandsStillWhileTheWorldIsFrozen) {
  MegaBattle b;
  auto& boss = b.bring<o_mega_observer>(0);
  b.frames(10);
  b.freeze(true);
  // The values to compare are read one frame into the freeze, so that they describe a world
  // already at rest.
  b.frames(1);
  const double x = boss.x, y = boss.y, charge = boss._alarm[o_mega_observer::kCharge];
  const std::size_t links = boss._body[0].size();
  b.frames(30);
  EXPECT_EQ(boss.x, x);
  EXPECT_EQ(boss.y, y);
  EXPECT_EQ(boss._alarm[o_mega_observer::kCharge], charge);
  EXPECT_EQ(boss._body[0].size(), links);
  b.freeze(false);
  b.frames(5);
  EXPECT_NE(boss.x, x);
}

}  // namespace
