// The edge flyers: where they come in and what they run at, their mirrored sprites, the far
// border that ends the creatures and not Chaos, Chaos's draws, and what goes on while the world
// stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/runtime.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/edge_flyers.h"

namespace {

struct EdgeFlyers : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  const plat::View& view = g.rt.canvas->view;

  EdgeFlyer& fire(int row) {
    switch (row) {
      case 54: return battle.fire<o_dmg_area_54>(54);
      case 60: return battle.fire<o_dmg_area_60>(60);
      case 69: return battle.fire<o_dmg_area_69>(69);
      default: return battle.fire<o_dmg_area_107>(107);
    }
  }
  bool on_border(const plat::Instance& i) const {
    const bool on_x = (i.x == view.x || i.x == view.x + view.w) && i.y >= view.y && i.y <= view.y + view.h;
    const bool on_y = (i.y == view.y || i.y == view.y + view.h) && i.x >= view.x && i.x <= view.x + view.w;
    return on_x || on_y;
  }
};

constexpr int kRows[] = {54, 60, 69, 107};

TEST_F(EdgeFlyers, EachComesInOnTheBorderAndRunsAtTheEnemyOrElseAtThePlayer) {
  const double px = battle.hero().x, py = battle.hero().y;
  for (int row : kRows)
    for (int k = 0; k < 10; ++k) {
      EdgeFlyer& f = fire(row);
      EXPECT_TRUE(on_border(f)) << row << " at " << f.x << ", " << f.y;
      EXPECT_NEAR(f.direction, plat::point_direction(f.x, f.y, px, py), 1e-9) << row;
      if (row == 107) {
        EXPECT_GE(f._speed * 30, 90);
        EXPECT_LT(f._speed * 30, 140);
        EXPECT_EQ(f.image_speed, 0);
        EXPECT_NE(std::ranges::find(chaos_sprites(), f.sprite_index), chaos_sprites().end());
      } else {
        EXPECT_DOUBLE_EQ(f._speed * 30, row == 60 ? 90 : 80);
        EXPECT_DOUBLE_EQ(f.image_speed, 0.25);
        EXPECT_GE(f.image_index, 0);
        EXPECT_LE(f.image_index, 3);
      }
      f.instance_destroy();
    }
  // Every sprite Chaos may take is a painted battle sprite with a mask of its own.
  for (plat::SpriteId id : chaos_sprites()) {
    const plat::Sprite& sprite = g.rt.sprites.get(id);
    EXPECT_FALSE(sprite.placeholder) << id;
    EXPECT_FALSE(sprite.mask_at(0).empty()) << id;
  }
  // With an enemy about, the one nearest the jittered point: the only one there is.
  o_enemy& e = battle.target(px + 40, py - 20);
  for (int row : kRows) {
    EdgeFlyer& f = fire(row);
    EXPECT_NEAR(f.direction, plat::point_direction(f.x, f.y, e.x, e.y), 1e-9) << row;
  }
}

TEST_F(EdgeFlyers, AFlyerHeadingLeftIsMirroredAndOneHeadingStraightUpOrDownIsNot) {
  struct Case {
    double direction;
    bool mirrored;
  };
  const Case cases[] = {{0, false}, {89.5, false}, {90, false}, {90.5, true}, {180, true},
                        {269.5, true}, {270, false}, {300, false}};
  for (const Case& c : cases) {
    EdgeFlyer& f = fire(54);
    f.x = battle.hero().x, f.y = battle.hero().y;
    f.direction = c.direction;
    battle.frames(2);
    EXPECT_EQ(f.image_xscale < 0, c.mirrored) << c.direction;
    EXPECT_DOUBLE_EQ(std::abs(f.image_xscale), battle.row(54).scale) << c.direction;
    f.instance_destroy();
  }
}

TEST_F(EdgeFlyers, CreaturesEndBeyondTheFarBorderAndChaosOnlyWithItsLife) {
  for (int row : kRows) {
    EdgeFlyer& f = fire(row);
    f.x = view.x;
    f.y = view.y + view.h / 2;
    f.direction = 0;  // straight across
    const plat::InstanceId id = f.id;
    double last_x = f.x;
    int frames = 0;
    while (g.rt.exists(id) && frames < 400) {
      last_x = g.rt.find(id)->x;
      battle.frames(1);
      ++frames;
    }
    if (row == 107) {
      EXPECT_EQ(frames, 9 * 30) << "Chaos lives its 9 s, far beyond the view";
      EXPECT_GT(last_x, view.x + view.w + 64);
    } else {
      // Gone in the first step that finds it more than 64 px past the far border.
      EXPECT_GT(last_x, view.x + view.w + 64) << row;
      EXPECT_LE(last_x, view.x + view.w + 64 + 3) << row;
      EXPECT_LT(frames, 9 * 30) << row;
    }
  }
}

TEST_F(EdgeFlyers, ChaosDrawsASlowOrAStopForSomeFlightsAndHandsItToWhatItHurts) {
  int slow = 0, stop = 0;
  constexpr int kFlights = 2000;
  for (int k = 0; k < kFlights; ++k) {
    EdgeFlyer& f = fire(107);
    EXPECT_FALSE(f._ice > 0 && f._stun > 0);
    for (double s : {f._ice, f._stun})
      if (s > 0) {
        EXPECT_GE(s, 0.5);
        EXPECT_LT(s, 3);
      }
    slow += f._ice > 0;
    stop += f._stun > 0;
    EXPECT_DOUBLE_EQ(f._rad, 8 * std::abs(f.image_xscale));
    f.instance_destroy();
  }
  EXPECT_NEAR(slow, kFlights * 0.10, kFlights * 0.025);
  EXPECT_NEAR(stop, kFlights * 0.09, kFlights * 0.025);

  // Over a circle of 8 s squared: at size 1.5, 18 px.
  battle.row(107).scale = 1.5;
  const double px = battle.hero().x, py = battle.hero().y;
  o_enemy& in = battle.target(px, py + 16);
  o_enemy& out = battle.target(px, py - 60);
  EdgeFlyer& f = fire(107);
  f.x = px, f.y = py;
  f._speed = 0;
  f._ice = 0;
  f._stun = 2;
  const double hp = in._hp;
  battle.frames(1);
  EXPECT_DOUBLE_EQ(in._hp, hp - f._dmg);
  EXPECT_NEAR(in._alarm[2], 60, 1);
  EXPECT_DOUBLE_EQ(out._hp, hp);
}

// While the world stands every flyer stands; the creatures keep running on the spot, the
// timers wait, and what a flyer stands on is still hurt.
TEST_F(EdgeFlyers, WhileTheWorldStandsTheyStandAnimateAndStillHurt) {
  for (int row : kRows) {
    EdgeFlyer& f = fire(row);
    battle.frames(2);
    battle.freeze(true);
    const double x = f.x, y = f.y, frame = f.image_index, life = f._alarm[kLifeTimer];
    o_enemy& e = battle.target(x, y + 2);
    const double hp = e._hp;
    battle.frames(10);
    EXPECT_DOUBLE_EQ(f.x, x) << row;
    EXPECT_DOUBLE_EQ(f.y, y) << row;
    EXPECT_DOUBLE_EQ(f._alarm[kLifeTimer], life) << row;
    if (row == 107)
      EXPECT_EQ(f.image_index, frame);
    else
      EXPECT_NE(f.image_index, frame) << row;
    EXPECT_DOUBLE_EQ(e._hp, hp - f._dmg) << row << ": hurt once, for the whole standing contact";
    battle.freeze(false);
    f.instance_destroy();
    g.rt.remove(e);
  }
}

}  // namespace
