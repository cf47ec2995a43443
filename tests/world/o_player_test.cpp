/*
 * Drives the player character through whole frames of a quiet battle and checks what changes on it
 * and on the shared game state. Each test builds its own battle, writes fields, keys or instances
 * directly, then steps frames, since the effects are read only after a step. Weapon timing,
 * walking, wall sliding, damage and pickups are covered in turn.
 */
#include <vector>

#include <gtest/gtest.h>

#include "assets/names.h"
#include "tests/world/battle_fixture.h"
#include "world/o_chest.h"
#include "world/o_gold.h"

namespace {

using test::QuietBattle;

TEST(Firing, AnOwnedWeaponFiresAtOnceThenOnItsPeriodOfWorldTime) {
  QuietBattle b;
  Game& g = b.g;
  o_player& hero = b.hero();
  weapon_entry& w = g.weapon_array[2];
  w.run_state = kWeaponOwned;
  w.period = 1.5;  // 45 frames
  int firings = 0;
  double last = 0;
  for (int f = 0; f < 135; ++f) {
    b.frames(1);
    // The timer falls between shots, so a rise marks a firing. With the first in frame 1, the
    // others come in frames 46 and 91; a fourth would need frame 136.
    if (hero._alarm[2] > last) ++firings;
    last = hero._alarm[2];
  }
  EXPECT_EQ(firings, 3);

  // A frozen world holds every weapon timer.
  b.freeze(true);
  const double held = hero._alarm[2];
  b.frames(60);
  EXPECT_EQ(hero._alarm[2], held);
  b.freeze(false);
}

TEST(Walking, KeysMoveAFullStepOnEachAxisAndKeepTheCharacterFacingRight) {
  QuietBattle b;
  o_player& hero = b.hero();
  const double step = hero._speed;
  b.g.rt.input.key_down(plat::Key::W);
  b.g.rt.input.key_down(plat::Key::D);
  const double x0 = hero.x, y0 = hero.y;
  b.frames(10);
  // Both axes get the whole step, with no diagonal scaling; up is negative y.
  EXPECT_NEAR(hero.x - x0, 10 * step, 1e-9);
  EXPECT_NEAR(hero.y - y0, -10 * step, 1e-9);
  b.g.rt.input.key_up(plat::Key::D);
  b.g.rt.input.key_up(plat::Key::W);
  b.g.rt.input.key_down(plat::Key::A);
  b.frames(5);
  // Ten steps right less five left leaves five.
  EXPECT_NEAR(hero.x - x0, 5 * step, 1e-9);
  EXPECT_EQ(hero.image_xscale, 1);
  EXPECT_EQ(hero.image_speed, 0.25);
  b.g.rt.input.key_up(plat::Key::A);
  b.frames(1);
  EXPECT_EQ(hero.image_speed, 0);
}

TEST(Walking, TheCharacterSlidesAlongAWallInsteadOfEnteringIt) {
  QuietBattle b;
  b.clear(obj::o_back);  // no ground walls: only the one below
  o_player& hero = b.hero();
  hero.x = 300;
  hero.y = 300;
  b.g.rt.collision->moved(hero);
  // A wall 1 px to the right of the character's box, its footprint stretched well below it.
  auto& wall = b.g.rt.create<o_wall>(300, 300, 0);
  wall.image_yscale = 16;
  const plat::Box hb = b.g.rt.collision->bbox(hero), wb = b.g.rt.collision->bbox(wall);
  // Both shifts use the boxes measured before the move. With hb.right 310 and wb.left 290, the
  // wall moves 21 and its left edge lands at 311.
  wall.x += hb.right + 1 - wb.left;
  wall.y += hb.top - wb.top;
  b.g.rt.collision->moved(wall);
  // The start must be free, or a later overlap would not prove that walking caused it.
  ASSERT_FALSE(b.g.rt.collision->meeting(hero, hero.x, hero.y, obj::o_wall));
  b.g.rt.input.key_down(plat::Key::D);
  b.g.rt.input.key_down(plat::Key::S);
  for (int f = 0; f < 30; ++f) {
    b.frames(1);
    ASSERT_FALSE(b.g.rt.collision->meeting(hero, hero.x, hero.y, obj::o_wall)) << "frame " << f;
  }
  EXPECT_GT(hero.y, 300 + 10);  // it went on along the wall
  EXPECT_LT(hero.x, 300 + 4);  // the box had a little air beside the mask
}

TEST(Hurt, ALossTintsRedForSixFramesAndDeathCountsOnce) {
  QuietBattle b;
  Game& g = b.g;
  o_player& hero = b.hero();
  hero._hp -= 10;
  b.frames(1);
  EXPECT_EQ(hero.image_blend, 255u);
  b.frames(5);
  EXPECT_EQ(hero.image_blend, 255u);
  // Frames 1 to 6 after the loss are red; this seventh one restores white.
  b.frames(1);
  EXPECT_EQ(hero.image_blend, plat::c_white);

  hero._hp = 0;
  b.frames(1);
  EXPECT_EQ(g._gameover, 1);
  EXPECT_EQ(g._death, 1);
  EXPECT_EQ(hero.sprite_index, spr::s_wall_0_1);
  EXPECT_EQ(hero.image_xscale, 2);
  // Hit points stay at or below zero for three more frames, yet the death count must not rise
  // again.
  hero._hp = -5;
  b.frames(3);
  EXPECT_EQ(g._death, 1);
}

TEST(PlayerTouches, ChestsAndCoinsTouchedInOneFrameAllCount) {
  QuietBattle b;
  Game& g = b.g;
  // Ids are kept because the touched instances should no longer exist when they are looked up.
  std::vector<plat::InstanceId> made;
  for (int k = 0; k < 2; ++k) {
    auto& chest = g.rt.create<o_chest>(0, 0, 0);
    chest.sprite_index = spr::s_chest_0;
    chest._type = k + 1;  // grades 1 and 2
    made.push_back(chest.id);
  }
  auto& coin = g.rt.create<o_gold>(0, 0, 0);
  coin.sprite_index = spr::s_chest_0;
  made.push_back(coin.id);
  b.frames(1);
  // Each chest adds its grade plus one: 1 gives 2, 2 gives 3.
  EXPECT_EQ(g._chest, 2 + 3);
  EXPECT_EQ(g._chests, 2);
  EXPECT_EQ(g._gold, 1);
  EXPECT_EQ(g._gold_by_mobs, 1);
  // Only these: the spawner may lay a chest of its own far ahead at any time.
  for (plat::InstanceId id : made) EXPECT_FALSE(g.rt.exists(id));
}

}  // namespace
