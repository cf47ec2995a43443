/*
 * Shows a page of map cards and, under them, the one action that fits the picked map: start it,
 * buy it or read how it opens. The pick is held both in the game, which the action and the weapon
 * row read, and in o_hud, which the outline reads, so the two are written together. Cards are
 * handled before the action button, so a new pick takes effect below them in the same frame.
 */
#include "interface/screen_map_choose.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "interface/gui_colours.h"
#include "interface/gui_pager.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"

namespace {


// State 1 also counts as unlocked; it is the one that earns the red mark, while other true values
// go unmarked.
bool unlocked(const map_entry& m) { return truth(m.unlock_state); }

GuiBox card_box(const GuiSize& s, int k, int per_page) {
  if (s.portrait) return GuiBox{0.3 * s.w, 0.1 * s.h, 0.7 * s.w, 0.1 * s.h + 0.4 * s.w};
  const double x0 = 0.5 * s.w + 0.3 * s.h * (k - per_page / 2.0);
  return GuiBox{x0, 0.1 * s.h, x0 + 0.3 * s.h, 0.4 * s.h};
}

void map_card(Game& g, o_hud& hud, int index, const GuiBox& card) {
  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const map_entry& m = g.map_array[static_cast<std::size_t>(index)];
  const double border = 0.01 * s.u;
  c.sprite_stretched(m.preview_sprite, m.preview_frame, card.x0 + border, card.y0 + border,
                     card.x1 - card.x0 - 2 * border, card.y1 - card.y0 - 2 * border, plat::c_white,
                     unlocked(m) ? 1 : 0.5);
  if (!unlocked(m)) {
    const double side = 0.1 * s.u, x = card.cx() - side / 2, y = card.cy() - side / 2, off = 0.1 * side;
    c.sprite_stretched(spr::s_hud_lock_0, 1, x + off, y + off, side, side, plat::c_white, 0.25);
    c.sprite_stretched(spr::s_hud_lock_0, 0, x, y, side, side);
  }
  plat::TextStyle title = gui_text_style(hud, hud._f_0, plat::HAlign::Center, plat::VAlign::Top);
  title.wrap_width = card.x1 - card.x0 - 2 * border;
  // At least the usual rim, and a touch more on large screens: with u at 1300 it goes from 2 to 3.
  title.outline = std::max(title.outline, std::round(0.002 * s.u));
  c.text(card.cx(), card.y0 + 0.01 * s.u, lang_text(g, m.title), title);
  if (index == hud._hud_map_choose) {
    const double t = std::max(1.0, std::round(0.003 * s.u));
    c.rectangle(card.x0, card.y0, card.x1, card.y1, plat::c_white, 1, true, t);
  }
  if (src_check_mouse_gui(g, GuiTouch::released, card)) g.map_choose = hud._hud_map_choose = index;
  // Portrait shows one card a page, so turning the page is already a pick.
  if (s.portrait) g.map_choose = hud._hud_map_choose = index;
  if (num_eq(m.unlock_state, 1)) scr_hud_red_circle_draw(g, hud, card.x0, card.y0);
}

// The buy form: "buy 1000" and a coin, the outline stretched over the coin, the text faint while
// the gold does not cover the price. A release buys when it does.
void buy_button(Game& g, o_hud& hud, map_entry& m, double x, double y) {
  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const std::string label = ui_text(g, 4) + std::to_string(m.price);
  const GuiBox box = gui_text_box(g, hud, x, y, label, hud._f_1);
  // The coin is half the text's height; starting a quarter height above the middle centres it on
  // the line.
  const double th = box.y1 - box.y0, coin = th / 2;
  const GuiBox& text_box = box;
  const bool held = src_check_mouse_gui(g, GuiTouch::held, text_box);
  const plat::Colour colour = held ? gui_colour::pressed : plat::c_white;
  // The slack lets rounding in the gold, such as 999.999999 against 1000, still cover the price.
  const bool affordable = m.price <= g._gold + 1e-5;
  const double margin = 0.01 * s.u, thickness = std::max(1.0, std::round(0.002 * s.u));
  // The right side reaches further to take in the coin, but touches are tested on the text's box
  // alone.
  const GuiBox outline{text_box.x0 - margin, text_box.y0, text_box.x1 + 0.04 * s.u, text_box.y1};
  gui_backing(g, outline, 0);
  c.rectangle(outline.x0, outline.y0, outline.x1, outline.y1, colour, 1, true, thickness);
  gui_text(g, hud, text_box.cx(), text_box.cy(), label, hud._f_1, plat::HAlign::Center, plat::VAlign::Middle, colour,
           affordable ? 1 : 0.5);
  c.sprite_stretched(spr::s_hud_gold_0, 0, text_box.x1, text_box.cy() - th / 4, coin, coin, colour);
  if (num_eq(m.unlock_state, 1)) scr_hud_red_circle_draw(g, hud, text_box.x0, text_box.y0);
  if (affordable && src_check_mouse_gui(g, GuiTouch::released, text_box)) {
    g._gold -= m.price;
    // State 1 makes the map unlocked and new, so the next frame shows the marked start button in
    // place of this one.
    m.unlock_state = 1;
  }
}

void action_button(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const double x = 0.5 * s.w, y = 0.5 * s.h;
  const int pick = std::clamp(g.map_choose, 0, kMapCount - 1);
  map_entry& m = g.map_array[static_cast<std::size_t>(pick)];
  if (unlocked(m)) {
    const std::string& start = ui_text(g, 0);
    if (gui_text_button(g, hud, x, y, start, hud._f_2)) g.rt.room_goto(room::r_game);
    if (num_eq(m.unlock_state, 1)) {
      const GuiBox box = gui_text_box(g, hud, x, y, start, hud._f_2);
      scr_hud_red_circle_draw(g, hud, box.x0, box.y0);
    }
  } else if (m.buyable) {
    buy_button(g, hud, m, x, y);
  } else {
    // A map that opens in play tells how; the hint may be long, so it is kept on the screen.
    const std::string& hint = lang_text(g, m.hint);
    const GuiBox box = gui_text_box(g, hud, x, y, hint, hud._f_1);
    // The hint greys while held but acts on nothing.
    const bool held = src_check_mouse_gui(g, GuiTouch::held, box);
    gui_text_fit(g, hud, x, y, hint, hud._f_1, 0.96 * s.w, plat::HAlign::Center, plat::VAlign::Middle,
                 held ? gui_colour::pressed : plat::c_white);
  }
}

// "New weapons:" and the icons of the locked weapons the picked map yields.
void new_weapons_row(Game& g, o_hud& hud) {
  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const std::string label = ui_text(g, 73) + ":";
  const double left = 0.02 * s.h, bottom = 0.98 * s.h;
  gui_text(g, hud, left, bottom, label, hud._f_0, plat::HAlign::Left, plat::VAlign::Bottom);
  // Icons are squares as tall as the label, in line after it with gaps of a tenth of a side.
  const double side = gui_text_height(g, hud, label, hud._f_0);
  double x = left + gui_text_width(g, hud, label, hud._f_0);
  for (std::size_t k = 0; k < g.weapon_array.size(); ++k) {
    const weapon_entry& w = g.weapon_array[k];
    // Keeps locked weapons whose key has the picked map as its whole part.
    if (truth(g.weapon_array_active[k].unlock_state) || whole_part(w.order_key) != g.map_choose) continue;
    c.rectangle(x, bottom - side, x + side, bottom, plat::c_white, 0.3);
    c.sprite_stretched(w.icon_sprite, w.icon_frame, x, bottom - side, side, side);
    x += 1.1 * side;
  }
}

}  // namespace

