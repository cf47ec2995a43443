// Every menu screen and the trader's and astrologer's windows drawn for real in the three
// languages, in landscape and portrait. The pictures go to GRIMVALE_SHOT_DIR when it is set, for
// a person to look at; the test checks that each was drawn and holds more than a blank screen.
#include <gtest/gtest.h>

#include "interface/screen_collection.h"
#include "tests/interface/shots.h"

namespace {

using Screen = test::ShotScreen;

void first_start(test::Battle& b) {
  b.g()._first_start = 1;
  b.frames(60);
}
void menu(test::Battle& b) {
  b.frames(60);
  b.hud()._click_again_exit_0 = true;
}
void map_start(test::Battle& b) {
  b.enter(room::r_game_choose);
  b.frames(2);
}
void map_buy(test::Battle& b) {
  b.g().map_choose = b.hud()._hud_map_choose = 1;
  b.g()._gold = 640;
  map_start(b);
}
void map_hint(test::Battle& b) {
  b.g().map_choose = b.hud()._hud_map_choose = 10;
  b.hud()._hud_map_choose_count_min = 8;
  map_start(b);
}
void collection(test::Battle& b) {
  b.enter(room::r_collection);
  b.frames(2);
}
void collection_locked(test::Battle& b) {
  b.enter(room::r_collection);
  b.hud()._hud_weapon_choose = 40;
  b.hud()._hud_weapon_choose_count_min = 96;
  b.frames(2);
}
void options(test::Battle& b) {
  b.g()._os = 1;  // the orientation row too
  b.enter(room::r_options);
  b.frames(2);
}
void battle(test::Battle& b) {
  b.all_unlocked();
  b.enter(room::r_game);
  b.g().weapon_array[2].run_state = kWeaponOwned;
  b.g()._exp = 0;
  b.g()._lvl = 1;
  b.frames(2);
}
void trader(test::Battle& b) {
  battle(b);
  b.g()._gold = 12;
  b.g()._hp_up = 1.37;
  b.g()._hp_reg_up = 2.3;
  b.g()._trade = 1;
  b.frames(10);
}
void astrolog(test::Battle& b) {
  battle(b);
  b.g()._astrolog = 1;
  b.frames(10);
}
template <int Outcome, int Grade>
void astrolog_chosen(test::Battle& b) {
  astrolog(b);
  b.hud()._r_ast = {Outcome, Grade};
  b.hud()._hud_open_astrolog_choose = 1;
}

const Screen kScreens[] = {{"first_start", first_start},
                           {"menu", menu},
                           {"map_start", map_start},
                           {"map_buy", map_buy},
                           {"map_hint", map_hint},
                           {"collection", collection},
                           {"collection_locked", collection_locked},
                           {"options", options},
                           {"trader", trader},
                           {"astrolog", astrolog},
                           {"astrolog_3", astrolog_chosen<3, 4>},
                           {"astrolog_7", astrolog_chosen<7, 1>},
                           {"astrolog_0", astrolog_chosen<0, 2>}};

TEST(MenuScreens, EveryScreenDrawsInEveryLanguageAndOrientation) {
  test::shoot_every_screen(kScreens, false, 3u);
}

}  // namespace

namespace {

// The collection's second line wraps within 0.9 W and must end above the back button, in every
// language and both shapes, for every weapon, open or locked.
TEST(MenuScreens, EveryCollectionLineEndsAboveTheBackButton) {
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    test::ScratchDir dir;
    test::Battle b(dir.str(), w, h);
    b.enter(room::r_collection);
    b.frames(1);
    Game& g = b.g();
    const o_hud& hud = b.hud();
    for (int lang = 0; lang < 3; ++lang) {
      g.option_language = lang;
      for (int k = 0; k < 112; ++k)
        for (double state : {0.0, 2.0}) {
          g.weapon_array_active[k].unlock_state = state;
          const CollectionText t = collection_text(g, k);
          const plat::TextStyle style{.font = hud._f_1, .scale = hud._font_scale, .wrap_width = 0.9 * w};
          const double line = g.rt.canvas->text_height("Ag", style);
          const double bottom = 0.55 * h - line / 2 + g.rt.canvas->text_height(t.line, style);
          const double back_top = 0.7 * h - line / 2;
          EXPECT_LT(bottom, back_top) << w << "x" << h << " weapon " << k << " language " << lang << ": " << t.line;
        }
    }
  }
}

}  // namespace
