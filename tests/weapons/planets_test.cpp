// The Solar sistem in a quiet battle: one planet per firing on rings of 11 px per ordinal, the
// outer ones slower, every glow inside its table, and planets that stand in a pause while one
// still on its way out keeps drifting.
#include "weapons/persistent/planets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "tests/weapons/battle.h"

namespace {

struct Planets : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  static constexpr int kRow = 73;

  // The character owns the system at count 3, firing once a second.
  std::vector<o_dmg_area_73*> own(int frames) {
    weapon_entry& w = battle.row(kRow);
    w.run_state = kWeaponOwned;
    w.count = 3;
    w.period = w.period_base = 1;
    w.period_min = 0.5;
    battle.frames(frames);
    return battle.live<o_dmg_area_73>();
  }
};

TEST_F(Planets, EachFiringAddsThePlanetOfTheNextRingUntilTheCountAndTheFourthIsRefused) {
  const auto after_two = own(31);
  EXPECT_EQ(after_two.size(), 2u) << "one planet per firing, no chain";
  const auto planets = own(150);
  ASSERT_EQ(planets.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(planets[k]->_radius_new, 11.0 * (k + 1));
    EXPECT_EQ(planets[k]->image_index, static_cast<double>(k));
    EXPECT_EQ(planets[k]->_dest, 0);
  }
  EXPECT_GT(planets[0]->_angle_delta, 2.5 * planets[2]->_angle_delta);  // a third of the pace, about
}

TEST_F(Planets, EveryGlowRowStaysInsideTheTenOfTheTable) {
  const int frames = g.rt.sprites.get(spr::s_dmg_area_73_0).frame_count();
  EXPECT_EQ(frames, 11);
  for (int f = 0; f < 40; ++f) {
    const int k = planet_glow_index(f, frames);
    EXPECT_GE(k, 0);
    EXPECT_LT(k, 10) << "frame " << f;
  }
  EXPECT_EQ(planet_glow_index(9, frames), 9);
  EXPECT_EQ(planet_glow_index(10, frames), 0);
}

TEST_F(Planets, TheFirstPlanetTurnsInAboutTwoSecondsAndACooldownUpgradeSpeedsItAtOnce) {
  o_dmg_area_73& first = *own(1).at(0);
  battle.row(kRow).run_state = kWeaponAvailable;
  first._angle_delta = 1;
  battle.frames(30);
  EXPECT_NEAR(first._image_angle, 180, 1e-9);
  battle.row(kRow).period = 0.5;  // R = 2
  battle.frames(15);
  EXPECT_NEAR(first._image_angle, 0, 1e-6) << "a whole turn, the excess kept";
}

TEST_F(Planets, InAPausePlanetsStandOnTheirRingsButStillDriftOutward) {
  o_dmg_area_73& first = *own(31).at(0);
  battle.freeze(true);
  const double angle = first._image_angle, radius = first._radius;
  ASSERT_LT(radius, 10.5);
  battle.frames(3);
  EXPECT_EQ(first._image_angle, angle);
  EXPECT_NEAR(first._radius, radius + 0.9, 1e-9);
}

}  // namespace
