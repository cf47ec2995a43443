// Ground zones: how often they bite an enemy that stays in them, their slows, the sprouting
// patch's first second, the circles of the mirrored and the cloned, the shadow clone's pose,
// the ring's light, and what runs on while the world is frozen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/canvas.h"
#include "platform/particles.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/ground_zones.h"
#include "world/light_holes.h"

namespace {

struct GroundZones : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  double hits(const o_enemy& e, double dmg) { return (e._hp_max - e._hp) / dmg; }
};

TEST_F(GroundZones, AnEnemyThatStaysInAZoneForItsWholeLifeIsHitAtEveryTick) {
  struct Case {
    int row;
    double hits;  // the first step (or the step it has grown), then every tick to its last step
    bool slowed;
  };
  const Case cases[] = {
      {22, 16, false},  // 7.5 s, a tick of 0.5 s
      {23, 21, true},   // 10 s
      {48, 16, true}, {49, 16, false},
      {71, 22, false},  // grown at its 30th step, then the 0.25-s ticks from creation: 35, 42, ... 175
      {6, 6, false},    // 2.5 s
      {58, 26, false},  // 12.5 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    battle.clear(obj::o_enemy);
    o_enemy& e = battle.target(battle.hero().x, battle.hero().y);
    WeaponObject& zone = battle.fire(c.row);
    const double dmg = zone._dmg;
    const plat::InstanceId id = zone.id;
    int alive = 0;
    bool slowed = false;
    while (g.rt.exists(id) && alive < 500) {
      battle.frames(1);
      ++alive;
      slowed = slowed || e._alarm[1] > 0;
    }
    EXPECT_DOUBLE_EQ(hits(e, dmg), c.hits);
    EXPECT_EQ(slowed, c.slowed);
  }
}

TEST_F(GroundZones, TheSporePatchBitesOnlyOnceGrownAfterItsFirstSecond) {
  o_enemy& e = battle.target(battle.hero().x, battle.hero().y);
  auto& patch = static_cast<GroundZone&>(battle.fire(71));
  battle.frames(29);
  EXPECT_EQ(e._hp, e._hp_max);
  EXPECT_LT(patch._scale, 1);
  battle.frames(1);
  EXPECT_DOUBLE_EQ(e._hp_max - e._hp, patch._dmg);
}

