/*
 * Draws the weapon grid and the option rows and answers their touches in the same pass, so one
 * call per frame both shows and changes the state. The page start and the selected weapon live in
 * o_hud and last between frames, while options are written straight into the game. On the
 * collection screen the pager moves the page start first, the cells then read it and may change
 * the selection, and the text below follows that selection within the same frame.
 */
#include "interface/screen_collection.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "interface/gui_colours.h"
#include "interface/gui_pager.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"

namespace {

constexpr plat::Colour kCellGrey = 0x404040;

// Cells fill a column of two before moving right: k = 0 is top left, 1 below it, 2 the top of the
// next column. Landscape centres per_page / 2 columns, so 16 cells make 8 columns and start 4 cell
// sides left of the middle; portrait has fixed places for two columns.
GuiBox cell_box(const GuiSize& s, int k, int per_page) {
  const int column = k / 2, row = k % 2;
  if (s.portrait) {
    const double side = 0.2 * s.w, x0 = (0.3 + 0.2 * column) * s.w, y0 = 0.1 * s.h + side * row;
    return GuiBox{x0, y0, x0 + side, y0 + side};
  }
  const double side = 0.15 * s.h, x0 = 0.5 * s.w + side * (column - per_page / 4.0), y0 = 0.1 * s.h + side * row;
  return GuiBox{x0, y0, x0 + side, y0 + side};
}

void weapon_cell(Game& g, o_hud& hud, int weapon, const GuiBox& cell) {
  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const weapon_entry& w = g.weapon_array[static_cast<std::size_t>(weapon)];
  const bool locked = !truth(g.weapon_array_active[static_cast<std::size_t>(weapon)].unlock_state);
  const double border = 0.01 * s.u;
  const double x = cell.x0 + border, y = cell.y0 + border, side = cell.x1 - cell.x0 - 2 * border;
  c.rectangle(x, y, x + side, y + side, kCellGrey, locked ? 0.5 : 1);
  c.sprite_stretched(spr::s_weapon_hud_0, w.icon_frame, x + 0.1 * side, y + 0.1 * side, side, side, plat::c_black,
                     0.15);
  if (locked)
    c.sprite_stretched(spr::s_weapon_lock_0, 0, x, y, side, side, plat::c_white, 0.5);
  else
    c.sprite_stretched(w.icon_sprite, w.icon_frame, x, y, side, side);
  if (weapon == hud._hud_weapon_choose) {
    const double t = std::max(1.0, std::round(0.003 * s.u));
    c.rectangle(cell.x0, cell.y0, cell.x1, cell.y1, plat::c_white, 1, true, t);
  }
  // Tested after the outline is drawn, so a newly picked cell gets its outline in the next frame.
  if (src_check_mouse_gui(g, GuiTouch::released, cell)) hud._hud_weapon_choose = weapon;
}

// The selected weapon's text below the grid.
void selected_text(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const CollectionText text = collection_text(g, hud._hud_weapon_choose);
  if (!text.title.empty()) gui_text_fit(g, hud, 0.5 * s.w, 0.5 * s.h, text.title, hud._f_2, 0.96 * s.w);
  // A long line wraps; its first line stays centred on its place, the others run below.
  const double line = gui_text_height(g, hud, "Ag", hud._f_1);
  plat::TextStyle style = gui_text_style(hud, hud._f_1, plat::HAlign::Center, plat::VAlign::Top, plat::c_white, 0.7);
  style.wrap_width = 0.9 * s.w;
  g.rt.canvas->text(0.5 * s.w, 0.55 * s.h - line / 2, text.line, style);
}

bool back_button(Game& g, o_hud& hud) {
  return gui_text_button(g, hud, 0.5 * hud._gui.w, 0.7 * hud._gui.h, ui_text(g, 5), hud._f_1);
}

// An option row: its label centred at the height on a dark backing like a button's, grey while
// held; a primary release acts.
bool option_row(Game& g, o_hud& hud, double y, int row) {
  const GuiSize& s = hud._gui;
  const std::string& label = ui_text(g, row);
  const GuiBox box = gui_text_box(g, hud, 0.5 * s.w, y, label, hud._f_1);
  const bool held = src_check_mouse_gui(g, GuiTouch::held, box);
  gui_backing(g, box, 0.01 * s.u);
  gui_text(g, hud, 0.5 * s.w, y, label, hud._f_1, plat::HAlign::Center, plat::VAlign::Middle,
           held ? gui_colour::pressed : plat::c_white);
  return gui_primary_released(g, box);
}

// The result is exactly 0 or 1, whatever true value the option held before.
void toggle(double& option) { option = truth(option) ? 0 : 1; }

}  // namespace

