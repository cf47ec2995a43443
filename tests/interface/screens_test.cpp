// Every in-run window drawn for real in the three languages, in landscape and portrait. The
// pictures go to GRIMVALE_SHOT_DIR when it is set, for a person to look at; the test itself
// checks that each one was drawn and holds more than a blank screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "assets/names.h"
#include "interface/lvlup_offers.h"
#include "interface/window_gameover.h"
#include "interface/window_popup.h"
#include "platform/ads.h"
#include "tests/interface/battle.h"

namespace {

struct Screen {
  const char* name;
  void (*set_up)(test::Battle&);
};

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
  boss._hp = 40;
  boss._hp_max = 100;
  b.hud()._astro_buffs_array = {1, 0, 2, 0, 0, 1, 3, 0, 1};
  b.frames(1);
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
  test::ScratchDir dir;
  const char* out = std::getenv("GRIMVALE_SHOT_DIR");
  const std::filesystem::path shots = out ? std::filesystem::path(out) : dir / "shots";
  std::filesystem::create_directories(shots);
  for (const auto& [w, h, orient] : {std::tuple{1280, 720, "land"}, std::tuple{720, 1280, "port"}})
    for (int lang = 0; lang < 3; ++lang)
      for (const Screen& s : kScreens) {
        const std::filesystem::path save = dir / ("save_" + std::string(s.name));
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        test::Battle b(save.string(), w, h);
        b.g().option_language = lang;
        b.enter(room::r_game);
        s.set_up(b);
        const std::string file =
            (shots / (std::string(s.name) + "_" + orient + "_" + std::to_string(lang) + ".png")).string();
        ASSERT_TRUE(b.shot(file)) << file;
        const plat::Image img = b.g().rt.canvas->screenshot();
        std::set<std::uint32_t> colours;  // a blank or frozen screen has few
        for (int y = 0; y < img.h; y += 7)
          for (int x = 0; x < img.w; x += 7) {
            const plat::Rgba& p = img.at(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
          }
        EXPECT_GT(colours.size(), 8u) << file;
      }
}

}  // namespace
