/*
 * Checks the particle types against their table and the two particle systems, above and below,
 * through a change of room, a freeze and the end of the game. The tests of types use the menu,
 * where they can count exactly what they burst themselves; the tests of the battle use a quiet
 * one. A burst goes through scr_pt_burst with a type's name, and the particles are then read back
 * one by one. Lives are in seconds, at 30 frames each.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/rooms.h"
#include "tests/core/launch.h"
#include "tests/world/battle_fixture.h"
#include "world/o_pt.h"
#include "world/particle_table.h"
#include "world/scr_effects.h"

namespace {

// Red sits in the lowest byte and blue in the third: 255, 128, 0 gives 33023.
constexpr plat::Colour rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

// A game past its splash, in the menu, where nothing bursts by itself.
struct MenuGame {
  // The order of the members matters: launch is built from dir, and g from launch. They are
  // destroyed in reverse, so the directory outlasts the game that uses it.
  test::ScratchDir dir;
  test::Launch launch{dir.str()};
  Game& g = launch.g();
  MenuGame() { launch.enter(room::r_menu); }
  plat::Particles& p() { return *g.rt.particles; }
  plat::ParticleSystemId above() { return g._ps[kParticlesAbove]; }
  // Goes from a name to the id the game stored for it and then to the type. The result is
  // dereferenced unchecked, so the type must still exist, which it no longer does after the game
  // has ended.
  const plat::ParticleType& type(int name) { return *p().type(g.pt_type[static_cast<std::size_t>(name)]); }
};

// Most types are sampled at birth, halfway or at death, which fixes the ends and the middle of a
// blend. Alpha need not fall all the time: pt_poison_0 has 0.25 at a quarter of its life, 0.5 at
// half and 0 at the end.
TEST(ParticleTypes, ColourAndAlphaFollowTheirTableOverTheLife) {
  MenuGame m;
  struct Case {
    int name;
    double t;  // life fraction: 0 at birth, 1 at death
    plat::Colour colour;
    double alpha;
  };
  const Case cases[] = {
      {pt::pt_fire_0, 0, rgb(255, 255, 0), 1},      {pt::pt_fire_0, 0.5, rgb(128, 0, 0), 0.5},
      {pt::pt_fire_0, 1, rgb(64, 64, 64), 0},       {pt::pt_star_1, 0.5, rgb(96, 160, 160), 0.5},
      {pt::pt_poison_0, 0.25, rgb(0, 128, 0), 0.25}, {pt::pt_poison_0, 0.5, rgb(0, 128, 0), 0.5},
      {pt::pt_poison_0, 1, rgb(0, 128, 0), 0},      {pt::pt_water_0, 0.5, rgb(0, 255, 255), 0.7},
      {pt::pt_death_0, 0, rgb(0, 0, 0), 0.9},       {pt::pt_lifepower_1, 0.5, rgb(0, 0, 0), 1},
      {pt::pt_lifepower_1, 1, rgb(64, 64, 64), 0},  {pt::pt_skvern_1, 0.5, rgb(0, 128, 0), 1},
      {pt::pt_rainbow_1, 0, plat::c_white, 0.5},    {pt::pt_white_0, 0.5, plat::c_white, 1},
      {pt::pt_fireworks_1, 0.5, plat::c_white, 0.5}, {pt::pt_sakura_0, 0.5, rgb(236, 142, 208), 0.5},
      {pt::pt_geyser_0, 0.5, rgb(0, 255, 255), 0.9}, {pt::pt_geyser_0, 1, plat::c_white, 1},
      {pt::pt_volcano_0, 0.5, rgb(128, 0, 0), 0.5}, {pt::pt_volcano_1, 1, rgb(64, 64, 64), 1},
      {pt::pt_cipher_1, 0, rgb(0, 0, 255), 0.2},    {pt::pt_tatsu_0, 1, rgb(255, 255, 0), 0},
      {pt::pt_tentacles_1, 0, rgb(0, 104, 171), 1}, {pt::pt_brain_1, 0.5, rgb(135, 204, 17), 0.5},
      {pt::pt_gold_0, 0.7, plat::c_white, 1},       {pt::pt_grass_0, 0.5, plat::c_white, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.name << " at " << c.t);
    EXPECT_EQ(m.type(c.name).colour_at(c.t), c.colour);
    EXPECT_NEAR(m.type(c.name).alpha_at(c.t), c.alpha, 1e-9);
  }
}

TEST(ParticleTypes, EveryTypeIsMadeOnceAndItsParticlesAreBornInRangeAndGoneAfterTheLongestLife) {
  MenuGame m;
  std::array<bool, pt::count> seen{};
  for (const ParticleRow& row : particle_table()) {
    SCOPED_TRACE(::testing::Message() << "type " << row.name);
    // The flag is read before it is set, so a second row with the same name fails here.
    EXPECT_FALSE(seen[static_cast<std::size_t>(row.name)]) << "listed twice";
    seen[static_cast<std::size_t>(row.name)] = true;
    const plat::ParticleType& t = m.type(row.name);
    scr_pt_burst(m.g, kParticlesAbove, 100, 50, row.name, 60);
    // An exact 60 also needs the system to be empty beforehand, which the last check of the
    // previous round makes sure of.
    ASSERT_EQ(m.p().count(m.above()), 60);
    for (int k = 0; k < 60; ++k) {
      const plat::ParticleView v = m.p().particle(m.above(), k);
      EXPECT_GE(v.size, t.size_min - 1e-6);
      EXPECT_LE(v.size, t.size_max + 1e-6);
    }
    // Stops a frame short of the earliest death. A shortest life of 0.5 s is 15 frames, so 14 are
    // run.
    m.launch.frames(static_cast<int>(std::floor(t.life_min * 30)) - 1);
    EXPECT_EQ(m.p().count(m.above()), 60) << "none dies before its shortest life";
    // Covers the rest of the longest life with a little to spare. With lives of 0.5 to 0.7 s this
    // adds 6 + 2 frames to the 14, and 22 is past the 21 of the longest.
    m.launch.frames(static_cast<int>(std::ceil((t.life_max - t.life_min) * 30)) + 2);
    EXPECT_EQ(m.p().count(m.above()), 0);
  }
}

// Single particles are random, so direction is judged by the mean of a large burst, measured from
// the point 100, 50 where it began.
TEST(ParticleTypes, MoveAsTheirTableSays) {
  MenuGame m;
  struct Case {
    int name;
    int frames;
    int dy_sign;  // -1 rising, 0 still, +1 falling (the mean over a burst)
    bool spreads_sideways;
  };
  const Case cases[] = {
      {pt::pt_fire_0, 5, 0, false},     {pt::pt_heal_0, 3, -1, false},  {pt::pt_death_0, 5, -1, true},
      {pt::pt_geyser_0, 5, -1, true},   {pt::pt_beer_0, 3, +1, false},  {pt::pt_gold_0, 2, -1, true},
      {pt::pt_gold_1, 5, +1, true},     {pt::pt_sakura_0, 5, 0, true},  {pt::pt_explosion_0, 5, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.name);
    // Particles of the previous type may still be alive after so few frames and would spoil the
    // mean.
    m.p().system_clear(m.above());
    scr_pt_burst(m.g, kParticlesAbove, 100, 50, c.name, 200);
    m.launch.frames(c.frames);
    const int n = m.p().count(m.above());
    // Some may have died by now, but more than half must be left for the mean to be worth
    // anything.
    ASSERT_GT(n, 100);
    double dy = 0, dx_spread = 0;
    for (int k = 0; k < n; ++k) {
      const plat::ParticleView v = m.p().particle(m.above(), k);
      dy += v.y - 50;
      // Taken without its sign, as particles going left and right would otherwise cancel out to
      // nearly 0.
      dx_spread += std::abs(v.x - 100);
    }
    dy /= n;
    dx_spread /= n;
    // Multiplying by the sign lets one check serve both ways: a mean of -3 for a rising type
    // becomes 3. A type that stays level may drift by 0.2 px at most.
    if (c.dy_sign == 0)
      EXPECT_NEAR(dy, 0, 0.2);
    else
      EXPECT_GT(dy * c.dy_sign, 0.2);
    EXPECT_EQ(dx_spread > 0.05, c.spreads_sideways) << dx_spread;
  }
}

TEST(ParticleSystems, LeavingTheBattleEmptiesBothAndKeepsThemForTheNext) {
  test::QuietBattle b;
  plat::Particles& p = *b.g.rt.particles;
  o_player& hero = b.hero();
  scr_pt_burst(b.g, kParticlesAbove, hero.x, hero.y, pt::pt_fire_0, 30);
  scr_pt_burst(b.g, kParticlesBelow, hero.x, hero.y, pt::pt_death_0, 30);
  b.frames(1);
  EXPECT_EQ(p.count(b.g._ps[kParticlesAbove]), 30);
  EXPECT_EQ(p.count(b.g._ps[kParticlesBelow]), 30);
  // The change of room is carried out during the next frame, so the count is read after it.
  b.g.rt.room_goto(room::r_menu);
  b.frames(1);
  EXPECT_EQ(p.count_all(), 0) << "no particle outlives its room";
  // The systems stay, ready for the next battle.
  scr_pt_burst(b.g, kParticlesBelow, 0, 0, pt::pt_death_0, 5);
  EXPECT_EQ(p.count(b.g._ps[kParticlesBelow]), 5);
}

TEST(ParticleSystems, RunOnWhileTheWorldIsFrozen) {
  test::QuietBattle b;
  plat::Particles& p = *b.g.rt.particles;
  b.freeze(true);
  scr_pt_burst(b.g, kParticlesAbove, 0, 0, pt::pt_heal_0, 50);
  b.frames(5);
  // Confirms that the world really stands still; otherwise the movement below would prove nothing.
  ASSERT_EQ(b.g.game_speed, 0);
  double rise = 0, alpha = 0;
  const int n = p.count(b.g._ps[kParticlesAbove]);
  ASSERT_GT(n, 0);
  for (int k = 0; k < n; ++k) {
    const plat::ParticleView v = p.particle(b.g._ps[kParticlesAbove], k);
    // The burst was at y 0 and up is negative, so subtracting each y gives the mean height gained.
    rise -= v.y / n;
    alpha += v.alpha / n;
  }
  EXPECT_GT(rise, 1) << "a heal's squares still rise";
  EXPECT_LT(alpha, 0.85) << "and fade";
  // Together with the five frames above this makes 30, a full second, well past the 21 frames that
  // 0.7 s take.
  b.frames(25);
  EXPECT_EQ(p.count(b.g._ps[kParticlesAbove]), 0) << "and are gone after their 0.7 s";
}

TEST(ParticleSystems, AreFreedWithTheirTypesWhenTheGameEnds) {
  MenuGame m;
  // The ids are copied while they are valid, because the end of the game overwrites those held in
  // _ps.
  const auto systems = m.g._ps;
  const plat::ParticleTypeId fire = m.g.pt_type[pt::pt_fire_0];
  m.g.rt.game_end();
  // The end asked for above takes a frame to run its clean-up. The particle store itself remains
  // and can still be asked about the old ids.
  m.launch.frames(1);
  EXPECT_FALSE(m.p().system_exists(systems[0]));
  EXPECT_FALSE(m.p().system_exists(systems[1]));
  EXPECT_FALSE(m.p().type_exists(fire));
  // The stored id is reset as well, so nothing is left pointing at a freed system.
  EXPECT_EQ(m.g._ps[0], plat::no_particle_system);
}

}  // namespace
