// The enemy table: its rows, and the hit sprites that live exactly as long as a room.
#include "core/enemy_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "tests/support.h"

namespace {

// One pass over the rows sorts their indexes by trait, and the exact lists are compared
// afterwards. A row that gains or loses a trait therefore fails the test even if it is not among
// the sampled cases below.
TEST(EnemyTable, RowsStoreSpeedsPerFrameAndTheShootersShots) {
  const auto rows = enemy_rows();
  ASSERT_EQ(rows.size(), 45u);
  std::set<plat::SpriteId> sprites;
  std::vector<int> shooters, stationary, faster_than_the_hero;
  for (int k = 0; k < 45; ++k) {
    const enemy_entry& e = rows[static_cast<std::size_t>(k)];
    sprites.insert(e.sprite);
    if (e.shooter) shooters.push_back(k);
    if (e.speed == 0) stationary.push_back(k);
    // Speeds are stored in pixels per frame at 30 frames a second, so multiplying by 30 gives
    // pixels per second again. Row 25 stores 25 / 30, comes back as about 25 and stays under the
    // limit of 35.
    if (e.speed * 30 > 35) faster_than_the_hero.push_back(k);
    // The plain rows carry no hit sprite; enemy_table_build fills it in for the game's own array.
    EXPECT_EQ(e.hit_sprite, plat::no_sprite);
    if (!e.shooter) {
      EXPECT_EQ(e.shot_period, 0) << k;
      EXPECT_EQ(e.shot_type, "") << k;
    }
  }
  EXPECT_EQ(sprites.size(), 45u);  // every kind looks its own
  EXPECT_EQ(shooters, (std::vector<int>{6, 25, 30, 34, 44}));
  EXPECT_EQ(stationary, (std::vector<int>{38}));
  EXPECT_EQ(faster_than_the_hero, (std::vector<int>{10}));

  struct Case {
    int row;
    double hp, damage, px_per_second, reach, shot_period;
    const char* shot_type;
  };
  const Case cases[] = {
      {0, 80, 3, 15, 8, 0, ""},          {6, 60, 4.5, 15, 96, 15, "fire"},
      {25, 90, 3, 25, 72, 11, "poison"}, {30, 90, 6, 30, 104, 18, "light"},
      {38, 500, 100, 0, 8, 0, ""},       {44, 70, 3.9, 15, 82, 13, "stick"},
  };
  for (const Case& c : cases) {
    const enemy_entry& e = rows[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(e.hp, c.hp) << c.row;
    EXPECT_EQ(e.damage, c.damage) << c.row;
    // The division by 30 may round, so this check allows a few units in the last place, while the
    // other numbers must match exactly.
    EXPECT_DOUBLE_EQ(e.speed, c.px_per_second / 30) << c.row;
    EXPECT_EQ(e.reach, c.reach) << c.row;
    EXPECT_EQ(e.shot_period, c.shot_period) << c.row;
    EXPECT_EQ(e.shot_type, c.shot_type) << c.row;
  }
}

// A game in a given room, with the table built as a room entry builds it.
struct EnemyTableInRoom : ::testing::Test {
  // Declared before the game because the game's initialiser takes its path, and so also destroyed
  // after it.
  test::ScratchDir saves;
  Game game{GameConfig{.seed = 1, .save_dir = saves.str(), .headless = true}};
  void SetUp() override { game.rt.start(); }
  void go_to(plat::RoomId r) {
    game.rt.room_goto(r);
    game.rt.run_frame();
  }
  int copies() const { return game.rt.sprites.made_at_run_time(); }
};

TEST_F(EnemyTableInRoom, HitSpritesLiveFromEachEntryToItsExit) {
  enemy_table_build(game);  // the first room: no hit sprites
  EXPECT_EQ(copies(), 0);
  // Repeating the visit exposes copies that pile up: one left-over set would make the second round
  // count 90 instead of 45. Each round also begins by freeing when no copies exist, which must do
  // no harm.
  for (int round = 0; round < 3; ++round) {
    enemy_table_free_hit_sprites(game);
    go_to(room::r_game);
    enemy_table_build(game);
    EXPECT_EQ(copies(), 45);
    for (const enemy_entry& e : game.enemy_array) {
      ASSERT_TRUE(game.rt.sprites.valid(e.hit_sprite));
      const plat::Sprite& copy = game.rt.sprites.get(e.hit_sprite);
      ASSERT_EQ(copy.masks.size(), 1u);
      EXPECT_EQ(copy.masks[0].kind, plat::MaskKind::Rectangle);
      EXPECT_EQ(copy.frames.size(), game.rt.sprites.get(e.sprite).frames.size());
    }
    enemy_table_free_hit_sprites(game);
    EXPECT_EQ(copies(), 0);
  }
}

TEST_F(EnemyTableInRoom, AHitSpriteIsOneRectangleOverEveryFramesVisiblePixels) {
  // Two frames of a kind, each with a single faint pixel in another corner.
  plat::Sprite look;
  look.frames = {plat::Image(8, 8), plat::Image(8, 8)};
  // An alpha of 1 out of 255 already counts as visible, so the rectangle has to reach this pixel.
  look.frames[0].at(1, 2) = {255, 0, 0, 1};
  look.frames[1].at(6, 5) = {255, 0, 0, 1};
  // The source asks for precise masks, one per frame, so the single rectangle found below can't
  // simply be inherited from it.
  look.mask = plat::MaskKind::Precise;
  look.mask_per_frame = true;
  // The look has to be replaced before the table is built, as the copy is made from the sprite at
  // that moment.
  game.rt.sprites.set(spr::s_enemy_0, look);
  go_to(room::r_game);
  enemy_table_build(game);
  const plat::Sprite& copy = game.rt.sprites.get(game.enemy_array[0].hit_sprite);
  ASSERT_EQ(copy.masks.size(), 1u);
  const plat::Mask& m = copy.masks[0];
  EXPECT_EQ(m.kind, plat::MaskKind::Rectangle);
  // The edges are inclusive and span both frames: pixels (1, 2) and (6, 5) give left 1, top 2,
  // right 6, bottom 5.
  EXPECT_EQ((std::vector<int>{m.left, m.top, m.right, m.bottom}), (std::vector<int>{1, 2, 6, 5}));
}

TEST_F(EnemyTableInRoom, ARebuildRestoresHitPointsAndLeavesNoCopyBehind) {
  go_to(room::r_game);
  enemy_table_build(game);
  enemy_table_scale_hp(game, 1.4);  // an astrologer's curse
  EXPECT_DOUBLE_EQ(game.enemy_array[0].hp, 112);
  enemy_table_build(game);  // even without the exit in between
  EXPECT_EQ(game.enemy_array[0].hp, 80);
  // The second build must drop the first one's copies itself, or 90 would be counted here.
  EXPECT_EQ(copies(), 45);
}

}  // namespace
