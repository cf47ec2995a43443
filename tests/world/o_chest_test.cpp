// Chests and their points, weapon chests, and the dated presents on and off their dates.
#include <gtest/gtest.h>

#include <string>

#include "assets/names.h"
#include "interface/o_hud.h"
#include "interface/window_lvlup.h"
#include "platform/math.h"
#include "tests/core/saved_line.h"
#include "tests/world/battle_fixture.h"
#include "world/o_chest.h"
#include "world/o_chest_event.h"
#include "world/o_chest_weapon.h"

namespace {

using test::QuietBattle;
using test::saved_line;

// A finger down in one frame, up in the next, where the card acts.
void tap(QuietBattle& b, double x, double y) {
  // Press and release each get their own begin_frame and run_frame, so the game sees them as two
  // separate frames of input.
  b.g.rt.input.begin_frame();
  b.g.rt.input.pointer_down(0, x, y);
  b.g.rt.run_frame();
  b.g.rt.input.begin_frame();
  b.g.rt.input.pointer_up(0, x, y);
  b.g.rt.run_frame();
}

TEST(Chests, AGradeThreeChestPaysForFourLevelUpChoicesInARow) {
  QuietBattle b;
  Game& g = b.g;
  auto& chest = g.rt.create<o_chest>(0, 0, 0);
  chest._type = 3;
  chest.image_index = 3;
  // The chest lies where the character stands, so it is collected without any walking.
  b.frames(2);
  EXPECT_EQ(g.rt.count(obj::o_chest), 0);
  // _chest holds the points still to be spent, four for this grade, while _chests counts the chest
  // itself once.
  EXPECT_EQ(g._chest, 4);
  EXPECT_EQ(g._chests, 1);
  o_hud& hud = *g.rt.first<o_hud>();
  for (int choice = 0; choice < 4; ++choice) {
    ASSERT_TRUE(lvlup_window_holds(hud)) << "choice " << choice;
    // The world stands still for as long as a choice is open.
    EXPECT_EQ(g.game_speed, 0);
    const GuiBox card = lvlup_card_box(hud._gui, 0);
    tap(b, card.cx(), card.cy());
    // Each tap spends one point: 3 are left after the first choice and 0 after the fourth, which
    // ends the row of windows.
    EXPECT_EQ(g._chest, 3 - choice);
    b.frames(1);  // the next window opens at the next GUI pass
  }
  EXPECT_FALSE(lvlup_window_holds(hud));
  EXPECT_EQ(g._lvl, 0);  // choices paid with chest points raise no level
}

TEST(Chests, AChestThatAWallCameToCoverSlidesDownOutOfItAlsoWhilePaused) {
  QuietBattle b;
  Game& g = b.g;
  b.clear(obj::o_back);  // no ground walls: only the one below
  auto& chest = g.rt.create<o_chest>(300, 300, 0);
  // The start is read back from the chest, so the test does not depend on creation leaving it at
  // exactly 300, 300.
  const double x = chest.x, y = chest.y;
  auto& wall = g.rt.create<o_wall>(x, y, 0);
  // The wall is put exactly on the chest by hand, and the collision side is then told of the move;
  // the assertion below makes sure the overlap exists before the slide is tested.
  wall.x = x;
  wall.y = y;
  g.rt.collision->moved(wall);
  ASSERT_TRUE(g.rt.collision->meeting(chest, x, y, obj::o_wall));
  b.freeze(true);
  int frames = 0;
  // The cap ends the test if the chest never gets free.
  while (g.rt.collision->meeting(chest, chest.x, chest.y, obj::o_wall) && frames < 100) {
    b.frames(1);
    ++frames;
    // The slide is 16 px a frame, straight down and despite the freeze: after 3 frames the chest
    // is 48 px lower, with x unchanged.
    EXPECT_EQ(chest.y, y + 16 * frames);
  }
  EXPECT_GT(frames, 0);
  EXPECT_EQ(chest.x, x);
  b.frames(5);
  EXPECT_EQ(chest.y, y + 16 * frames);  // free: it stays
  // Depth has to follow the slide, or the chest would keep the drawing order of its old place.
  EXPECT_EQ(chest.depth, -chest.y);
  b.freeze(false);
}

TEST(Chests, AChestForgottenFarBehindRemovesItself) {
  QuietBattle b;
  Game& g = b.g;
  // The two chests bracket the limit: 9990 px from the character is kept, 10030 px is not.
  auto& near_enough = g.rt.create<o_chest>(9990, 0, 0);
  auto& far = g.rt.create<o_chest>(10030, 0, 0);
  // Ids are taken while both chests exist, because the reference to the removed one must not be
  // used later.
  const plat::InstanceId kept = near_enough.id, gone = far.id;
  b.frames(1);
  EXPECT_TRUE(g.rt.exists(kept));
  EXPECT_FALSE(g.rt.exists(gone));
}

TEST(WeaponChests, OneWithoutAWeaponGoesAtOnceAndOneTouchedUnlocksItsWeapon) {
  QuietBattle b;
  Game& g = b.g;
  g.rt.create<o_chest_weapon>(0, 0, 0);
  b.frames(1);
  EXPECT_EQ(g.rt.count(obj::o_chest_weapon), 0);
  // The empty chest must not have unlocked anything, otherwise the second half would prove
  // nothing.
  ASSERT_EQ(g.weapon_array[102].run_state, kWeaponLocked);

  // The weapon is set before the next frame runs; left unset, this chest would vanish like the
  // first.
  g.rt.create<o_chest_weapon>(0, 0, 0)._weapon = 102;
  b.frames(1);
  EXPECT_EQ(g.rt.count(obj::o_chest_weapon), 0);
  // The unlock shows in two tables, the unlock state and the state for the run, and both must
  // change in the frame of the touch.
  EXPECT_EQ(g.weapon_array_active[102].unlock_state, 1);
  EXPECT_EQ(g.weapon_array[102].run_state, kWeaponAvailable);
  EXPECT_EQ(saved_line(b.dir, "_weapons.txt", 103), "1");
  const o_hud& hud = *g.rt.first<o_hud>();
  EXPECT_TRUE(hud._hud_open_popup);
  EXPECT_EQ(hud._hud_open_popup_text[0], g.weapon_array[102].title[0]);
}

TEST(DatedPresents, APresentTouchedOpensItsMapAndTheMapsPresentComesNoMore) {
  QuietBattle b;
  Game& g = b.g;
  auto& present = g.rt.create<o_chest_event>(0, 0, 0);
  present._type = 2;
  present.sprite_index = spr::s_event_present_1;
  b.frames(1);
  EXPECT_EQ(g.rt.count(obj::o_chest_event), 0);
  EXPECT_EQ(g.map_array[10].unlock_state, 1);
  EXPECT_EQ(saved_line(b.dir, "_maps.txt", 11), "1");
  const o_hud& hud = *g.rt.first<o_hud>();
  // A present names only its map, so the other two popup lines must be empty.
  EXPECT_EQ(hud._hud_open_popup_text, (std::array<std::string, 3>{g.map_array[10].title[0], "", ""}));

  // At midnight the spawner would place one of its kind: no longer.
  g.rt.first<o_spawner>()->_chest_event = 0;
  // On this date only the midnight kind is due, as the JuneMidnight case below shows, so a count
  // of 0 can only come from the map being open already.
  g.rt.clock.set({.year = 2027, .month = 6, .day = 1, .hour = 0, .minute = 0}, g.rt.frame());
  b.frames(2);
  EXPECT_EQ(g.rt.count(obj::o_chest_event), 0);
}

// One moment and the presents expected at it: year_end stands for a present of _type 1, midnight
// for one of _type 2. Both can be due at once.
struct DateCase {
  const char* name;
  plat::DateTime when;
  bool year_end, midnight;
};

class PresentDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(PresentDates, ComeOnTheYearsLastAndFirstDaysAndAtMidnight) {
  const DateCase& c = GetParam();
  QuietBattle b;
  Game& g = b.g;
  ASSERT_EQ(g.rt.count(obj::o_chest_event), 0);  // the battle began on an ordinary day
  // The clock is set together with the current frame, so the new time holds from this point of the
  // battle.
  g.rt.clock.set(c.when, g.rt.frame());
  b.frames(1);
  int year_end = 0, midnight = 0;
  g.rt.each<o_chest_event>([&](o_chest_event& p) {
    const double d = plat::point_distance(p.x, p.y, b.hero().x, b.hero().y);
    EXPECT_GE(d, 1000 - 128);  // 1000 to 2000 px away, settled on the ground
    EXPECT_LE(d, 2000 + 128);
    EXPECT_EQ(p._tracking, 1);
    EXPECT_EQ(p._tracking_dist, 15000);
    if (p._type == 1) ++year_end;
    if (p._type == 2) ++midnight;
  });
  EXPECT_EQ(year_end, c.year_end ? 1 : 0);
  EXPECT_EQ(midnight, c.midnight ? 1 : 0);
  // One frame of presents per run at most.
  b.frames(30);
  // These 30 frames are one second of play, in which a spawner that only looked at the date would
  // place more presents.
  EXPECT_EQ(g.rt.count(obj::o_chest_event), (c.year_end ? 1 : 0) + (c.midnight ? 1 : 0));
}

// The cases sit on both sides of each edge: December 26 and 27, January 13 and 14, and the minutes
// before and after midnight. January 1 at 0:00 is the one case where both kinds come together.
const DateCase kDates[] = {
    {"Dec26", {.year = 2026, .month = 12, .day = 26, .hour = 12, .minute = 0}, false, false},
    {"Dec27", {.year = 2026, .month = 12, .day = 27, .hour = 12, .minute = 0}, true, false},
    {"Dec31", {.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 59}, true, false},
    {"Jan1AtMidnight", {.year = 2027, .month = 1, .day = 1, .hour = 0, .minute = 0}, true, true},
    {"Jan13", {.year = 2027, .month = 1, .day = 13, .hour = 8, .minute = 30}, true, false},
    {"Jan14", {.year = 2027, .month = 1, .day = 14, .hour = 8, .minute = 30}, false, false},
    {"JuneMidnight", {.year = 2027, .month = 6, .day = 1, .hour = 0, .minute = 0}, false, true},
    {"JuneAMinuteBefore", {.year = 2027, .month = 5, .day = 31, .hour = 23, .minute = 59}, false, false},
    {"JuneAMinuteAfter", {.year = 2027, .month = 6, .day = 1, .hour = 0, .minute = 1}, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, PresentDates, ::testing::ValuesIn(kDates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
