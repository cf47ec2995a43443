// Every in-run window drawn for real in the three languages, in landscape and portrait. The
// pictures go to GRIMVALE_SHOT_DIR when it is set, for a person to look at; the test itself
// checks that each one was drawn and holds more than a blank screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "assets/names.h"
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
void notice(test::Battle& b) {
  hud(b);
  b.g()._ads_gold_plus = 20;
}

const Screen kScreens[] = {{"lvlup", lvlup}, {"hud", hud}, {"pause", pause},
                           {"popup", popup}, {"gameover", gameover}, {"notice", notice}};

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