TEST_F(GroundZones, MirroredTentaclesAndClonesOfEitherFacingHitTheSameCircle) {
  struct Case {
    int row;
    double size, facing;  // facing: the clone's player's; the tentacles' mirror
    double reach;         // px: the circle they hit
  };
  const Case cases[] = {{6, 1, 1, 12}, {6, 1, -1, 12}, {6, 2, -1, 24},
                        {58, 1, 1, 8}, {58, 1, -1, 8}, {58, 2, -1, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    g.buff[buff_scale] = c.size;
    battle.hero().image_xscale = c.facing;
    for (double gap : {c.reach - 0.5, c.reach + 0.5}) {
      battle.clear(obj::o_enemy);
      battle.clear(obj::o_dmg_area_6);
      battle.clear(obj::o_dmg_area_58);
      // the enemy's box starts gap px right of the point the zone stands on
      o_enemy& e = battle.target(battle.hero().x, battle.hero().y);
      WeaponObject& zone = battle.fire(c.row);
      if (c.row == 6) zone.image_xscale = c.facing * std::abs(zone.image_xscale);
      const plat::Box box = battle.hit_box(e);
      e.x += zone.x + gap - box.left;
      e.y += zone.y - (box.top + box.bottom) / 2;
      g.rt.collision->moved(e);
      battle.frames(1);
      EXPECT_EQ(e._hp < e._hp_max, gap < c.reach) << gap;
    }
  }
  battle.hero().image_xscale = 1;
}

TEST_F(GroundZones, TheShadowCloneKeepsThePlayersPoseAndFacingInBlack) {
  o_player& p = battle.hero();
  p.image_index = 2;
  p.image_xscale = -1;
  WeaponObject& clone = battle.fire(58);
  p.image_index = 0;
  p.image_xscale = 1;
  battle.frames(3);
  EXPECT_EQ(clone.sprite_index, p.sprite_index);
  EXPECT_EQ(clone.image_index, 2);
  EXPECT_EQ(clone.image_xscale, -1);
  EXPECT_EQ(clone.image_yscale, 1);
  EXPECT_EQ(clone.image_blend, plat::c_black);
  EXPECT_GT(clone.depth, -clone.y) << "a hair behind the character standing on it";
  EXPECT_LT(clone.depth, -clone.y + 0.01);
}

// The clone stands where the character stands, a hair behind it: a character standing still
// shows on top of its black copy, pixel for pixel as it shows without one.
TEST_F(GroundZones, AStandingCharacterShowsOverItsShadowClone) {
  const o_player& p = battle.hero();
  auto shot = [&] {
    g.rt.drawing_enabled = true;
    battle.frames(1);
    g.rt.drawing_enabled = false;
    if (const char* out = std::getenv("GRIMVALE_SHOT_DIR"))
      g.rt.canvas->save_screenshot((std::filesystem::path(out) / "shadow_clone.png").string());
    return g.rt.canvas->screenshot();
  };
  const plat::Image alone = shot();
  const WeaponObject& clone = battle.fire(58);
  battle.frames(2);
  const plat::Image with_clone = shot();
  ASSERT_EQ(clone.x, p.x);
  ASSERT_EQ(clone.y, p.y);
  // The character's box on the screen.
  const plat::View& v = g.rt.canvas->view;
  const double k = alone.w / v.w;
  const plat::Box b = g.rt.collision->bbox(p);
  int same = 0, all = 0, black = 0;
  for (int y = static_cast<int>((b.top - v.y) * k); y < static_cast<int>((b.bottom - v.y) * k); ++y)
    for (int x = static_cast<int>((b.left - v.x) * k); x < static_cast<int>((b.right - v.x) * k); ++x) {
      if (!alone.inside(x, y)) continue;
      const plat::Rgba a = alone.at(x, y), c = with_clone.at(x, y);
      ++all;
      same += a.r == c.r && a.g == c.g && a.b == c.b;
      black += c.r + c.g + c.b < 30 && a.r + a.g + a.b >= 30;
    }
  ASSERT_GT(all, 100);
  EXPECT_EQ(black, 0) << "none of the character is hidden by the black copy";
  EXPECT_GT(same, all * 6 / 10) << "the character looks as it does alone (the clone shows round it)";
}

TEST_F(GroundZones, TheRingOfFiresLightGrowsWithItsDiscAndFadesWithItsLife) {
  battle.target(battle.hero().x + 40, battle.hero().y);
  auto& ring = static_cast<GroundZone&>(battle.fire(22));
  auto ring_light = [&] { return battle.light_of(ring); };
  battle.frames(15);
  EXPECT_NEAR(ring_light().diameter, 32, 1e-6);
  battle.frames(15 + 82);  // full size; half its life gone (112.5 of 225 frames, nearly)
  EXPECT_NEAR(ring_light().diameter, 64, 1e-6);
  EXPECT_NEAR(ring_light().strength, 113.0 / 225, 1e-6);
}

TEST_F(GroundZones, WhileFrozenRingsSpreadPatchesSproutTentaclesRiseAndRunesStand) {
  battle.target(battle.hero().x + 30, battle.hero().y);
  plat::Particles& parts = *g.rt.particles;
  battle.freeze(true);
  battle.frames(1);
  for (int row : {22, 23, 48, 49, 71, 6, 58}) {
    SCOPED_TRACE(row);
    auto& zone = static_cast<GroundZone&>(battle.fire(row));
    const double angle = zone._image_angle;
    battle.frames(40);
    EXPECT_DOUBLE_EQ(zone._alarm[kLifeTimer], zone._alarm_max[kLifeTimer]);  // it neither ticks nor ends
    EXPECT_DOUBLE_EQ(zone._image_angle, angle);
    if (row == 22 || row == 23) { EXPECT_NEAR(zone._radius, zone._radius_max, 1e-9); }
    if (row == 71) { EXPECT_EQ(zone._scale, 1); }
    if (row == 6) { EXPECT_GE(zone.image_index, 4); }
    battle.clear(zone.object_index);
  }
  EXPECT_GT(parts.count(g._ps[kParticlesBelow]), 0);
}

}  // namespace