CollectionText collection_text(const Game& g, int weapon) {
  const int k = std::clamp(weapon, 0, static_cast<int>(g.weapon_array.size()) - 1);
  const weapon_entry& w = g.weapon_array[static_cast<std::size_t>(k)];
  if (truth(g.weapon_array_active[static_cast<std::size_t>(k)].unlock_state))
    return {lang_text(g, w.title), lang_text(g, w.description)};
  if (!lang_text(g, w.unlock_hint).empty()) return {"", lang_text(g, w.unlock_hint)};
  // The whole part of the order key serves as the map's index; the clamp keeps a key beyond the
  // last map inside the map table.
  const int map = std::clamp(static_cast<int>(whole_part(w.order_key)), 0, kMapCount - 1);
  return {"", ui_text(g, 6) + lang_text(g, g.map_array[static_cast<std::size_t>(map)].title)};
}

int collection_per_page(double w, double h, bool portrait) {
  return gui_per_page(w, h, portrait, {16, 12, 8, 4});
}

std::vector<int> collection_order(const Globals& g) {
  // Sorts indices and leaves the table alone, since the selection and the unlock states are kept
  // by table index.
  std::vector<int> order(g.weapon_array.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return num_lt(g.weapon_array[static_cast<std::size_t>(a)].order_key,
                  g.weapon_array[static_cast<std::size_t>(b)].order_key);
  });
  return order;
}

void screen_collection(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const int per = collection_per_page(s.w, s.h, s.portrait);
  hud._max_per_page = per;
  const int n = static_cast<int>(g.weapon_array.size());
  // Half the grid's width: 8 cells are 4 columns of 0.15 h, so 0.3 h to each side.
  const double half = 0.15 * s.h * per / 4;
  GuiPager pager{.items = n,
                 .per_page = per,
                 .row = GuiBox{0.5 * s.w - half, 0.1 * s.h, 0.5 * s.w + half, 0.4 * s.h},
                 .is_new = nullptr};
  // A reference, so the page the pager turns to is kept in o_hud for the next frame.
  int& first = hud._hud_weapon_choose_count_min;
  gui_pager(g, hud, pager, first);
  first -= first % 2;  // a page starts on a column
  hud._hud_weapon_choose_count_max = first + per;
  const std::vector<int> order = collection_order(g);
  for (int k = 0; k < per && first + k < n; ++k)
    weapon_cell(g, hud, order[static_cast<std::size_t>(first + k)], cell_box(s, k, per));
  gui_pager_label(g, hud, pager, first);
  selected_text(g, hud);
  if (back_button(g, hud)) g.rt.room_goto(room::r_menu);
}

void screen_options(Game& g, o_hud& hud) {
  const double h = hud._gui.h;
  // Steps through languages 0, 1 and 2, then back to 0.
  if (option_row(g, hud, 0.2 * h, 50)) g.option_language = g.language() >= 2 ? 0 : g.language() + 1;
  // The label is picked before the toggle, so the row shows its new words from the next frame.
  if (option_row(g, hud, 0.28 * h, truth(g.option_sound) ? 7 : 8)) toggle(g.option_sound);
  if (option_row(g, hud, 0.36 * h, truth(g.option_controller_side) ? 9 : 10)) toggle(g.option_controller_side);
  if (option_row(g, hud, 0.44 * h, truth(g.option_hp_bars) ? 51 : 52)) toggle(g.option_hp_bars);
  if (option_row(g, hud, 0.52 * h, truth(g.option_dmg_show) ? 76 : 77)) toggle(g.option_dmg_show);
  // The row exists only where _os is 1, as that test comes first. The option is flipped before the
  // lock reads it, so the display gets the new choice, and the restart comes after both.
  if (g._os == 1 && option_row(g, hud, 0.6 * h, truth(g.option_orientation) ? 79 : 80)) {
    toggle(g.option_orientation);
    g.rt.display.lock_orientation(truth(g.option_orientation) ? plat::Orientation::Portrait
                                                              : plat::Orientation::Landscape);
    g.rt.game_restart();
  }
  if (back_button(g, hud)) g.rt.room_goto(room::r_menu);
}
