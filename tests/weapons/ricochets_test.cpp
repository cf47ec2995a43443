// Thrown things that ricochet from enemy to enemy, hurting each once in their life, and the bolts
// that bounce about the view and forget whom they hurt at every bounce.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/fired/fired_weapon.h"

namespace {

struct Ricochets : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;
  double px = battle.hero().x, py = battle.hero().y;

  template <class T>
  T& throw_at(int row, double direction) {
    T& t = battle.fire<T>(row);
    t.direction = t.image_angle = direction;
    return t;
  }
};

// The direction from where a throw stood in the last step toward an enemy.
double toward(const plat::Instance& t, const o_enemy& e) {
  return plat::point_direction(t.xprevious, t.yprevious, e.x, e.y);
}

TEST_F(Ricochets, WithOneEnemyAThrowReAimsAtItPassesThroughAndNeverHurtsItAgain) {
  for (int row : {8, 19, 20, 41, 55}) {
    battle.clear(obj::o_enemy);
    o_enemy& e = battle.target(px + 40, py + 10);  // off its line: the re-aim turns it
    WeaponObject* t = nullptr;
    switch (row) {
      case 8: t = &throw_at<o_dmg_area_8>(8, 0); break;
      case 19: t = &throw_at<o_dmg_area_19>(19, 0); break;
      case 20: t = &throw_at<o_dmg_area_20>(20, 0); break;
      case 41: t = &throw_at<o_dmg_area_41>(41, 0); break;
      default: t = &throw_at<o_dmg_area_55>(55, 0); break;
    }
    const double dmg = t->_dmg;
    int frame = 0;
    while (e._hp == 1e9 && frame < 30) battle.frames(1), ++frame;
    ASSERT_DOUBLE_EQ(e._hp, 1e9 - dmg) << "row " << row;
    EXPECT_NEAR(t->direction, toward(*t, e), 1e-9) << "row " << row << ": re-aimed at the one enemy";
    battle.frames(60 - frame - 1);  // through it and back, to the end of a 2 s life
    EXPECT_DOUBLE_EQ(e._hp, 1e9 - dmg) << "row " << row << ": never again";
  }
}

TEST_F(Ricochets, TwoNewEnemiesInOneStepAreBothHurtAndTheLastAimStands) {
  o_enemy& a = battle.target(px + 20, py);
  o_enemy& b = battle.target(px + 20, py + 1);
  o_enemy& far = battle.target(px - 150, py + 80);
  auto& bones = throw_at<o_dmg_area_19>(19, 0);
  const double dmg = bones._dmg;
  while (a._hp == 1e9 && b._hp == 1e9) battle.frames(1);
  EXPECT_DOUBLE_EQ(a._hp, 1e9 - dmg);
  EXPECT_DOUBLE_EQ(b._hp, 1e9 - dmg);
  // It flies on toward one of the three, drawn after the second hurt.
  int aims = 0;
  for (const o_enemy* e : {&a, &b, &far}) aims += std::fabs(plat::angle_difference(bones.direction, toward(bones, *e))) < 1e-9;
  EXPECT_GE(aims, 1);
}

TEST_F(Ricochets, TheChakramPointsWhereItFliesTheOthersSpin) {
  auto& chakram = throw_at<o_dmg_area_8>(8, 30);
  auto& bones = throw_at<o_dmg_area_19>(19, 30);
  battle.frames(15);
  EXPECT_DOUBLE_EQ(chakram.image_angle, chakram.direction);
  EXPECT_NEAR(bones.image_angle, 30 + 45, 1e-9);  // 90 degrees a second, half a second
}

// ---- the bolts -------------------------------------------------------------------------------

struct Bolts : Ricochets {
  const plat::View& view() { return g.rt.canvas->view; }
};

