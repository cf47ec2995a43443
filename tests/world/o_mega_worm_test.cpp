/*
 * Grows a Worm in a test battle and checks its body, its broken segments, its contact damage, its
 * second phase and its defeat. The lists _body and _dmg_area run in parallel: entry 0 stands for
 * the head and entries 1 to 50 for the segments, each with its own look and hitbox. The head's
 * hitbox carries the health that decides phase and defeat, so the tests steer the boss by writing
 * to it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/math.h"
#include "tests/world/mega_fixture.h"
#include "world/o_dmg_area_bonus.h"
#include "world/o_mega_worm_body.h"
#include "world/scr_mega.h"

namespace {

using test::MegaBattle;

// A Worm whose body is whole: 50 running frames after its set-up.
o_mega_worm& whole_worm(MegaBattle& b, double koef_dmg = 1) {
  auto& worm = b.bring<o_mega_worm>(1, 1, koef_dmg);
  b.frames(60);
  return worm;
}

TEST(Worm, GrowsASegmentPerRunningFrameToFiftyEachFollowingTheOneBefore) {
  MegaBattle b;
  auto& worm = b.bring<o_mega_worm>(1);
  b.frames(20);
  const std::size_t grown = worm._body.size();
  // Entry 0 is the head's, so 20 segments make 21 entries.
  EXPECT_EQ(grown, 21u);  // a segment in each of 20 running frames
  b.freeze(true);
  b.frames(10);
  EXPECT_EQ(worm._body.size(), grown) << "it does not grow while the world stands";
  b.freeze(false);
  b.frames(60);
  ASSERT_EQ(worm._body.size(), 51u);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_worm_body), 50);
  int hitboxes = 0;
  // The comparison adds 1 for each hitbox that names this worm as its parent.
  b.g.rt.each<o_enemy>([&](o_enemy& e) { hitboxes += e._parent == worm.id; });
  EXPECT_EQ(hitboxes, 51);  // the head's and one a segment
  // Each entry is placed 9.1 px behind where the one before it stood before the frame's
  // update; the first behind the head as it stands now.
  EXPECT_NEAR(plat::point_distance(worm._body[1].x, worm._body[1].y, worm.xprevious, worm.yprevious), 9.1, 1e-6);
  for (std::size_t i = 1; i < worm._body.size(); ++i) {
    const auto& e = worm._body[i];
    const auto& ahead = worm._body[i - 1];
    // An entry is placed against the spot the one ahead has just left, so the gap now may be wider
    // than 9.1 px by what that one moved in the frame, here allowed as 1.1 times the speed.
    EXPECT_LE(plat::point_distance(e.x, e.y, ahead.x, ahead.y), 9.1 + 1.1 * worm._speed + 1e-6);
    const auto* look = b.g.rt.find<o_mega_worm_body>(e.segment);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->x, e.x);
    EXPECT_EQ(look->image_index, 1);
    const o_enemy& hitbox = b.hitbox(worm._dmg_area[i]);
    // A segment has a fifth of the boss's health and gives no experience, so breaking the body
    // cannot be used to level up.
    EXPECT_EQ(hitbox._hp_max, worm._hp_max / 5);
    EXPECT_EQ(hitbox._exp_amount, 0);
    EXPECT_EQ(hitbox._mega, 0);
    EXPECT_EQ(hitbox._is_dmg_bonus, 0);
  }
}

TEST(Worm, ABrokenSegmentCostsTheHeadOnePercentOnceAndGivesNoExperience) {
  MegaBattle b;
  auto& worm = whole_worm(b);
  const double exp = b.g._exp;
  o_enemy& head = b.hitbox(worm._dmg_area[0]);
  b.hitbox(worm._dmg_area[10])._hp = 0;
  b.frames(2);
  EXPECT_EQ(b.g.rt.find<o_enemy>(worm._dmg_area[10]), nullptr);
  // The broken segment loses its hitbox but keeps its place in the body and its look, which
  // changes from image 1 to image 2.
  EXPECT_EQ(b.g.rt.find<o_mega_worm_body>(worm._body[10].segment)->image_index, 2);
  EXPECT_DOUBLE_EQ(head._hp, worm._hp_max * 0.99);
  EXPECT_EQ(b.g._exp, exp);
  b.frames(10);
  EXPECT_DOUBLE_EQ(head._hp, worm._hp_max * 0.99) << "charged once";
  EXPECT_EQ(worm._body.size(), 51u) << "never grown again";
}

TEST(Worm, EveryPartWithinReachHurtsOnEveryRunningFrame) {
  MegaBattle b;
  auto& worm = whole_worm(b, 2);
  ASSERT_EQ(worm._dmg, 6);
  // The body is frozen first, so that it does not move away while the character is placed and the
  // distances are measured.
  b.freeze(true);
  b.frames(1);
  // The character in the middle of the body: several segments reach it at once.
  o_player& hero = b.hero();
  hero.x = worm._body[25].x;
  hero.y = worm._body[25].y;
  double expected = 0;
  int touching = 0;
  for (plat::InstanceId id : worm._dmg_area) {
    const o_enemy& h = b.hitbox(id);
    // Damage adds up over all hitboxes within 28 px. With a damage of 6, three segments in reach
    // cost 18 in a single frame.
    if (plat::point_distance(h.x, h.y, hero.x, hero.y) <= 28) {
      expected += h._dmg;
      ++touching;
    }
  }
  // Makes sure that the sum below is tested with several parts and not with one alone.
  EXPECT_GE(touching, 3);
  EXPECT_EQ(b.losses(5), std::vector<double>(5, 0)) << "no contact damage while the world stands";
  b.freeze(false);
  EXPECT_DOUBLE_EQ(b.losses(1)[0], expected);
}

TEST(Worm, TakesItsSecondPhaseBelowHalfFasterHarderAndTinted) {
  MegaBattle b;
  auto& worm = b.bring<o_mega_worm>(1, 1, 1);
  b.frames(10);  // ten segments made in phase 1
  // Segments 1 to 10 exist by now and keep the damage they were made with; those made after this
  // line get double. Entries 5 and 40 below stand for the two groups.
  b.hitbox(worm._dmg_area[0])._hp = worm._hp_max * 0.49;
  b.frames(60);
  EXPECT_DOUBLE_EQ(worm._speed, 8.75);
  EXPECT_EQ(worm._stage_koef_alarm, 2);
  EXPECT_EQ(b.hitbox(worm._dmg_area[5])._dmg, worm._dmg);
  EXPECT_EQ(b.hitbox(worm._dmg_area[40])._dmg, 2 * worm._dmg) << "made in phase 2";
  // The spacing grows with the speed: 11.375 is 1.25 times the 9.1 px of phase 1, and 1.3 times
  // the speed of 8.75.
  EXPECT_NEAR(plat::point_distance(worm._body[1].x, worm._body[1].y, worm.xprevious, worm.yprevious), 11.375, 1e-6);
  for (std::size_t i = 1; i < worm._body.size(); ++i)
    EXPECT_EQ(b.g.rt.find<o_mega_worm_body>(worm._body[i].segment)->image_blend, kMegaPhase2Blend);
}

TEST(Worm, ItsDefeatTakesTheWholeBodyAlongWithoutRewardsAndRunsOnce) {
  MegaBattle b;
  auto& worm = whole_worm(b);
  const int kills = static_cast<int>(b.g._mobs_killed);
  // The id is copied because the worm is gone after the next frames, and the reference must not be
  // used then.
  const plat::InstanceId worm_id = worm.id;
  b.hitbox(worm._dmg_area[0])._hp = 0;
  b.frames(2);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_worm), 0);
  EXPECT_EQ(b.g.rt.count(obj::o_mega_worm_body), 0);
  int left = 0;
  b.g.rt.each<o_enemy>([&](o_enemy& e) { left += e._parent == worm_id; });
  // The segments' hitboxes are enemies too, so they have to vanish without passing through the
  // count of kills checked below.
  EXPECT_EQ(left, 0);
  EXPECT_EQ(static_cast<int>(b.g._mobs_killed), kills + 1) << "only the head was killed";
  EXPECT_EQ(b.g.rt.count(obj::o_dmg_area_bonus), 1) << "one defeat, one wave";
  EXPECT_EQ(b.g.mega_array[1].beaten, 1);
}

}  // namespace
