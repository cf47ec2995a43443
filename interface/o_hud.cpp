#include "interface/o_hud.h"

#include "core/game.h"
#include "core/rooms.h"
#include "interface/game_speed_gate.h"
#include "interface/gui_sections.h"
#include "interface/hud_run.h"
#include "interface/screen_collection.h"
#include "interface/screen_map_choose.h"
#include "interface/screen_menu.h"
#include "platform/ads.h"

void o_hud::create(Game& g) {
  depth = kDepth;
  g._text = hud_text_build();
  gui_fonts_register(g, *this);
  g._trade = 0;
  g._chest = 0;
}

void o_hud::room_start(Game& g) {
  // Every room entry closes every window and the pause, whatever was open on leaving.
  _paused = false;
  _hud_open_lvlup = _hud_open_trade = _hud_open_astrolog = _hud_open_popup = false;
  _r_rolled = false;
  _hud_weapon_choose = 2;
  _hud_weapon_choose_count_min = 0;
  _hint = false;
  _click_again_exit_0 = _click_again_restart_0 = _click_again_exit_1 = _click_again_reincarnation_0 = false;
  _reincarnation = true;
  g._trade = g._astrolog = g._musician = g._chest = g._velna = g._programmer = g._photographer = g._guide = 0;
  _astro_buffs_array.fill(0);
  _gold_plus_alpha = 0;
  _gold_plus_alpha_delta = 1;
  _name_alpha = 0;
  _name_alpha_delta = 1;
  if (g.rt.room() == room::r_game_choose) hud_ready_battle(g, *this);
}

void o_hud::room_end(Game& g) {
  // Once ads are on, every room change makes sure a rewarded video and an interstitial wait.
  if (!truth(g.ads_loaded)) return;
  plat::Ads& ads = *g.rt.ads;
  if (ads.is_loaded(plat::AdFormat::RewardedVideo))
    _ads_rew_vid_active = true;
  else
    ads.load(plat::AdFormat::RewardedVideo);
  if (!ads.is_loaded(plat::AdFormat::Interstitial)) ads.load(plat::AdFormat::Interstitial);
}

void o_hud::draw_gui(Game& g) {
  gui_frame_setup(g, *this);
  gui_menu_backdrop(g, *this);
  gui_no_money_label(g, *this);
  if (g._ads_gold_plus > 0) {
    gui_ad_reward_notice(g, *this);  // ends the frame's drawing; it holds the world itself
    return;
  }

  const plat::RoomId r = g.rt.room();
  if (r == room::r_menu && truth(g._first_start)) {
    screen_first_start(g, *this);  // ends the frame's drawing; the world's speed stays as it was
    return;
  }
  switch (r) {
    case room::r_menu: screen_main_menu(g, *this); break;
    case room::r_game_choose: screen_map_choose(g, *this); break;
    case room::r_collection: screen_collection(g, *this); break;
    case room::r_options: screen_options(g, *this); break;
    case room::r_game: hud_run(g, *this); break;
    default: break;
  }

  gui_tip_line(g, *this);
  gui_paused_coordinates(g, *this);
  gui_counters(g, *this);
  game_speed_gate(g, *this);
  // Leaving the pause menu disarms its two confirmations.
  if (!_paused) _click_again_exit_1 = _click_again_restart_0 = false;
}
