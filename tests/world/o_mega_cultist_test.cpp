/*
 * Tests the cultist boss, the three books that circle it and the three attacks those books make.
 * The boss tests bring it into a battle, step frames and read its fields and alarms, sometimes
 * setting an alarm or the current book to reach a state quickly. The attack tests create a pool,
 * bolt or star without the boss and read the character's health loss frame by frame. The boss is
 * wounded or killed through the separate hitbox instance that _dmg_area_0 refers to.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/math.h"
#include "tests/world/mega_fixture.h"
#include "world/o_mega_cultist_book.h"
#include "world/o_mega_cultist_dmg_area_0.h"
#include "world/o_mega_cultist_dmg_area_1.h"
#include "world/o_mega_cultist_dmg_area_2.h"
#include "world/scr_mega.h"

namespace {

using test::MegaBattle;

// Counts the frames with a loss, not the blows: two blows in one frame count once, so {0, 7, 0, 7}
// gives 2. Losses up to 1e-9 pass as rounding.
int hits(const std::vector<double>& losses) {
  int n = 0;
  for (double l : losses) n += l > 1e-9;
  return n;
}

TEST(Cultist, StandsItsFirstFiveSecondsThenDashesToASpotNearTheCharacter) {
  MegaBattle b;
  auto& boss = b.bring<o_mega_cultist>(2);
  const double x = boss.x, y = boss.y;
  // 140 frames end just short of the 150 that make five seconds; the 40 after them cover the start
  // and the end of the dash.
  b.frames(140);
  EXPECT_EQ(boss.x, x);
  EXPECT_EQ(boss.y, y);
  b.frames(40);
  EXPECT_LE(std::fabs(boss._pos_x - b.hero().x), 150);
  EXPECT_LE(std::fabs(boss._pos_y - b.hero().y), 150);
  // The boss stops once it is within a step of the spot and is not snapped onto it, so the
  // distance may be up to one full step.
  EXPECT_LE(plat::point_distance(boss.x, boss.y, boss._pos_x, boss._pos_y), boss._speed_base_max);
  EXPECT_EQ(boss.speed, 0) << "it stops within one step of the spot";
}

TEST(Cultist, BooksCircleInTheirOwnSenseCreepOutwardAndGoWithTheCultist) {
  MegaBattle b;
  auto& boss = b.bring<o_mega_cultist>(2);
  ASSERT_EQ(b.g.rt.count(obj::o_mega_cultist_book), 3);
  b.frames(30);
  b.g.rt.each<o_mega_cultist_book>([&](o_mega_cultist_book& book) {
    EXPECT_EQ(book._parent, boss.id);
    EXPECT_EQ(book._angle_delta_dir, book.image_index == 1 ? 1 : -1);
    EXPECT_EQ(book._rot > 0, book.image_index == 1) << "book 1 circles the other way";
    // 30 frames at 0.1 px give 3 px; the tolerance allows one step more or less.
    EXPECT_NEAR(book._radius, 0.1 * 30, 0.11) << "a tenth of a px a frame";
    EXPECT_NEAR(plat::point_distance(book.x, book.y, boss.x, boss.y), book._radius, 1e-6);
  });
  b.freeze(true);
  const double r = b.g.rt.first<o_mega_cultist_book>()->_radius;
  b.frames(10);
  EXPECT_NEAR(b.g.rt.first<o_mega_cultist_book>()->_radius, r + 1, 1e-6) << "it creeps on while frozen";
  b.freeze(false);
  b.hitbox(boss._dmg_area_0)._hp = 0;
  // The three frames leave time for the end to pass from the hitbox to the cultist and on to its
  // books.
  b.frames(3);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_cultist), 0);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_cultist_book), 0);
}

TEST(Cultist, EachBookMakesItsAttacksUpToItsLimitThenANewBookIsPicked) {
  struct Case {
    int book;
    plat::TypeId made;
    double limit;
  } cases[] = {{0, obj::o_mega_cultist_dmg_area_0, 5},
               {1, obj::o_mega_cultist_dmg_area_1, 15},
               {2, obj::o_mega_cultist_dmg_area_2, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    MegaBattle b;
    auto& boss = b.bring<o_mega_cultist>(2, 1, 3);
    b.frames(1);  // the first pick
    // The book is forced only after the first pick, which would otherwise replace it. With the
    // alarm out of reach, only a used-up limit can end the pick.
    boss._book_curr = c.book;
    boss._alarm[o_mega_cultist::kBook] = 1e9;
    double most = 0;
    bool made = false, picked_again = false;
    for (int k = 0; k < 30 * 20 && !picked_again; ++k) {
      b.frames(1);
      made = made || b.g.rt.count(c.made) > 0;
      most = std::max(most, boss._attack_num_max);
      // _attack_num_max is 0 until the book starts, then holds its limit, and falls back to 0 when
      // the pick ends. Requiring most > 0 keeps the zero at the start from counting as the end.
      picked_again = most > 0 && boss._attack_num_max == 0;
    }
    EXPECT_TRUE(made);
    EXPECT_EQ(most, c.limit);
    EXPECT_TRUE(picked_again) << "a spent book ends its pick";
  }
}

TEST(Cultist, BelowHalfItsBooksAndAttacksComeTwiceAsFast) {
  MegaBattle b;
  auto& boss = b.bring<o_mega_cultist>(2);
  b.frames(2);
  // Just under half, so the second phase starts without killing the boss.
  b.hitbox(boss._dmg_area_0)._hp = boss._hp_max * 0.49;
  b.frames(2);
  EXPECT_EQ(boss._stage_koef_alarm, 2);
  EXPECT_EQ(b.hitbox(boss._dmg_area_0).image_blend, kMegaPhase2Blend);
  boss._alarm[o_mega_cultist::kBook] = 0;
  b.frames(1);
  // The new wait is 150 frames give or take a fifth, so 120 to 180; the 1 taken off allows for a
  // tick in the same frame.
  EXPECT_GE(boss._alarm[o_mega_cultist::kBook], 0.8 * 150 - 1);
  EXPECT_LE(boss._alarm[o_mega_cultist::kBook], 1.2 * 150);
}

// The radius grows by 0.8 px a step. At 10 px out, step 12 gives 9.6 and misses while step 13
// gives 10.4 and burns. Burns then follow every 15 frames: 13, 28 and so on up to 148, ten in all,
// just inside the 150 frames the pool lasts.
TEST(Cultist, AFirePoolBurnsEveryHalfSecondOnlyStrictlyInsideItsGrowingRadius) {
  struct Case {
    const char* name;
    double dx;
    int first_hit;  // the frame of the first burn, from 1
    int burns;      // over its 5 s
  } cases[] = {
      {"at the centre", 0, 1, 10},   // its radius is 0.8 px at its first step
      {"10 px out", 10, 13, 10},     // inside once the radius passes 10 px
      {"on the rim", 24, 0, 0},      // never strictly inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MegaBattle b;
    auto& pool = b.g.rt.create<o_mega_cultist_dmg_area_0>(b.hero().x + c.dx, b.hero().y);
    pool._dmg = 7;
    const std::vector<double> losses = b.losses(155);
    EXPECT_EQ(hits(losses), c.burns);
    // Only the first loss is checked for its frame and size; on the rim there is none and the loop
    // checks nothing.
    for (int k = 0; k < static_cast<int>(losses.size()); ++k)
      if (losses[static_cast<std::size_t>(k)] > 0) {
        EXPECT_EQ(k + 1, c.first_hit);
        EXPECT_EQ(losses[static_cast<std::size_t>(k)], 7);
        break;
      }
    EXPECT_EQ(b.g.rt.count(obj::o_mega_cultist_dmg_area_0), 0) << "it dies out after 5 s";
  }
}

TEST(Cultist, APoisonBoltHurtsOnceAndIsGoneOrFadesAfterThreeSeconds) {
  MegaBattle b;
  o_player& hero = b.hero();
  auto& bolt = b.g.rt.create<o_mega_cultist_dmg_area_1>(hero.x - 40, hero.y);
  bolt._dmg = 9;
  bolt.direction = 0;
  const std::vector<double> losses = b.losses(40);
  EXPECT_EQ(hits(losses), 1);
  // The total is checked as well, because two blows in a single frame would still count as one
  // hit.
  EXPECT_DOUBLE_EQ(b.hero()._hp_max - b.hero()._hp, 9);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_cultist_dmg_area_1), 0);

  auto& miss = b.g.rt.create<o_mega_cultist_dmg_area_1>(hero.x, hero.y - 60);
  miss.direction = 90;  // away from the character
  const plat::InstanceId id = miss.id;
  const double x0 = miss.x, y0 = miss.y;
  // 89 frames and then 2 more bracket the 90 that make three seconds. The bolt is looked up by id,
  // since its reference is no good once it has faded.
  b.frames(89);
  ASSERT_NE(b.g.rt.find(id), nullptr);
  const auto& m = *b.g.rt.find<o_mega_cultist_dmg_area_1>(id);
  EXPECT_NEAR(plat::point_distance(x0, y0, m.x, m.y), 240, 8);
  b.frames(2);
  EXPECT_EQ(b.g.rt.find(id), nullptr);
}

TEST(Cultist, AFallingStarWaitsInAFrozenSkyAndHurtsOnlyNearWhereItLands) {
  struct Case {
    const char* name;
    double dx;
    bool hurts;
  } cases[] = {{"within 8 px", 6, true}, {"farther", 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MegaBattle b;
    o_player& hero = b.hero();
    auto& star = b.g.rt.create<o_mega_cultist_dmg_area_2>(0, 0);
    star._dmg = 11;
    star._x_end = hero.x + c.dx;
    star._y_end = hero.y;
    // The end point was changed after creation, so the star is moved into that column and its
    // direction worked out again; it then travels vertically.
    star.x = star._x_end;
    star.direction = plat::point_direction(star.x, star.y, star._x_end, star._y_end);
    const plat::InstanceId id = star.id;
    b.frames(2);
    b.freeze(true);
    const double y = star.y;
    // The 60 frozen frames are far more than the 20 that later suffice for landing, so a star that
    // ignored the freeze would be noticed.
    b.frames(60);
    EXPECT_EQ(star.y, y) << "it waits in the air";
    b.freeze(false);
    const std::vector<double> losses = b.losses(20);
    EXPECT_EQ(b.g.rt.find(id), nullptr) << "it has landed";
    EXPECT_EQ(hits(losses), c.hurts ? 1 : 0);
    if (c.hurts) {
      EXPECT_DOUBLE_EQ(hero._hp_max - hero._hp, 11);
    }
  }
}

}  // namespace
