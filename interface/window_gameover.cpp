/*
 * Draws the results of a finished run and offers the ways on from it. Opening it sets a countdown
 * in o_hud, which the window only reads: the results appear as it falls, and the buttons are
 * neither drawn nor tested until it reaches 0. Restart and menu leave through the runtime's room
 * calls, while the revive clears the game over and lets the same run go on.
 */
#include "interface/window_gameover.h"

#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "interface/gui_colours.h"
#include "interface/o_hud.h"
#include "interface/time_text.h"
#include "interface/widgets.h"
#include "platform/ads.h"
#include "world/o_dmg_area_bonus.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/o_spawner.h"

namespace {

bool any_map_new(const Game& g) {
  for (const map_entry& m : g.map_array)
    if (num_eq(m.unlock_state, 1)) return true;
  return false;
}

}  // namespace

void scr_hud_gameover_open(Game& g) {
  if (o_hud* hud = g.rt.first<o_hud>()) hud->_hud_open_gameover_cd = hud->_hud_open_gameover_cd_max;
  scr_hud_alpha(g, 0.25);
}

void window_gameover(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const double a = hud._hud_alpha;
  g.rt.canvas->rectangle(0, 0, s.w, s.h, plat::c_black, 0.75 * a);
  gui_text_fit(g, hud, 0.5 * s.w, 0.3 * s.h, ui_text(g, text_row::game_over), hud._f_2, 0.94 * s.w,
               plat::HAlign::Center, plat::VAlign::Middle, plat::c_white, a);

  // Three columns, revealed one after the other as the countdown runs.
  const double col[3] = {(s.portrait ? 0.25 : 0.35) * s.w, 0.5 * s.w, (s.portrait ? 0.75 : 0.65) * s.w};
  // Just under the column spacing (0.25 w in portrait, 0.15 w otherwise), so fitted texts don't
  // run into their neighbours.
  const double col_w = (s.portrait ? 0.24 : 0.145) * s.w;
  const int headers[3] = {text_row::time, text_row::evil_spirits, text_row::gold};
  for (int i = 0; i < 3; ++i)
    gui_text_fit(g, hud, col[i], 0.4 * s.h, ui_text(g, headers[i]), hud._f_0, col_w, plat::HAlign::Center,
                 plat::VAlign::Middle, plat::c_white, a);
  const double left = hud._hud_open_gameover_cd, max = hud._hud_open_gameover_cd_max;
  // With a countdown of 90 the time shows from 67.5 left, the kills from 45 and the gold from
  // 22.5.
  if (left <= 0.75 * max) {
    const o_spawner* sp = g.rt.first<o_spawner>();
    const double time = sp ? sp->_time : 0;
    // _time counts 30 to the second: 2250 is 75 s, written "0:0:1:15".
    gui_text(g, hud, col[0], 0.45 * s.h, run_time_text(whole_part(time / 30)), hud._f_0, plat::HAlign::Center,
             plat::VAlign::Middle, plat::c_white, a);
    const bool map_ok = g.map_choose >= 0 && g.map_choose < static_cast<int>(g.map_array.size());
    // The record is recognised by equality, so best_time must already hold this run's time when
    // the window draws. Without a spawner the time falls back to 0, and the test of sp keeps that
    // from matching a stored 0.
    if (sp && map_ok && num_eq(g.map_array[static_cast<std::size_t>(g.map_choose)].best_time, time))
      gui_text_fit(g, hud, col[0], 0.5 * s.h, ui_text(g, text_row::new_record, 0), hud._f_0, col_w,
                   plat::HAlign::Center, plat::VAlign::Middle, plat::c_white, a);
  }
  if (left <= 0.5 * max)
    gui_text(g, hud, col[1], 0.45 * s.h, number_text(g._mobs_killed_current), hud._f_0, plat::HAlign::Center,
             plat::VAlign::Middle, plat::c_white, a);
  if (left <= 0.25 * max)
    gui_text(g, hud, col[2], 0.45 * s.h, number_text(g._gold_current), hud._f_0, plat::HAlign::Center,
             plat::VAlign::Middle, plat::c_white, a);
  // Returning here keeps a tap made during the reveal from pressing a button not yet shown.
  if (left > 0) return;

  // The buttons. Restart answers the primary pointer alone.
  const double restart_x = (s.portrait ? 0.75 : 0.6) * s.w, menu_x = (s.portrait ? 0.25 : 0.4) * s.w;
  if (gui_text_button(g, hud, restart_x, 0.7 * s.h, ui_text(g, text_row::restart), hud._f_1, a, GuiPresser::primary))
    g.rt.room_restart();
  const std::string& menu = ui_text(g, text_row::menu);
  if (any_map_new(g)) {
    const GuiBox box = gui_text_box(g, hud, menu_x, 0.7 * s.h, menu, hud._f_1);
    scr_hud_red_circle_draw(g, hud, box.x0, box.y0);
  }
  if (gui_text_button(g, hud, menu_x, 0.7 * s.h, menu, hud._f_1, a)) g.rt.room_goto(room::r_menu);

  // The revive, once per room visit, while an interstitial is there to be shown.
  const bool offered = hud._reincarnation && truth(g.ads_loaded) && g.rt.ads->is_loaded(plat::AdFormat::Interstitial);
  // Past this point only the revive is left, so restart and menu work whether or not an ad is
  // loaded.
  if (!offered) return;
  if (gui_text_button(g, hud, 0.5 * s.w, 0.6 * s.h, ui_text(g, text_row::reincarnation), hud._f_1, a)) {
    if (hud._click_again_reincarnation_0) {
      scr_hud_revive(g, hud);
      return;
    }
    // The first tap only arms the button; the flag lives in o_hud because the second tap comes in
    // a later frame.
    hud._click_again_reincarnation_0 = true;
  }
  if (hud._click_again_reincarnation_0)
    gui_text_fit(g, hud, 0.5 * s.w, 0.8 * s.h, ui_text(g, text_row::click_again_reincarnate), hud._f_1, 0.94 * s.w,
                 plat::HAlign::Center, plat::VAlign::Middle, gui_colour::red, a);
}

void scr_hud_revive(Game& g, o_hud& hud) {
  // 1 to 4.
  hud._click_again_reincarnation_0 = false;
  // Spent before the ad is shown, and nothing here waits for the ad's result: the revive goes
  // ahead either way.
  hud._reincarnation = false;
  g._reincarnations += 1;
  g._gameover = 0;
  hud._paused = false;
  g.rt.ads->show(plat::AdFormat::Interstitial);
  // 5. Every enemy now alive is harmless; Giants leave (alive: no reward, they come again).
  g.rt.each<o_enemy>([&](o_enemy& e) {
    // Applies to the enemies present now; ones created later keep their own damage.
    e._dmg = 0;
    if (truth(e._boss)) g.rt.destroy(e);
  });
  // 6. The death look undone.
  if (o_player* p = g.rt.first<o_player>()) {
    // The game over is already cleared above, so hp has to be refilled in the same call for the
    // player not to resume with the hp of the death.
    p->_hp = p->_hp_max;
    p->sprite_index = spr::s_hero_0;
    p->image_xscale = p->image_yscale = 1;
    // 7. A black wave clears the ground around the player.
    g.rt.create<o_dmg_area_bonus>(p->x, p->y, 0);
  }
}
