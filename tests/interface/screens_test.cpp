// Every in-run window drawn for real in the three languages, in landscape and portrait. The
// pictures go to GRIMVALE_SHOT_DIR when it is set, for a person to look at; the test itself
// checks that each one was drawn and holds more than a blank screen.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "interface/lvlup_offers.h"
#include "interface/window_gameover.h"
#include "interface/window_popup.h"
#include "platform/ads.h"
#include "tests/interface/shots.h"

namespace {

using Screen = test::ShotScreen;

void lvlup(test::Battle& b) { b.frames(10); }
void hud(test::Battle& b) {
  b.g().weapon_array[2].run_state = kWeaponOwned;
  b.g().weapon_array[3].run_state = kWeaponOwned;
  b.g()._exp = 0;
  b.g()._lvl = 1;
  b.frames(3);
}
void pause(test::Battle& b) {
  hud(b);
  b.hud()._paused = true;
  b.hud()._click_again_restart_0 = true;
}
void popup(test::Battle& b) {
  hud(b);
  const weapon_entry& w = b.g().weapon_array[5];
  const int lang = b.g().language();
  scr_hud_popup_open(b.g(), w.icon_sprite, w.icon_frame, w.title[lang], w.description[lang], w.unlock_hint[lang]);
  b.frames(20);
}
void gameover(test::Battle& b) {
  hud(b);
  b.g().ads_loaded = 1;
  b.g().rt.ads->load(plat::AdFormat::Interstitial);
  b.frames(70);
  b.g()._gameover = 1;
  scr_hud_gameover_open(b.g());
  b.frames(95);
  b.hud()._click_again_reincarnation_0 = true;
}
// The four kinds of card, with the longest lines.
void cards(test::Battle& b) {
  b.frames(10);
  b.g().weapon_array[2].run_state = kWeaponOwned;
  b.hud()._r = {hud_offer{offer::upgrade_weapon, 2, offer::upgrade_cooldown},
                hud_offer{offer::upgrade_weapon, 2, offer::upgrade_count}, hud_offer{offer::global_buff, buff_count, -1},
                hud_offer{offer::global_buff, buff_pickup_radius, -1}};
  b.frames(1);
}
// Off-screen markers of every kind, a boss bar and the astrologer's tallies.
void markers(test::Battle& b) {
  hud(b);
  const o_player& p = *b.g().rt.first<o_player>();
  b.g().rt.create<o_chest>(p.x + 900, p.y - 200)._type = 2;
  b.g().rt.create<o_trader>(p.x - 3000, p.y + 40);
  b.g().rt.create<o_astrolog>(p.x + 20, p.y + 800);
  b.g().rt.create<o_chest_weapon>(p.x - 500, p.y - 900)._weapon = 7;
  auto& boss = b.g().rt.create<o_mega_observer>(p.x, p.y - 600);
  b.hud()._astro_buffs_array = {1, 0, 2, 0, 0, 1, 3, 0, 1};
  b.frames(1);
  // The boss bar shows what the boss's hitbox holds, once the hitbox is set up.
  b.g().rt.find<o_enemy>(boss._dmg_area_0)->_hp = 0.4 * boss._hp_max;
}
// The touch joystick with a finger on it.
void joystick(test::Battle& b) {
  hud(b);
  b.g()._os = 1;
  const GuiSize& s = b.hud()._gui;
  const double cx = s.portrait ? 0.75 * s.w : s.w - 0.25 * s.h, cy = s.portrait ? s.h - 0.25 * s.w : 0.75 * s.h;
  b.g().rt.input.pointer_down(0, cx - 0.1 * s.u, cy - 0.05 * s.u);
  b.frames(2);
}
void notice(test::Battle& b) {
  hud(b);
  b.g()._ads_gold_plus = 20;
}

const Screen kScreens[] = {{"lvlup", lvlup}, {"hud", hud}, {"pause", pause},
                           {"popup", popup}, {"gameover", gameover}, {"notice", notice},
                           {"cards", cards}, {"markers", markers}, {"joystick", joystick}};

TEST(Screens, EveryWindowDrawsInEveryLanguageAndOrientation) {
  test::shoot_every_screen(kScreens, true, 8u);
}

}  // namespace
