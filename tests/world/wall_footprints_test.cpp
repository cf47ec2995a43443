// Walls block with their footprints: the character and the crowd walk into every look from
// every side and slide past it, pass behind its crown, never end up inside it by turning, and
// the ground never makes a wall on the character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/names.h"
#include "assets/ground.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "tests/world/battle_fixture.h"
#include "world/o_back.h"

namespace {

constexpr double kFar = 400;  // walls stand here, well away from the start's clearing

struct Look {
  plat::SpriteId sprite;
  double xscale, yscale;
};

// Every look of a map; map 13's one look also at the far ends of its sizes.
std::vector<Look> looks_of(int map) {
  std::vector<Look> out;
  for (int k = 0; k < art::wall_looks_of(map); ++k) {
    out.push_back({art::first_wall_of(map) + k, 1, 1});
    out.push_back({art::first_wall_of(map) + k, -1, 1});
  }
  if (map == 13) {
    out.push_back({spr::s_wall_13_0, 0.5, 1.5});
    out.push_back({spr::s_wall_13_0, 1.5, 0.5});
  }
  return out;
}

std::string name_of(const Game& g, const Look& l) {
  return g.rt.sprites.get(l.sprite).name + " x" + std::to_string(l.xscale) + " y" + std::to_string(l.yscale);
}

struct Walls : test::QuietBattle {
  Walls() {
    clear(obj::o_back);  // no ground walls: only the test's own
    hero()._hp = hero()._hp_max = 1e12;
  }
  o_wall& stand(const Look& l, double x = kFar, double y = kFar) {
    auto& w = g.rt.create<o_wall>(x, y, 0);
    w.sprite_index = l.sprite;
    w.image_index = 0;
    w.image_xscale = l.xscale;
    w.image_yscale = l.yscale;
    g.rt.collision->moved(w);
    return w;
  }
  plat::Box box(const plat::Instance& i) { return g.rt.collision->bbox(i); }
  bool inside_a_wall(const plat::Instance& i) { return g.rt.collision->meeting(i, i.x, i.y, obj::o_wall); }
  // Places an instance so that its box's centre lies at (cx, cy).
  void centre_at(plat::Instance& i, double cx, double cy) {
    const plat::Box b = box(i);
    i.x += cx - (b.left + b.right) / 2;
    i.y += cy - (b.top + b.bottom) / 2;
    g.rt.collision->moved(i);
  }
  // The right mouse button held with the pointer on a world point.
  void steer_to(double wx, double wy) {
    const plat::View& v = g.rt.canvas->view;
    g.rt.input.key_down(plat::Key::Rmb);
    g.rt.input.pointer_move(0, (wx - v.x) * g.rt.display.window_w / v.w, (wy - v.y) * g.rt.display.window_h / v.h);
  }
  void let_go() {
    for (plat::Key k : {plat::Key::W, plat::Key::A, plat::Key::S, plat::Key::D, plat::Key::Rmb}) g.rt.input.key_up(k);
  }
};

// How far apart two boxes' centres must start along a direction to be clear of each other.
double clear_distance(const plat::Box& a, const plat::Box& b) {
  return (a.right - a.left + b.right - b.left) / 2 + (a.bottom - a.top + b.bottom - b.top) / 2 + 6;
}

struct Walk {
  int longest_still = 0;
  double progress = 0;  // along the walk's direction
  bool entered = false;
};

class WallsOfMap : public ::testing::TestWithParam<int> {};

// From each of eight directions, by the keys and by the mouse, the character walks at a look's
// footprint. Walking slantwise it slides along and passes; walking straight by a key it stops
// against the footprint (sliding needs some motion along the face), having come through the
// crown when it came from above.
TEST_P(WallsOfMap, TheCharacterSlidesPastEveryLookFromEightDirections) {
  for (const Look& look : looks_of(GetParam())) {
    Walls b;
    const o_wall& wall = b.stand(look);
    o_player& hero = b.hero();
    for (int dir = 0; dir < 8; ++dir)
      for (bool by_mouse : {false, true}) {
        SCOPED_TRACE(name_of(b.g, look) + " direction " + std::to_string(dir * 45) + (by_mouse ? " mouse" : " keys"));
        const double ux = std::round(plat::dcos(dir * 45.0)), uy = -std::round(plat::dsin(dir * 45.0));
        const double n = std::hypot(ux, uy);
        const plat::Box foot = b.box(wall);
        const double fx = (foot.left + foot.right) / 2, fy = (foot.top + foot.bottom) / 2;
        const double r = clear_distance(foot, b.box(hero));
        b.let_go();
        hero.speed = 0;
        b.centre_at(hero, fx - ux / n * r, fy - uy / n * r);
        ASSERT_FALSE(b.inside_a_wall(hero));
        b.frames(1);  // the view comes along before the pointer is read through it
        const double x0 = hero.x, y0 = hero.y;
        const bool straight = ux == 0 || uy == 0;
        Walk walk;
        int still = 0;
        for (int f = 0; f < 400 && walk.progress < 2 * r; ++f) {
          if (by_mouse) {
            // A player's pointer is never exactly in line: a little to one side of straight.
            const double side = straight ? 25 : 0;
            b.steer_to(hero.x + ux / n * 100 - uy / n * side, hero.y + uy / n * 100 + ux / n * side);
          } else {
            if (ux > 0) b.g.rt.input.key_down(plat::Key::D);
            if (ux < 0) b.g.rt.input.key_down(plat::Key::A);
            if (uy > 0) b.g.rt.input.key_down(plat::Key::S);
            if (uy < 0) b.g.rt.input.key_down(plat::Key::W);
          }
          const double px = hero.x, py = hero.y;
          b.frames(1);
          walk.entered = walk.entered || b.inside_a_wall(hero);
          still = hero.x == px && hero.y == py ? still + 1 : 0;
          walk.longest_still = std::max(walk.longest_still, still);
          walk.progress = ((hero.x - x0) * ux + (hero.y - y0) * uy) / n;
          if (!by_mouse && straight && still > 15) break;  // it stands against the face: seen below
        }
        EXPECT_FALSE(walk.entered) << "never inside the footprint";
        if (by_mouse || !straight) {
          EXPECT_LE(walk.longest_still, 15);
          EXPECT_GE(walk.progress, 2 * r) << "it went on past the wall";
          continue;
        }
        // A straight key walk stops flush against the footprint's near face.
        const plat::Box hb = b.box(hero);
        const double gap = ux > 0 ? foot.left - hb.right : ux < 0 ? hb.left - foot.right : uy > 0 ? foot.top - hb.bottom : hb.top - foot.bottom;
        EXPECT_GE(gap, 0);
        EXPECT_LT(gap, hero._speed) << "stopped against the footprint, not before it";
      }
  }
}

// Turning to face the other way while touching a look on any side never puts the character, or
// an enemy, inside it: their masks lie evenly about their feet.
TEST_P(WallsOfMap, TurningWhileTouchingALookNeverEntersIt) {
  for (const Look& look : looks_of(GetParam())) {
    Walls b;
    const o_wall& wall = b.stand(look);
    const plat::Box foot = b.box(wall);
    std::vector<plat::Instance*> actors = {&b.hero()};
    for (int row : {0, 5, 17, 30, 44}) actors.push_back(&b.enemy(0, 0, row));
    for (plat::Instance* a : actors) {
      SCOPED_TRACE(name_of(b.g, look) + " actor " + b.g.rt.sprites.get(a->sprite_index).name);
      const double cy = (foot.top + foot.bottom) / 2, cx = (foot.left + foot.right) / 2;
      for (int side = 0; side < 4; ++side)
        for (double facing : {1.0, -1.0}) {
          a->image_xscale = facing;
          b.centre_at(*a, cx, cy);
          const plat::Box ab = b.box(*a);
          // flush against the face: touching edges do not meet
          if (side == 0) a->x += foot.left - ab.right;
          if (side == 1) a->x += foot.right - ab.left;
          if (side == 2) a->y += foot.top - ab.bottom;
          if (side == 3) a->y += foot.bottom - ab.top;
          b.g.rt.collision->moved(*a);
          ASSERT_FALSE(b.inside_a_wall(*a)) << "side " << side;
          a->image_xscale = -facing;
          b.g.rt.collision->moved(*a);
          EXPECT_FALSE(b.inside_a_wall(*a)) << "side " << side << " after turning";
        }
    }
  }
}

// An enemy walks at a character standing behind a look: straight through its crown, and
// slantwise at its footprint from four sides. It never stands still for long before it reaches
// the character.
TEST_P(WallsOfMap, AnEnemyWalksThroughACrownAndAroundAFootprint) {
  for (const Look& look : looks_of(GetParam())) {
    Walls b;
    const o_wall& wall = b.stand(look);
    const plat::Box foot = b.box(wall), picture = b.g.rt.collision->picture_bbox(wall);
    struct Approach {
      double ux, uy, through_y;  // through_y: the height the path crosses the wall at
    };
    const double crown_y = picture.top + (foot.top - picture.top) / 2;
    const double fy = (foot.top + foot.bottom) / 2, fx = (foot.left + foot.right) / 2;
    const Approach approaches[] = {{1, 0, crown_y}, {-1, 0, crown_y}, {1, 1, fy}, {-1, 1, fy}, {1, -1, fy}, {-1, -1, fy}};
    for (const Approach& a : approaches) {
      if (a.through_y >= foot.top - 1 && a.uy == 0) continue;  // a look with no crown to speak of
      b.clear(obj::o_enemy);
      o_enemy& e = b.enemy(0, 0);
      e._speed = 1.2;
      o_player& hero = b.hero();
      SCOPED_TRACE(name_of(b.g, look) + " from " + std::to_string(a.ux) + "," + std::to_string(a.uy));
      const double n = std::hypot(a.ux, a.uy);
      const double r = clear_distance(foot, b.box(e)) + 8;
      b.centre_at(hero, fx + a.ux / n * r, a.through_y + a.uy / n * r);
      b.centre_at(e, fx - a.ux / n * r, a.through_y - a.uy / n * r);
      if (a.uy == 0) {  // the feet on the crown's height, so the whole walk runs behind it
        hero.y += a.through_y - hero.y;
        e.y += a.through_y - e.y;
      }
      b.g.rt.collision->moved(hero);
      b.g.rt.collision->moved(e);
      ASSERT_FALSE(b.inside_a_wall(e));
      ASSERT_FALSE(b.inside_a_wall(hero));
      int still = 0, longest = 0;
      bool reached = false;
      for (int f = 0; f < 600 && !reached; ++f) {
        const double px = e.x, py = e.y;
        b.frames(1);
        reached = plat::point_distance(e.x, e.y, hero.x, hero.y) <= e._dist_to_attack * e._scale + 1e-6;
        still = e.x == px && e.y == py && !reached ? still + 1 : 0;
        longest = std::max(longest, still);
        ASSERT_FALSE(b.inside_a_wall(e));
      }
      EXPECT_TRUE(reached);
      EXPECT_LE(longest, 15);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, WallsOfMap, ::testing::Range(0, 14));

// The ground fills its window while the character stands right on a wall spot, on every map:
// no wall is ever made over the character, and the other spots still get theirs.
TEST(WallFill, NoWallIsMadeOverTheCharacterStandingOnItsSpot) {
  for (int map = 0; map < 14; ++map) {
    test::ScratchDir dir;
    test::Launch launch(dir.str());
    Game& g = launch.g();
    g.map_choose = map;
    launch.enter(room::r_game);
    g._exp = 0;
    g.rt.first<o_spawner>()->_alarm[0] = g.rt.first<o_spawner>()->_alarm[1] = 1e9;
    o_back& back = *g.rt.first<o_back>();
    o_player& hero = *g.rt.first<o_player>();
    int spots = 0, walls_made = 0;
    for (double cx = 160; cx < 960 && spots < 12; cx += 32)
      for (double cy = 160; cy < 960 && spots < 12; cy += 32) {
        const back_cell& c = back.cell_at(cx, cy);
        if (!c.wall) continue;
        ++spots;
        g.rt.each<o_wall>([&](o_wall& w) { g.rt.remove(w); });
        hero.x = cx + c.wall_x;
        hero.y = cy + c.wall_y;
        hero._hp = hero._hp_max;
        g.rt.collision->moved(hero);
        back._layer_x_prev = back._layer_y_prev = 1e9;  // the next end step fills afresh
        launch.frames(1);
        EXPECT_FALSE(g.rt.collision->meeting(hero, hero.x, hero.y, obj::o_wall)) << "map " << map << " spot " << hero.x << "," << hero.y;
        walls_made += g.rt.count(obj::o_wall);
      }
    EXPECT_EQ(spots, 12) << "map " << map;
    EXPECT_GT(walls_made, 0) << "map " << map;
  }
}

// A spot under another wall's picture gets no wall, though only that wall's footprint blocks:
// the walls keep the spacing of their looks.
TEST(WallFill, ASpotUnderACrownGetsNoWall) {
  test::QuietBattle b;
  Game& g = b.g;
  o_back& back = *g.rt.first<o_back>();
  int checked = 0;
  for (double cx = 160; cx < 800 && checked < 6; cx += 32)
    for (double cy = 160; cy < 800 && checked < 6; cy += 32) {
      const back_cell& c = back.cell_at(cx, cy);
      if (!c.wall) continue;
      b.clear(obj::o_wall);
      const double sx = cx + c.wall_x, sy = cy + c.wall_y;
      // A tree whose crown, not its footprint, covers the spot.
      auto& tree = g.rt.create<o_wall>(sx, sy + 20, 0);
      tree.sprite_index = spr::s_wall_1_0;
      tree.image_index = 0;
      tree.image_xscale = 1;
      tree.x = sx;
      tree.y = sy + 20;
      g.rt.collision->moved(tree);
      ASSERT_TRUE(g.rt.collision->picture_holds_point(tree, sx, sy));
      ASSERT_FALSE(g.rt.collision->holds_point(tree, sx, sy));
      b.hero().x = sx + 100;  // the view keeps the spot in its fill window, the character away from the tree
      b.hero().y = sy;
      back._layer_x_prev = back._layer_y_prev = 1e9;
      b.frames(1);
      bool made = false;
      g.rt.each<o_wall>([&](o_wall& w) { made = made || (w.x == sx && w.y == sy); });
      EXPECT_FALSE(made) << sx << "," << sy;
      ++checked;
    }
  EXPECT_EQ(checked, 6);
}

}  // namespace
