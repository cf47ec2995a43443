// Enemy shots of the four kinds: their flight, their one hit on the character, and the weapons
// that stop them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/world/battle_fixture.h"
#include "weapons/persistent/orbiters.h"
#include "world/o_dmg_area_enemy.h"

namespace {

using test::QuietBattle;

o_dmg_area_enemy& shot(QuietBattle& b, double x, double y, const std::string& type, double dmg) {
  auto& s = b.g.rt.create<o_dmg_area_enemy>(x, y, 0);
  s._type = type;
  s._dmg = dmg;
  return s;
}

struct KindCase {
  const char* type;
  double px_per_s;
};
const KindCase kKinds[] = {{"fire", 80}, {"poison", 60}, {"light", 90}, {"stick", 100}};

class ShotKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ShotKinds, HurtTheCharacterOnceByTheShootersDamageAndEndAStepLater) {
  const KindCase& c = GetParam();
  QuietBattle b;
  o_player& hero = b.hero();
  hero._hp = hero._hp_max = 100;
  auto& s = shot(b, 60, 0, c.type, 7);
  const plat::InstanceId id = s.id;
  int frames = 0;
  while (b.g.rt.exists(id) && num_eq(hero._hp, 100) && frames < 60) {
    b.frames(1);
    ++frames;
  }
  ASSERT_EQ(hero._hp, 93) << "it reached the character";
  EXPECT_TRUE(b.g.rt.exists(id));  // drawn once more in the frame of its hit
  b.frames(1);
  EXPECT_FALSE(b.g.rt.exists(id));
  b.frames(5);
  EXPECT_EQ(hero._hp, 93);
}

TEST_P(ShotKinds, FlyTwoSecondsOfWorldTimeAndStandStillWhileItIsFrozen) {
  const KindCase& c = GetParam();
  QuietBattle b;
  auto& s = shot(b, 60, 0, c.type, 7);
  s.direction = 90;  // up, away from everyone
  const plat::InstanceId id = s.id;
  b.frames(20);
  b.freeze(true);
  const double y = s.y;
  b.frames(90);
  EXPECT_EQ(s.y, y);
  b.freeze(false);
  const bool stick = std::string(c.type) == "stick";
  double last_y = s.y;
  int frames = 20;
  while (b.g.rt.exists(id) && frames < 100) {
    last_y = s.y;
    EXPECT_EQ(s.image_xscale, stick ? 1 : 0.7);
    EXPECT_EQ(s.image_alpha, stick ? 1 : 0.3);
    b.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_NEAR(-last_y, 59 * c.px_per_s / 30, 1e-6);  // "about 160 px" for a fire shot
}

INSTANTIATE_TEST_SUITE_P(Cases, ShotKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(ShotBlockers, AnOrbitingCrossStopsAShotThatHitsNothingElse) {
  QuietBattle b;
  Game& g = b.g;
  o_player& hero = b.hero();
  auto& cross = g.rt.create<o_dmg_area_35>(hero.x, hero.y, kDepthUpperParticles);
  cross._count_max = 1;
  b.frames(250);  // its orbit widens by 3 px a second
  ASSERT_TRUE(cross.live());
  // Just outside the Cross on its orbit, flying in toward the character.
  const double d = std::hypot(cross.x - hero.x, cross.y - hero.y);
  ASSERT_GT(d, 14);
  const double ux = (cross.x - hero.x) / d, uy = (cross.y - hero.y) / d;
  auto& s = shot(b, cross.x + 3 * ux, cross.y + 3 * uy, "light", 7);
  const plat::InstanceId id = s.id;
  b.frames(1);
  EXPECT_FALSE(g.rt.exists(id));
  EXPECT_EQ(hero._hp, hero._hp_max);
}

TEST(ShotBlockers, AShotOnTheCharacterAndABlockerHurtsAndEndsInOneStep) {
  QuietBattle b;
  Game& g = b.g;
  o_player& hero = b.hero();
  g.weapon_array[35].scale = 8;  // a Cross big enough to cover the character on its orbit
  auto& cross = g.rt.create<o_dmg_area_35>(hero.x, hero.y, kDepthUpperParticles);
  cross._count_max = 1;
  b.frames(2);
  ASSERT_TRUE(g.rt.collision->meeting(hero, hero.x, hero.y, obj::o_dmg_area_35));
  auto& s = shot(b, hero.x, hero.y, "fire", 9);
  const plat::InstanceId id = s.id;
  b.frames(1);
  EXPECT_FALSE(g.rt.exists(id));
  EXPECT_EQ(hero._hp, hero._hp_max - 9);
}

}  // namespace
