/*
 * Each screen function paints its screen and answers taps in the same pass, so it has to run in
 * every frame its screen is up. Both begin with the title, whose pulse is kept in o_hud and moves
 * one step per call. The first-start screen stores the picked language and clears _first_start;
 * the main menu changes room, or exits on a second tap, and shows the save problem's line under
 * its buttons while there is one.
 */
#include "interface/screen_menu.h"

#include <algorithm>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "interface/gui_colours.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"

std::string save_problem_line(const Game& g) {
  if (g._save_problem.empty()) return "";
  // A taken folder gives the save directory and a translated reason; any other problem shows
  // _save_problem as it stands.
  const std::string reason =
      g._save_folder_taken ? g.rt.save.dir() + ": " + ui_text(g, text_row::folder_taken) : g._save_problem;
  return ui_text(g, g._save_problem_row) + reason;
}

namespace {

// The title fades in from nothing at every entry, then swings between 0.61 and 1, 0.34 a second.
void title(Game& g, o_hud& hud) {
  if (hud._name_alpha >= 1) hud._name_alpha_delta = -1;
  // Below 0.61 the step is forced upward, so a fade from 0 climbs all the way to 1 before it
  // turns.
  if (hud._name_alpha <= 0.61) hud._name_alpha_delta = 1;
  hud._name_alpha += hud._name_alpha_delta * 0.34 / 30;
  // Carved out of the night: a heavy dark rim, and a shadow cast down to the right.
  const double alpha = std::clamp(hud._name_alpha, 0.0, 1.0), x = 0.5 * hud._gui.w, y = 0.2 * hud._gui.h;
  plat::TextStyle style = gui_text_style(hud, hud._f_3, plat::HAlign::Center, plat::VAlign::Middle, plat::c_white, alpha);
  style.outline = std::max(2.0, std::round(0.004 * hud._gui.u));
  const double drop = 2 * style.outline;
  plat::TextStyle shadow = style;
  shadow.colour = gui_colour::text_rim;
  g.rt.canvas->text(x + drop, y + drop, "GRIMVALE", shadow);
  g.rt.canvas->text(x, y, "GRIMVALE", style);
}

bool any_map_new(const Game& g) {
  return std::any_of(g.map_array.begin(), g.map_array.end(),
                     [](const map_entry& m) { return num_eq(m.unlock_state, 1); });
}

}  // namespace

void screen_first_start(Game& g, o_hud& hud) {
  title(g, hud);
  const GuiSize& s = hud._gui;
  gui_text(g, hud, 0.5 * s.w, 0.4 * s.h, "Choose your language", hud._f_1);
  const int n = static_cast<int>(g._text.at(0).at(0).size());  // the languages of row 0
  for (int i = 0; i < n; ++i) {
    // Left edges are 0.15 h apart: two languages start 0.15 h left of the middle and at the
    // middle.
    const double x0 = 0.5 * s.w + 0.15 * s.h * (i - n / 2.0);
    const GuiBox cell{x0, 0.5 * s.h, x0 + 0.1 * s.h, 0.6 * s.h};
    // Only the picture shrinks; the cell keeps its full size as the touch target.
    const double shrink = src_check_mouse_gui(g, GuiTouch::held, cell) ? 0.9 : 1;
    const plat::Sprite& flag = g.rt.sprites.get(spr::s_hud_language_0);
    const double w = 0.09 * s.h * shrink;
    const double h = flag.width() > 0 ? w * flag.height() / flag.width() : w;
    g.rt.canvas->sprite_stretched(spr::s_hud_language_0, i, cell.cx() - w / 2, cell.cy() - h / 2, w, h);
    if (src_check_mouse_gui(g, GuiTouch::released, cell)) {
      g.option_language = i;
      g._first_start = 0;
    }
  }
}

void screen_main_menu(Game& g, o_hud& hud) {
  title(g, hud);
  const GuiSize& s = hud._gui;
  const double cx = 0.5 * s.w;
  const std::string& start = ui_text(g, 0);
  if (gui_text_button(g, hud, cx, 0.4 * s.h, start, hud._f_2)) g.rt.room_goto(room::r_game_choose);
  // Drawn after the button so the mark lies on top, with the same text, font and centre so that it
  // meets the button's corner.
  if (any_map_new(g)) {
    const GuiBox box = gui_text_box(g, hud, cx, 0.4 * s.h, start, hud._f_2);
    scr_hud_red_circle_draw(g, hud, box.x0, box.y0);
  }
  if (gui_text_button(g, hud, cx, 0.5 * s.h, ui_text(g, 1), hud._f_1)) g.rt.room_goto(room::r_collection);
  if (gui_text_button(g, hud, cx, 0.6 * s.h, ui_text(g, 2), hud._f_1)) g.rt.room_goto(room::r_options);
  if (gui_text_button(g, hud, cx, 0.7 * s.h, ui_text(g, 3), hud._f_1)) {
    if (hud._click_again_exit_0) {
      hud._click_again_exit_0 = false;
      game_exit(g);
    } else {
      hud._click_again_exit_0 = true;
    }
  }
  // Tested after the button, so the prompt appears in the very frame of the first tap.
  if (hud._click_again_exit_0)
    gui_text_fit(g, hud, cx, 0.8 * s.h, ui_text(g, text_row::click_again_exit), hud._f_1, 0.96 * s.w,
                 plat::HAlign::Center, plat::VAlign::Middle, gui_colour::red);
  if (!g._save_problem.empty())
    gui_text_fit(g, hud, cx, 0.88 * s.h, save_problem_line(g), hud._f_0,
                 0.96 * s.w, plat::HAlign::Center, plat::VAlign::Middle, gui_colour::red);
}
