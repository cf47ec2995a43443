// Coins and bonuses: the magnet flight to the character and what their touch gives.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "tests/world/battle_fixture.h"
#include "world/o_bonus.h"
#include "world/o_dmg_area_bonus.h"
#include "world/o_gold.h"

namespace {

using test::QuietBattle;

// The pull factor starts at -1 and grows by 4/30 a frame, and the coin moves 4 px times the
// factor. The first 7 frames add up to 4 x (0.867 + 0.733 + 0.6 + 0.467 + 0.333 + 0.2 + 0.067) =
// 13.07 px outward; from frame 8 the factor is positive and the coin comes in.
TEST(MagnetFlight, ACoinCaughtBacksOffAbout13PxThenFliesInAt120PxPerSecond) {
  QuietBattle b;
  Game& g = b.g;
  auto& coin = g.rt.create<o_gold>(24, 0, 0);  // within the 32 px pull radius
  const plat::InstanceId id = coin.id;
  double farthest = coin.x;
  int farthest_at = 0;
  for (int k = 1; k <= 15; ++k) {
    b.frames(1);
    ASSERT_TRUE(g.rt.exists(id)) << "collected too early, frame " << k;
    EXPECT_EQ(coin._magnit, 1);
    if (coin.x > farthest) {
      farthest = coin.x;
      farthest_at = k;
    }
  }
  EXPECT_NEAR(farthest - 24, 13.07, 0.01);  // backing off for 7 frames, turning after 0.25 s
  EXPECT_EQ(farthest_at, 7);
  // The factor is a sum of fifteen steps of 4/30, so it is compared with a tolerance.
  EXPECT_TRUE(num_eq(coin._magnit_delta, 1));  // full flight after 0.5 s
  EXPECT_NEAR(coin.speed, 4, 1e-4);
  // After 15 frames the coin is back at about 20 px, and at 4 px a frame it needs some 5 more.
  b.frames(10);
  EXPECT_FALSE(g.rt.exists(id));
  EXPECT_EQ(g._gold, 1);
  EXPECT_EQ(g._gold_current, 1);
  EXPECT_EQ(g._gold_by_mobs, 1);
}

TEST(MagnetFlight, APickupOutsideThePullRadiusLiesStillUntilTheBuffWidensIt) {
  QuietBattle b;
  Game& g = b.g;
  auto& coin = g.rt.create<o_gold>(40, 0, 0);
  b.frames(10);
  EXPECT_EQ(coin._magnit, 0);
  EXPECT_EQ(coin.x, 40);
  // 32 x 1.5 = 48, which now takes in the coin at 40 px.
  g.buff[buff_pickup_radius] = 1.5;  // 48 px
  b.frames(1);
  EXPECT_EQ(coin._magnit, 1);
}

// Backing off alone takes the coin to about 37 px, past the 32 px radius, and the character walks
// the other way, so the catch must hold without being tested against the radius again.
TEST(MagnetFlight, ACaughtCoinFollowsTheWalkingCharacterAndNeverLetsGo) {
  QuietBattle b;
  Game& g = b.g;
  auto& coin = g.rt.create<o_gold>(-24, 0, 0);
  const plat::InstanceId id = coin.id;
  g.rt.input.key_down(plat::Key::D);
  int frames = 0;
  while (g.rt.exists(id) && frames < 90) {
    b.frames(1);
    ++frames;
  }
  g.rt.input.key_up(plat::Key::D);
  EXPECT_FALSE(g.rt.exists(id));
  EXPECT_GT(b.hero().x, 20);  // it did walk away from the coin
  EXPECT_EQ(g._gold, 1);
}

TEST(MagnetFlight, AFrozenWorldHoldsFlyingPickupsButStillForgetsFarOnes) {
  QuietBattle b;
  Game& g = b.g;
  auto& coin = g.rt.create<o_gold>(24, 0, 0);
  auto& far = g.rt.create<o_gold>(10001, 0, 0);
  auto& near_enough = g.rt.create<o_gold>(9999, 0, 0);
  const plat::InstanceId far_id = far.id, kept_id = near_enough.id;
  b.frames(3);
  b.freeze(true);
  // One frozen frame passes before the readings, so they show the held state.
  b.frames(1);
  const double x = coin.x, delta = coin._magnit_delta;
  b.frames(30);
  EXPECT_EQ(coin.x, x);
  EXPECT_EQ(coin.speed, 0);
  EXPECT_EQ(coin._magnit_delta, delta);
  EXPECT_FALSE(g.rt.exists(far_id));
  EXPECT_TRUE(g.rt.exists(kept_id));
  b.freeze(false);
  b.frames(1);
  // The factor goes on from where it stopped; a restart would send the coin backing off again.
  EXPECT_NEAR(coin._magnit_delta, delta + 4.0 / 30, 1e-9);  // resumes at the same factor
  EXPECT_NE(coin.x, x);
}

TEST(MagnetFlight, AHeartHealsAndASkullLetsLooseTheBlackWave) {
  QuietBattle b;
  Game& g = b.g;
  o_player& hero = b.hero();
  hero._hp = 50;
  auto& heart = g.rt.create<o_bonus>(24, 0, 1);
  heart._type = 0;
  heart.sprite_index = spr::s_bonus_0;
  auto& skull = g.rt.create<o_bonus>(-24, 0, 1);
  skull._type = 2;
  skull.sprite_index = spr::s_bonus_2;
  const plat::InstanceId heart_id = heart.id, skull_id = skull.id;
  bool wave = false;
  for (int k = 0; k < 40; ++k) {
    b.frames(1);
    // The wave may come and go within the loop, so it is looked for after each frame and
    // remembered.
    wave = wave || g.rt.count(obj::o_dmg_area_bonus) > 0;
  }
  EXPECT_FALSE(g.rt.exists(heart_id));
  EXPECT_FALSE(g.rt.exists(skull_id));
  EXPECT_EQ(hero._hp, 75);
  EXPECT_EQ(g._bonus_hearts, 1);
  EXPECT_EQ(g._bonus_skulls, 1);
  EXPECT_TRUE(wave);
}

}  // namespace
