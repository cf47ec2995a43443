/*
 * Draws the pieces of the interface that several screens share, each from the sizes in hud._gui
 * and the state kept in o_hud and Game. Each function tests for itself whether it has anything to
 * show, except the reward notice, which the caller must invoke only when it is due. The backdrop's
 * drift, the chosen tip and the button's pulse live in o_hud because they must carry over from one
 * frame to the next.
 */
#include "interface/gui_sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"
#include "platform/ads.h"
#include "world/o_no_money.h"
#include "world/o_player.h"

namespace {

bool menu_room(plat::RoomId r) {
  return r == room::r_menu || r == room::r_game_choose || r == room::r_collection || r == room::r_options;
}

// The pulse of the rewarded-video button: between 0.34 and 1, 0.61 per second.
void pulse(double& alpha, double& delta) {
  // The direction turns before the step, so alpha may pass a bound by up to one step of about 0.02
  // and comes back on the next call. One way takes some 33 frames.
  if (alpha >= 1) delta = -1;
  if (alpha <= 0.34) delta = 1;
  alpha += delta * 0.61 / 30;
}

}  // namespace

void gui_menu_backdrop(Game& g, o_hud& hud) {
  if (!menu_room(g.rt.room())) return;
  // Both sizes divide below, and the width is also the tile step of the drawing loop, which would
  // not end at 0.
  const plat::Sprite& art = g.rt.sprites.get(spr::s_menu_back_0);
  if (art.width() <= 0 || art.height() <= 0) return;
  // Whole texels: the smallest whole zoom that fills the height, cropped evenly top and bottom.
  const double zoom = std::max(1.0, std::ceil(hud._gui.h / art.height()));
  // With a GUI 720 high and art 270 high, the zoom is 3, the height 810 and y is -45: 45 pixels
  // are cut at the top and 45 at the bottom.
  const double w = art.width() * zoom, h = art.height() * zoom;
  const double y = std::floor((hud._gui.h - h) / 2);
  // Counted in texels and wrapped at the art's width, where the next copy stands exactly in the
  // place of the last, so the wrap does not show.
  hud._backdrop_pan = std::fmod(hud._backdrop_pan + 0.125, art.width());  // 3.75 texels a second
  constexpr plat::Colour kDim = 0x8C8C8C;                                  // the vale at 55 % light
  // Starts at or left of the window's edge and lays copies side by side until the right edge is
  // covered.
  for (double x = -std::floor(hud._backdrop_pan * zoom); x < hud._gui.w; x += w)
    g.rt.canvas->sprite_stretched(spr::s_menu_back_0, 0, x, y, w, h, kDim);
}

void gui_no_money_label(Game& g, o_hud& hud) {
  const plat::View& v = g.rt.canvas->view;
  if (v.w <= 0 || v.h <= 0) return;
  const std::string& label = ui_text(g, text_row::no_money);
  g.rt.each<o_no_money>([&](o_no_money& prop) {
    // World to GUI: the prop's share of the view, scaled to the window. A prop a quarter of the
    // way across the view gets its label at a quarter of the GUI width.
    const double x = (prop.x - v.x) / v.w * hud._gui.w, y = (prop.y - v.y) / v.h * hud._gui.h;
    gui_text(g, hud, x, y, label, hud._f_0);
  });
}

// Sets the speed and the pause flag again in each frame it is drawn. The closing tap clears the
// amount as well as the hold, and clears _paused whatever set it.
void gui_ad_reward_notice(Game& g, o_hud& hud) {
  g.game_speed = 0;
  hud._paused = true;
  const GuiSize& s = hud._gui;
  g.rt.canvas->rectangle(0, 0, s.w, s.h, plat::c_black, 0.95);
  const std::string text = ui_text(g, text_row::earned) + number_text(g._ads_gold_plus);
  const double tw = gui_text_width(g, hud, text, hud._f_1), th = gui_text_height(g, hud, text, hud._f_1);
  gui_text(g, hud, s.w / 2, s.h / 2, text, hud._f_1);
  // The coin is half the text's height; starting a quarter of that height above the middle centres
  // it on the line.
  g.rt.canvas->sprite_stretched(spr::s_hud_gold_0, 0, s.w / 2 + tw / 2, s.h / 2 - th / 4, th / 2, th / 2);
  if (src_check_mouse_gui(g, GuiTouch::released, GuiBox{0, 0, s.w, s.h})) {
    g._ads_gold_plus = 0;
    g.game_speed = 1;
    hud._paused = false;
  }
}

