// The windows that wait for the player: the popup (which saves), game over with its buttons and
// the revive, and the pause menu with Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/names.h"
#include "core/scr_monolog.h"
#include "interface/widgets.h"
#include "interface/window_lvlup.h"
#include "interface/window_popup.h"
#include "platform/ads.h"
#include "tests/interface/battle.h"

namespace {

// Each test begins with the world running and a first weapon in hand. The members are declared in
// the order they depend on each other: the battle is built on the scratch folder's path, and g is
// a reference into the battle.
struct InRun : ::testing::Test {
  test::ScratchDir dir;
  test::Battle b{dir.str()};
  Game& g = b.g();
  void SetUp() override {
    b.enter(room::r_game);
    b.all_unlocked();  // the first death would unlock a weapon, whose popup would come first
    b.frames(2);
    // Entering the battle opens a level-up window that holds the world still. Picking its first
    // card closes it, and the speed of 1 asserted below proves that no window is left to swallow a
    // test's taps.
    const GuiBox c = lvlup_card_box(b.hud()._gui, 0);
    b.tap(c.cx(), c.cy());  // the first weapon
    b.frames(1);
    ASSERT_EQ(g.game_speed, 1);
  }
  o_hud& hud() { return b.hud(); }
  // Looked up afresh on each call, so no reference is kept across a restart of the room.
  o_player& hero() { return *g.rt.first<o_player>(); }
  // Taps the text button of row `row` drawn in the medium font at (fx W, fy H).
  void tap_button(int row, double fx, double fy, int pointer = 0) {
    const GuiSize& s = hud()._gui;
    // The box is measured from the row's text in the current language and font, so the tap follows
    // the label's real size.
    const GuiBox box = gui_text_box(g, hud(), fx * s.w, fy * s.h, ui_text(g, row), hud()._f_1);
    b.tap(box.cx(), box.cy(), pointer);
  }
  void die() {
    hero()._hp = 0;
    b.frames(2);
    ASSERT_EQ(g._gameover, 1);
    b.frames(90);  // the reveal
  }
  void load_interstitial() {
    g.ads_loaded = 1;
    g.rt.ads->load(plat::AdFormat::Interstitial);
    b.frames(g.rt.ads->settings.load_frames + 2);
    ASSERT_TRUE(g.rt.ads->is_loaded(plat::AdFormat::Interstitial));
  }
};

std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(InRun, APopupSavesAsItOpensAndATapClosesItOnlyAfterTwoSeconds) {
  g._gold = 4321;
  scr_hud_popup_open(g, spr::s_hero_0, 0, "a", "b", "c");
  // Read before another frame runs, so the save must happen inside the open call itself. Gold is
  // the first line of the file, and the five characters are its four digits and the line break.
  EXPECT_EQ(file_text(dir / "_save.txt").substr(0, 5), "4321\n");
  b.frames(1);
  EXPECT_EQ(g.game_speed, 0);
  b.tap(10, 10, 2);
  EXPECT_TRUE(hud()._hud_open_popup);  // too early
  b.frames(60);
  b.tap(10, 10, 2);
  EXPECT_FALSE(hud()._hud_open_popup);
  b.frames(1);
  EXPECT_EQ(g.game_speed, 1);
}

TEST_F(InRun, APopupWaitsBehindTheLevelUp) {
  g._exp = 1000;
  b.frames(2);
  scr_hud_popup_open(g, spr::s_hero_0, 0, "a", "", "");
  // Longer than the wait that lets a popup close in the test above, so only the level-up window
  // can be what keeps this one open.
  b.frames(70);
  b.tap(10, 10);  // outside every card
  EXPECT_TRUE(hud()._hud_open_popup);
  const GuiBox c = lvlup_card_box(hud()._gui, 0);
  // With 1000 left, the pick could be followed by another level-up window that covers the popup
  // again.
  g._exp = 29;  // one level's worth
  b.tap(c.cx(), c.cy());
  b.frames(1);
  b.tap(10, 10);
  EXPECT_FALSE(hud()._hud_open_popup);
}

TEST_F(InRun, DeathShowsGameOverWhoseRestartAnswersOnlyThePrimaryPointer) {
  die();
  EXPECT_EQ(g.game_speed, 0);
  tap_button(text_row::restart, 0.6, 0.7, 1);  // a second finger
  EXPECT_EQ(g._gameover, 1);
  tap_button(text_row::restart, 0.6, 0.7, 0);
  // The battle room was current before the tap too. The level proves the new run: it falls from
  // the 1 left by the set-up's pick to 0.
  EXPECT_EQ(g.rt.room(), room::r_game);
  EXPECT_EQ(g._gameover, 0);  // a new run on the same map
  EXPECT_EQ(g._lvl, 0);
}

TEST_F(InRun, GameOverMenuAnswersAnyPointer) {
  die();
  tap_button(text_row::menu, 0.4, 0.7, 1);
  b.frames(1);
  EXPECT_EQ(g.rt.room(), room::r_menu);
}

TEST_F(InRun, TheReviveWantsASecondTapThenRestoresTheRunOnce) {
  load_interstitial();
  o_enemy& giant = g.rt.create<o_enemy>(hero().x + 100, hero().y);
  giant._boss = 1;
  o_enemy& biter = g.rt.create<o_enemy>(hero().x - 100, hero().y);
  biter._dmg = 5;
  // Ids are kept because the revive removes the boss, after which a reference to it would dangle.
  const plat::InstanceId giant_id = giant.id, biter_id = biter.id;
  die();
  tap_button(text_row::reincarnation, 0.5, 0.6, 3);
  EXPECT_TRUE(hud()._click_again_reincarnation_0);
  EXPECT_EQ(g._gameover, 1);
  tap_button(text_row::reincarnation, 0.5, 0.6, 3);
  EXPECT_EQ(g._gameover, 0);
  EXPECT_EQ(g._reincarnations, 1);
  EXPECT_FALSE(g.rt.exists(giant_id));
  ASSERT_TRUE(g.rt.exists(biter_id));
  EXPECT_EQ(g.rt.find<o_enemy>(biter_id)->_dmg, 0);
  EXPECT_EQ(hero()._hp, hero()._hp_max);
  EXPECT_EQ(hero().sprite_index, spr::s_hero_0);
  EXPECT_EQ(g.rt.count(obj::o_dmg_area_bonus), 1);
  EXPECT_TRUE(g.rt.ads->card_up());  // the interstitial shows

  // A second death in the same run offers no revive.
  while (g.rt.ads->card_up()) g.rt.ads->frame();
  load_interstitial();
  die();
  tap_button(text_row::reincarnation, 0.5, 0.6);
  tap_button(text_row::reincarnation, 0.5, 0.6);
  EXPECT_EQ(g._gameover, 1);
}

TEST_F(InRun, WithoutAnAdTheGameOverHasNoRevive) {
  die();
  // Two taps, since a single one would only arm the button even if it were there.
  tap_button(text_row::reincarnation, 0.5, 0.6);
  tap_button(text_row::reincarnation, 0.5, 0.6);
  EXPECT_FALSE(hud()._click_again_reincarnation_0);
  EXPECT_EQ(g._gameover, 1);
}

TEST_F(InRun, EscTogglesThePauseOverTheLevelUpWhichComesBackWithTheSameCards) {
  b.press(plat::Key::Esc);
  EXPECT_TRUE(hud()._paused);
  EXPECT_EQ(g.game_speed, 0);
  b.press(plat::Key::Esc);
  EXPECT_EQ(g.game_speed, 1);

  g._exp = 1000;
  b.frames(2);
  // A copy, to compare with the cards shown after the pause.
  const hud_offers shown = hud()._r;
  b.press(plat::Key::Esc);
  const GuiBox c = lvlup_card_box(hud()._gui, 0);
  b.tap(c.cx(), c.cy());
  EXPECT_EQ(g._lvl, 1);  // the hidden cards take no taps
  b.press(plat::Key::Esc);
  EXPECT_TRUE(hud()._hud_open_lvlup);
  for (int i = 0; i < kOfferSlots; ++i) EXPECT_EQ(hud()._r[i].offer_target, shown[i].offer_target);
}

TEST_F(InRun, ThePauseMenuWantsSecondTapsAndArmingOneDisarmsTheOther) {
  b.press(plat::Key::Esc);
  tap_button(text_row::restart, 0.6, 0.7);
  EXPECT_TRUE(hud()._click_again_restart_0);
  tap_button(text_row::resume, 0.5, 0.5);
  EXPECT_FALSE(hud()._paused);
  b.press(plat::Key::Esc);
  EXPECT_FALSE(hud()._click_again_restart_0);  // leaving the pause disarmed it
  tap_button(text_row::restart, 0.6, 0.7);
  // The first tap on menu disarms restart and arms menu; the second one leaves.
  tap_button(text_row::menu, 0.4, 0.7);
  EXPECT_FALSE(hud()._click_again_restart_0);
  tap_button(text_row::menu, 0.4, 0.7);
  b.frames(1);
  EXPECT_EQ(g.rt.room(), room::r_menu);
  EXPECT_FALSE(hud()._paused);  // the room entry closed it
}

TEST_F(InRun, FloatingNumbersFadeInWorldTimeAndStandWhileItIsFrozen) {
  g.option_dmg_show = 1;
  scr_monolog(g, hero(), 12.0, 255);
  ASSERT_EQ(g.rt.count(obj::o_monolog), 1);
  b.frames(10);
  b.press(plat::Key::Esc);
  // Far more frames than the 10 before and 20 after that together end the number, so it survives
  // only because frozen frames do not age it.
  b.frames(100);
  EXPECT_EQ(g.rt.count(obj::o_monolog), 1);
  b.press(plat::Key::Esc);
  b.frames(20);
  EXPECT_EQ(g.rt.count(obj::o_monolog), 0);
}

}  // namespace