int map_choose_per_page(double w, double h, bool portrait) {
  return gui_per_page(w, h, portrait, {4, 3, 2, 1});
}

void screen_map_choose(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const int per = map_choose_per_page(s.w, s.h, s.portrait);
  hud._max_per_page = per;
  // The pager learns through is_new which maps are in state 1. The row spans the page's cards, 0.3
  // h each, so 4 cards reach 0.6 h to each side of the middle.
  GuiPager pager{.items = kMapCount,
                 .per_page = per,
                 .row = GuiBox{0.5 * s.w - 0.15 * s.h * per, 0.1 * s.h, 0.5 * s.w + 0.15 * s.h * per, 0.4 * s.h},
                 .is_new = [&g](int i) { return num_eq(g.map_array[static_cast<std::size_t>(i)].unlock_state, 1); }};
  int& first = hud._hud_map_choose_count_min;
  gui_pager(g, hud, pager, first);
  hud._hud_map_choose_count_max = first + per;
  for (int k = 0; k < per && first + k < kMapCount; ++k) map_card(g, hud, first + k, card_box(s, k, per));
  gui_pager_label(g, hud, pager, first);
  action_button(g, hud);
  new_weapons_row(g, hud);
  if (gui_text_button(g, hud, 0.5 * s.w, 0.7 * s.h, ui_text(g, 5), hud._f_1)) g.rt.room_goto(room::r_menu);
}
