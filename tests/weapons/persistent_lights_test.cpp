// The light holes the drifting orbiters, chasers and auras cut in the darkness, measured on live
// instances at size 1.5: the Flame manuscript 64 s, the glowworm 32 |s|, the pumpkin 64 |s| of
// its own smaller scale, the Hot ball 96 s and the Dazzling ball 64 x its pulsing |q|.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/weapons/battle.h"
#include "world/light_holes.h"

namespace {

struct Lights : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  // The diameter of the hole centred on the instance (0: none).
  double hole_at(const plat::Instance& i) {
    LightHoles holes;
    light_holes(g, holes);
    for (const LightHole& h : holes)
      if (h.x == i.x && h.y == i.y && h.strength == 1) return h.diameter;
    return 0;
  }
};

TEST_F(Lights, EachLitWeaponCutsItsHoleAtItsOwnSizeAndTheOthersNone) {
  g.buff[buff_scale] = 1.5;
  struct Case {
    int row;
    double diameter;
  };
  const Case cases[] = {{12, 64 * 1.5}, {32, 32 * 1.5}, {53, 64 * 0.7 * 1.5}, {24, 96 * 1.5}, {13, 0}, {29, 0}, {26, 0}};
  for (const Case& c : cases) {
    auto& w = static_cast<plat::Instance&>(
        g.rt.instance_create(battle.hero().x + 60, battle.hero().y - 40, 0, battle.row(c.row).area_object));
    battle.frames(1);
    w.x = battle.hero().x + 60;  // a chaser may have moved: hold it where the test looks
    w.y = battle.hero().y - 40;
    EXPECT_NEAR(hole_at(w), c.diameter, 1e-9) << "row " << c.row;
    g.rt.remove(w);
  }
}

TEST_F(Lights, TheDazzlingBallsHolePulsesWithItsRadius) {
  g.buff[buff_scale] = 1.5;
  auto& ball = battle.fire<o_dmg_area_67>(67);
  for (const double phase : {30.0, 90.0, 180.0, 270.0}) {
    ball._xscale = phase;
    battle.frames(1);
    ball.x += 100;  // away from the character's light
    const double q = 1.5 * 2 * std::sin(phase * M_PI / 180);
    EXPECT_NEAR(hole_at(ball), std::abs(q) < 1e-9 ? 0 : 64 * std::abs(q), 1e-6) << "phase " << phase;
    ball.x -= 100;
  }
}

}  // namespace
