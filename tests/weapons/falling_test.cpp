// The falling things: the meteorite's fall onto its point and its one explosion, the star that
// stops short and bursts, the chest's items through the view, their lights, and their falls
// going on while the world stands.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/falling.h"

namespace {

// Steps the falling weapons of rows 18, 84 and 77 through a test battle at 30 frames a second and
// checks where they start, whom they hurt and when they go. A case usually places an enemy, fires
// a row so that the weapon takes its aim, then runs frames until landed() turns true or the
// instance is gone. Each test gets its own battle, but cases looped inside one test share it, so
// they remove their enemy and weapon before the next round.
struct FallingThings : ::testing::Test {
  // Must stay the first member: g and view are references reached through it, and members are
  // initialised in order of declaration.
  test::WeaponBattle battle;
  Game& g = battle.g;
  const plat::View& view = g.rt.canvas->view;
};

TEST_F(FallingThings, AMeteoriteFalling100PxMovesNineTimesAndExplodesOnItsPointInStepTen) {
  o_enemy& e = battle.target(battle.hero().x + 20, view.y - 32 + 100);
  o_enemy& near = battle.target(e.x, e.y - 12);  // within its blast, farther from the aim
  const double hp = e._hp;
  auto& m = battle.fire<o_dmg_area_18>(18);
  ASSERT_DOUBLE_EQ(m.x, e.x);
  ASSERT_DOUBLE_EQ(m._y_end, e.y);
  const double hit = m._dmg;
  const plat::InstanceId id = m.id;
  for (int step = 1; step <= 9; ++step) {
    battle.frames(1);
    EXPECT_FALSE(m.landed()) << step;
  }
  // The 9th move overshoots the row while landed() is still false; step ten notices it and sets y
  // back to the row exactly, hence the exact comparisons below.
  EXPECT_GT(m.y, m._y_end) << "past its row after the 9th move";
  EXPECT_NEAR(m.y - m.yprevious, 13, 1e-9);
  battle.frames(1);
  EXPECT_TRUE(m.landed());
  EXPECT_DOUBLE_EQ(m.y, e.y);
  EXPECT_DOUBLE_EQ(m.x, e.x);
  EXPECT_DOUBLE_EQ(e._hp, hp - hit);
  EXPECT_DOUBLE_EQ(near._hp, hp - hit);
  // The landing step leaves 30 frames of life, so the instance is still there after 29 more and
  // gone after the 30th.
  battle.frames(29);
  EXPECT_DOUBLE_EQ(e._hp, hp - hit) << "one explosion";
  EXPECT_TRUE(g.rt.exists(id));
  battle.frames(1);
  EXPECT_FALSE(g.rt.exists(id)) << "1 s after the landing";
}

TEST_F(FallingThings, AMeteoriteAboveItsStartExplodesAtItsFirstStep) {
  // This enemy is 48 px higher than the meteorite's start at 32 px above the view, so the row
  // counts as passed before any fall and the meteorite is moved up to it.
  o_enemy& e = battle.target(battle.hero().x, view.y - 80);
  const double hp = e._hp;
  auto& m = battle.fire<o_dmg_area_18>(18);
  battle.frames(1);
  EXPECT_TRUE(m.landed());
  EXPECT_DOUBLE_EQ(m.y, e.y);
  EXPECT_LT(e._hp, hp);
}

TEST_F(FallingThings, AStarStopsShortOfItsPointAndBursts) {
  for (int k = 0; k < 10; ++k) {
    o_enemy& e = battle.target(battle.hero().x + 30, battle.hero().y + 20);
    const double hp = e._hp;
    auto& star = battle.fire<o_dmg_area_84>(84);
    EXPECT_EQ(star._aim, e.id);
    EXPECT_LE(std::abs(star.x - e.x), 100);
    // The end point is jittered by up to 4 px around the enemy, so it is compared with a tolerance
    // and the flight is measured to _x_end, not to e.x.
    EXPECT_LE(std::abs(star._x_end - e.x), 4);
    EXPECT_EQ(star._y_end, std::ceil(star._y_end));
    EXPECT_DOUBLE_EQ(star.image_alpha, 0.7);
    EXPECT_DOUBLE_EQ(star.image_angle, plat::point_direction(star.x, star.y, star._x_end, star._y_end))
        << "drawn turned along its flight";
    const double sx = star.x, sy = star.y;
    int steps = 0;
    while (!star.landed() && steps < 60) {
      battle.frames(1);
      ++steps;
    }
    ASSERT_TRUE(star.landed());
    const double along = std::hypot(star.x - sx, star.y - sy);
    const double whole = std::hypot(star._x_end - sx, star._y_end - sy);
    EXPECT_GT(whole - along, 0) << "short of its point";
    EXPECT_LT(whole - along, 15);
    // The drawn scale drops to 0 at the burst, while _image_xscale keeps the row's scale for later
    // use.
    EXPECT_EQ(star.image_xscale, 0);
    EXPECT_DOUBLE_EQ(star._image_xscale, battle.row(84).scale);
    EXPECT_DOUBLE_EQ(e._hp, hp - 600 * g._dmg_up * battle.row(84).damage * g.buff[buff_damage]);
    // With the old star and enemy gone, the next round's enemy is the sole candidate for _aim, and
    // the shot after the loop finds no enemy at all.
    star.instance_destroy();
    g.rt.remove(e);
    battle.frames(1);
  }
  // With no enemy it falls straight down onto the jittered point.
  auto& star = battle.fire<o_dmg_area_84>(84);
  const double x = star.x;
  EXPECT_DOUBLE_EQ(star._x_end, x);
  battle.frames(5);
  EXPECT_NEAR(star.x, x, 1e-9);
}

TEST_F(FallingThings, AChestItemFallsInItsEnemysColumnAndLeavesTheViewInAboutASecond) {
  o_enemy& e = battle.target(battle.hero().x - 30, battle.hero().y + 40);
  for (int k = 0; k < 10; ++k) {
    auto& item = battle.fire<o_dmg_area_77>(77);
    EXPECT_LE(std::abs(item.x - e.x), 4);
    EXPECT_DOUBLE_EQ(item.y, view.y - 16);
    EXPECT_GE(item.image_index, 0);
    EXPECT_LT(item.image_index, g.rt.sprites.frame_count(item.sprite_index));
    EXPECT_NEAR(item.direction, 270, 3);
    const plat::InstanceId id = item.id;
    int frames = 0;
    // The id is looked up each time because the item may be destroyed during a frame; the limit of
    // 200 keeps a stuck item from hanging the test.
    while (g.rt.exists(id) && frames < 200) {
      battle.frames(1);
      ++frames;
    }
    // From 16 px above the view to 64 px below it, at 40 to 70 px/s and 300 px/s squared.
    const double drop = view.h + 16 + 64;
    // Solves v*t + 150*t*t = drop for t, 150 being half of 300 px/s squared. With a drop of 320
    // px, 40 px/s gives (-40 + 440) / 300 = 1.33 s and 70 px/s gives about 1.25 s.
    const double slow = (-40 + std::sqrt(40 * 40 + 4 * 150 * drop)) / 300;
    const double fast = (-70 + std::sqrt(70 * 70 + 4 * 150 * drop)) / 300;
    // The faster start bounds the time from below and the slower from above; 0.1 s is three frames
    // of slack for whole steps and the slight tilt.
    EXPECT_GE(frames / 30.0, fast - 0.1);
    EXPECT_LE(frames / 30.0, slow + 0.1);
  }
}

// While the world stands: the three go on falling, landing and hurting, the items go on
// leaving the view; their timers wait.
TEST_F(FallingThings, TheyFallLandAndHurtWhileTheWorldStands) {
  struct Case {
    int row;
    bool lands;  // else it leaves the view
  };
  for (const Case c : {Case{18, true}, Case{84, true}, Case{77, false}}) {
    o_enemy& e = battle.target(battle.hero().x + 10, battle.hero().y + 30);
    const double hp = e._hp;
    // Frozen before the shot, so the whole fall takes place in the standing world.
    battle.freeze(true);
    Falling* f = nullptr;
    switch (c.row) {
      case 18: f = &battle.fire<o_dmg_area_18>(18); break;
      case 84: f = &battle.fire<o_dmg_area_84>(84); break;
      default: f = &battle.fire<o_dmg_area_77>(77); break;
    }
    const plat::InstanceId id = f->id;
    const double life = f->_alarm[kLifeTimer], chain = f->_alarm[kChainTimer];
    // 90 frames outlast the 30 of life given at the landing, so a landed weapon that still exists
    // proves its timer is waiting.
    battle.frames(90);
    EXPECT_LT(e._hp, hp) << c.row;
    if (c.lands) {
      // Asserted before f is used again, since f would dangle if the instance had been removed.
      ASSERT_TRUE(g.rt.exists(id)) << c.row;
      EXPECT_TRUE(f->landed()) << c.row;
      EXPECT_DOUBLE_EQ(f->_alarm[kLifeTimer], 30) << c.row << ": reloaded at the landing, then waiting";
      EXPECT_DOUBLE_EQ(f->_alarm[kChainTimer], chain) << c.row;
    } else {
      EXPECT_FALSE(g.rt.exists(id)) << c.row << " left the view";
      (void)life;
    }
    battle.freeze(false);
    g.rt.remove(e);
    battle.clear(c.row == 18 ? obj::o_dmg_area_18 : c.row == 84 ? obj::o_dmg_area_84 : obj::o_dmg_area_77);
    battle.frames(1);
  }
}

TEST_F(FallingThings, TheMeteoriteAndTheStarShineFullyWhileFallingAndFadeAfter) {
  battle.row(18).scale = battle.row(84).scale = 1.5;
  auto& m = battle.fire<o_dmg_area_18>(18);
  auto& star = battle.fire<o_dmg_area_84>(84);
  auto hole_of = [&](const plat::Instance& i) { return battle.light_of(i); };
  battle.frames(1);
  EXPECT_DOUBLE_EQ(hole_of(m).diameter, 64 * 1.5);
  EXPECT_DOUBLE_EQ(hole_of(m).strength, 1);
  EXPECT_DOUBLE_EQ(hole_of(star).diameter, 32 * 1.5);
  EXPECT_DOUBLE_EQ(hole_of(star).strength, 1);
  // The two may land in different frames, so this waits for both, at most 60 frames.
  for (int f = 0; f < 60 && !(m.landed() && star.landed()); ++f) battle.frames(1);
  battle.frames(5);
  ASSERT_TRUE(m.landed());
  ASSERT_TRUE(star.landed());
  // Strength is the share of the last second still left: five frames after a landing the timer is
  // at 25, giving 25 / 30, about 0.83. Each light is compared with its own timer.
  EXPECT_DOUBLE_EQ(hole_of(m).strength, m._alarm[kLifeTimer] / 30);
  EXPECT_DOUBLE_EQ(hole_of(star).diameter, 32 * 1.5) << "the star's own scale is 0 by now";
  EXPECT_DOUBLE_EQ(hole_of(star).strength, star._alarm[kLifeTimer] / 30);
}

}  // namespace