void gui_tip_line(Game& g, o_hud& hud) {
  const plat::RoomId r = g.rt.room();
  const bool menus = r != room::r_preloader && r != room::r_game && !hud._gui.portrait;
  if (!menus && !truth(g._gameover)) return;
  // The tip is drawn by lot once and then kept while _hint stays set; without the flag the line
  // would change with each frame. The list's length comes from the table, so with 18 tips the
  // highest index is 17.
  if (!hud._hint) {
    hud._hint = true;
    hud._hint_id = static_cast<int>(g.rt.random.irandom(ui_text_entries(g, text_row::tips) - 1));
  }
  const std::string line = ui_text(g, text_row::tip) + ui_text(g, text_row::tips, hud._hint_id);
  const GuiSize& s = hud._gui;
  gui_text_fit(g, hud, s.w - 0.02 * s.h, 0.98 * s.h, line, hud._f_0, 0.96 * s.w, plat::HAlign::Right,
               plat::VAlign::Bottom);
}

// Uses the same corner as the tip line. Without a player there is nothing to report.
void gui_paused_coordinates(Game& g, o_hud& hud) {
  if (!hud._paused) return;
  const o_player* p = g.rt.first<o_player>();
  if (!p) return;
  const std::string text = "x:" + number_text(p->x) + "\ny:" + number_text(p->y);
  const GuiSize& s = hud._gui;
  gui_text(g, hud, s.w - 0.02 * s.h, 0.98 * s.h, text, hud._f_0, plat::HAlign::Right, plat::VAlign::Bottom);
}

void gui_counters(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const double side = 0.04 * s.u, left = 0.02 * s.u;
  struct Row {
    plat::SpriteId icon;
    double value;
  };
  const Row rows[3] = {{spr::s_hud_gold_0, g._gold}, {spr::s_hud_skull_0, g._mobs_killed}, {spr::s_hud_grave_0, g._death}};
  double gold_right = 0;
  for (int i = 0; i < 3; ++i) {
    // Rows are 0.05 apart, of the height in landscape and of the width in portrait: at 720 high
    // the centres lie at 50.4, 86.4 and 122.4.
    const double cy = s.portrait ? 0.05 * s.h + (0.02 + 0.05 * i) * s.w : (0.07 + 0.05 * i) * s.h;
    g.rt.canvas->sprite_stretched(rows[i].icon, 0, left, cy - side / 2, side, side);
    const std::string number = number_text(rows[i].value);
    const double x = left + 0.05 * s.u;
    gui_text(g, hud, x, cy, number, hud._f_0, plat::HAlign::Left, plat::VAlign::Middle);
    // The right end of the gold number is kept, because the button below follows it and shifts as
    // the number grows.
    if (i == 0) gold_right = x + gui_text_width(g, hud, number, hud._f_0);
  }

  // The rewarded-video button, in the menus only.
  if (!menu_room(g.rt.room()) || !hud._ads_rew_vid_active) return;
  // Advances only in frames that draw the button, so the pulse resumes where it stopped.
  pulse(hud._gold_plus_alpha, hud._gold_plus_alpha_delta);
  const double cy = s.portrait ? 0.05 * s.h + 0.02 * s.w : 0.07 * s.h;
  const GuiBox box{gold_right + 0.05 * s.u, cy - side / 2, gold_right + 0.05 * s.u + side, cy + side / 2};
  g.rt.canvas->sprite_stretched(spr::s_hud_gold_plus_0, 0, box.x0, box.y0, side, side, plat::c_white,
                                hud._gold_plus_alpha);
  if (src_check_mouse_gui(g, GuiTouch::released, box)) {
    // One tap takes the button away until _ads_rew_vid_active is set again, so a second tap cannot
    // ask twice. If no video is ready, this tap requests one instead of showing it.
    hud._ads_rew_vid_active = false;
    plat::Ads& ads = *g.rt.ads;
    if (ads.is_loaded(plat::AdFormat::RewardedVideo))
      ads.show(plat::AdFormat::RewardedVideo);
    else
      ads.load(plat::AdFormat::RewardedVideo);
  }
}
