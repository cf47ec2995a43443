// Hit application: once per contact per weapon, the hit flash, slows and stops.
#include "core/scr_dmg.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/all_objects.h"
#include "tests/core/launch.h"

namespace {

// A battle with three enemies standing at 100 hp.
struct Hits : ::testing::Test {
  test::ScratchDir dir;
  test::Launch launch{dir.str()};
  Game& g = launch.g();
  std::vector<o_enemy*> enemies;
  void SetUp() override {
    launch.enter(room::r_game);
    for (int k = 0; k < 3; ++k) {
      enemies.push_back(&g.rt.create<o_enemy>(k * 50, 0));
      enemies.back()->_hp = 100;
    }
  }
  std::vector<plat::Instance*> found(std::initializer_list<int> which) {
    std::vector<plat::Instance*> out;
    for (int k : which) out.push_back(enemies[static_cast<std::size_t>(k)]);
    return out;
  }
  int hits_on(int k) const { return static_cast<int>((100 - enemies[static_cast<std::size_t>(k)]->_hp) / 10); }
};

TEST_F(Hits, EachEnemyIsHitOncePerContact) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> frames;  // the enemies the weapon touches, call by call
    std::vector<int> hits;                 // then the hits each enemy took
  };
  const Case cases[] = {
      {"stays inside", {{0}, {0}, {0}, {0}}, {1, 0, 0}},
      {"leaves and comes back while another keeps touching", {{0, 1}, {1}, {0, 1}, {1, 0}}, {1, 1, 0}},
      {"touching only hit enemies keeps the list", {{0}, {0}, {0, 0}}, {1, 0, 0}},
      {"a call that touches nothing ends the contact", {{0, 1}, {}, {0}, {}, {0, 2}}, {3, 1, 1}},
      {"found twice in one call is hit once", {{2, 2, 2}}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    for (o_enemy* e : enemies) e->_hp = 100;
    HitList list;
    for (const auto& frame : c.frames) {
      std::vector<plat::Instance*> f;
      for (int k : frame) f.push_back(enemies[static_cast<std::size_t>(k)]);
      dmg_apply(g, f, 10, list, 0, 0);
    }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(hits_on(k), c.hits[static_cast<std::size_t>(k)]) << c.name << ", enemy " << k;
  }
}

TEST_F(Hits, EveryWeaponKeepsItsOwnList) {
  HitList sword, axe;
  for (int frame = 0; frame < 3; ++frame) {
    dmg_apply(g, found({0}), 10, sword, 0, 0);
    dmg_apply(g, found({0}), 10, axe, 0, 0);
  }
  EXPECT_EQ(hits_on(0), 2);
}

TEST_F(Hits, DeadEnemiesStayInTheListAndAreNeverHitAgain) {
  HitList list;
  enemies[0]->_hp = 5;
  dmg_apply(g, found({0, 1}), 10, list, 0, 0);
  EXPECT_EQ(enemies[0]->_hp, -5);
  dmg_apply(g, found({0}), 10, list, 0, 0);  // still in reach, already below 0: not hit again
  EXPECT_EQ(enemies[0]->_hp, -5);
  const plat::InstanceId dead = enemies[0]->id;
  enemies[0]->instance_destroy();
  dmg_apply(g, found({1}), 10, list, 0, 0);
  EXPECT_EQ(list, (HitList{dead, enemies[1]->id}));
  EXPECT_EQ(enemies[1]->_hp, 90);
}

TEST_F(Hits, HitsLowerHpEvenBelowZero) {
  HitList list;
  enemies[0]->_hp = -20;
  dmg_apply(g, found({0}), 7.5, list, 0, 0);
  EXPECT_EQ(enemies[0]->_hp, -27.5);
}

TEST_F(Hits, FlashRestartsWhileSlowAndStopOnlyEverLengthen) {
  struct Case {
    double slow_s, stop_s;
    double flash_before, slow_before, stop_before;
    double flash_after, slow_after, stop_after;
  };
  const Case cases[] = {
      {0, 0, 3, 0, 0, 9, 0, 0},         // the flash restarts at 9 frames, also while running
      {4, 0, 0, 180, 0, 9, 180, 0},     // 6 s of slow left: a 4 s slow leaves it
      {4, 0, 0, 60, 0, 9, 120, 0},      // 2 s left: raised to 4 s
      {0, 0.5, 0, 0, 0, 9, 0, 0},       // 0.5 s is not true: no stop
      {0, 0.6, 0, 0, 0, 9, 0, 18},
      {0.5, 1, 0, 10, 40, 9, 10, 40},   // neither shortens
  };
  for (const Case& c : cases) {
    o_enemy& e = *enemies[0];
    e._alarm[0] = c.flash_before;
    e._alarm[1] = c.slow_before;
    e._alarm[2] = c.stop_before;
    HitList list;
    dmg_apply(g, found({0}), 1, list, c.slow_s, c.stop_s);
    EXPECT_DOUBLE_EQ(e._alarm[0], c.flash_after);
    EXPECT_DOUBLE_EQ(e._alarm[1], c.slow_after) << c.slow_s;
    EXPECT_DOUBLE_EQ(e._alarm[2], c.stop_after) << c.stop_s;
  }
}

// The two queries on real masks: enemies wear 16 x 16 rectangles here.
struct HitQueries : ::testing::Test {
  test::ScratchDir dir;
  test::Launch launch{dir.str()};
  Game& g = launch.g();
  plat::SpriteId box = plat::no_sprite;
  void SetUp() override {
    launch.enter(room::r_game);
    plat::Sprite s;
    s.frames.push_back(plat::Image(16, 16));
    for (auto& p : s.frames[0].px) p = plat::Rgba{255, 255, 255, 255};
    s.xorigin = s.yorigin = 8;
    s.placeholder = false;
    box = g.rt.sprites.add(std::move(s));
  }
  o_enemy& enemy(double x, double y) {
    o_enemy& e = g.rt.create<o_enemy>(x, y);
    e.sprite_index = box;
    e._hp = 100;
    return e;
  }
};

TEST_F(HitQueries, CircleMeetsBoundingBoxesAndSpriteMeetsMasks) {
  o_enemy& near = enemy(30, 0);   // box from 22 to 38
  o_enemy& far = enemy(100, 0);
  o_enemy& touching = enemy(10, 0);  // overlaps the weapon's own mask
  plat::Instance weapon;  // the hit functions need only its position and mask
  weapon.sprite_index = box;
  HitList circle_list, sprite_list;
  dmg_circle(g, weapon, 23, 1, circle_list, 0, 0);
  EXPECT_EQ(circle_list, (HitList{near.id, touching.id}));
  dmg_sprite(g, weapon, 5, sprite_list, 0, 0);
  EXPECT_EQ(sprite_list, (HitList{touching.id}));
  EXPECT_EQ(near._hp, 99);
  EXPECT_EQ(touching._hp, 94);
  EXPECT_EQ(far._hp, 100);
  weapon.x = 500;  // in the clear: the contact ends
  dmg_sprite(g, weapon, 5, sprite_list, 0, 0);
  EXPECT_TRUE(sprite_list.empty());
}

}  // namespace