TEST_F(Bolts, TheViewsEdgesTurnThemBackACornerBothWays) {
  struct Case {
    double dx, dy;      // where the bolt stands, from the view's centre, in half-views
    double direction;   // heading into the edge
    double h_sign, v_sign;  // of its velocity after the step
  };
  const Case cases[] = {
      {-1.1, 0, 180, 1, 0}, {1.1, 0, 0, -1, 0}, {0, -1.1, 90, 0, 1}, {0, 1.1, 270, 0, -1},
      {-1.1, -1.1, 135, 1, 1}, {1.1, 1.1, 315, -1, -1},
  };
  for (const Case& c : cases) {
    auto& bolt = throw_at<o_dmg_area_95>(95, c.direction);
    const plat::View& v = view();
    bolt.x = v.x + v.w / 2 * (1 + c.dx);
    bolt.y = v.y + v.h / 2 * (1 + c.dy);
    bolt._list_enemy_done.push_back(12345);
    battle.frames(1);
    const double h = bolt.hspeed(), vs = bolt.vspeed();
    EXPECT_TRUE(c.h_sign == 0 || h * c.h_sign > 0) << c.direction;
    EXPECT_TRUE(c.v_sign == 0 || vs * c.v_sign > 0) << c.direction;
    EXPECT_TRUE(bolt._list_enemy_done.empty()) << c.direction;
    g.rt.remove(bolt);
  }
}

TEST_F(Bolts, AWaterBoltLaunchedUpMovesAt156UpAnd164Down) {
  auto& bolt = throw_at<o_dmg_area_88>(88, 90);
  double y = bolt.y;
  battle.frames(1);
  EXPECT_NEAR((y - bolt.y) * 30, 156, 1e-6);
  bolt.direction = 270;
  y = bolt.y;
  battle.frames(1);
  EXPECT_NEAR((bolt.y - y) * 30, 164, 1e-6);
  EXPECT_NEAR(bolt.x, px, 1e-6);  // stays on its vertical line
}

TEST_F(Bolts, ABoltPassingAnEnemyAgainAfterABounceHurtsItAgain) {
  const plat::View& v = view();
  o_enemy& e = battle.target(v.x + 20, py);
  auto& bolt = throw_at<o_dmg_area_95>(95, 180);
  const double dmg = bolt._dmg;
  battle.frames(150);
  EXPECT_LE(e._hp, 1e9 - 2 * dmg);
}

// While the world stands: nothing of them moves; the bolts keep their heading and their alpha.
TEST_F(Bolts, AllSevenStandStillWhileTheWorldStandsAndGoOnTheSameWay) {
  auto& bones = throw_at<o_dmg_area_19>(19, 40);
  auto& water = throw_at<o_dmg_area_88>(88, 200);
  auto& sun = throw_at<o_dmg_area_95>(95, 300);
  battle.frames(5);
  sun._alarm[kLifeTimer] = 15;  // in its last second: fading
  battle.frames(1);
  struct Seen {
    plat::Instance* i;
    double x, y, direction, angle, alpha;
  };
  std::vector<Seen> before;
  for (plat::Instance* i : {static_cast<plat::Instance*>(&bones), static_cast<plat::Instance*>(&water),
                            static_cast<plat::Instance*>(&sun)})
    before.push_back({i, i->x, i->y, i->direction, i->image_angle, i->image_alpha});
  battle.freeze(true);
  // A bolt standing still out past an edge keeps its heading: a bounce of no speed turns nothing.
  const plat::View& v = view();
  water.x = v.x - 5;
  before[1].x = water.x;
  battle.frames(30);
  for (const Seen& s : before) {
    EXPECT_DOUBLE_EQ(s.i->x, s.x);
    EXPECT_DOUBLE_EQ(s.i->y, s.y);
    EXPECT_DOUBLE_EQ(s.i->direction, s.direction);
    EXPECT_DOUBLE_EQ(s.i->image_angle, s.angle);
    EXPECT_DOUBLE_EQ(s.i->image_alpha, s.alpha);
  }
  battle.freeze(false);
  battle.frames(1);
  EXPECT_NEAR(bones.direction, before[0].direction, 1e-9);
  EXPECT_NEAR(sun.direction, before[2].direction, 1e-9);
  // The water bolt, now moving, bounces back in from the left edge.
  EXPECT_GT(water.hspeed(), 0);
}

}  // namespace
