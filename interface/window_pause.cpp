#include "interface/window_pause.h"

#include "core/game.h"
#include "core/rooms.h"
#include "interface/gui_colours.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"

namespace {

// The first tap arms the button (and disarms the other one); the second one acts.
bool second_tap(bool& armed, bool& other) {
  other = false;
  armed = !armed;
  return !armed;
}

}  // namespace

void window_pause(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  g.rt.canvas->rectangle(0, 0, s.w, s.h, plat::c_black, 0.75);
  gui_text(g, hud, 0.5 * s.w, 0.3 * s.h, ui_text(g, text_row::pause), hud._f_1);

  if (gui_text_button(g, hud, 0.5 * s.w, 0.5 * s.h, ui_text(g, text_row::resume), hud._f_1)) hud._paused = false;

  // Restart and menu each want a second tap; arming one disarms the other.
  const double restart_x = (s.portrait ? 0.75 : 0.6) * s.w, menu_x = (s.portrait ? 0.25 : 0.4) * s.w;
  if (gui_text_button(g, hud, restart_x, 0.7 * s.h, ui_text(g, text_row::restart), hud._f_1) &&
      second_tap(hud._click_again_restart_0, hud._click_again_exit_1))
    g.rt.room_restart();
  if (gui_text_button(g, hud, menu_x, 0.7 * s.h, ui_text(g, text_row::menu), hud._f_1) &&
      second_tap(hud._click_again_exit_1, hud._click_again_restart_0))
    g.rt.room_goto(room::r_menu);

  if (hud._click_again_restart_0 || hud._click_again_exit_1) {
    const int row = hud._click_again_restart_0 ? text_row::click_again_restart : text_row::click_again_exit;
    gui_text_fit(g, hud, 0.5 * s.w, 0.8 * s.h, ui_text(g, row), hud._f_1, 0.94 * s.w, plat::HAlign::Center,
                 plat::VAlign::Middle, gui_colour::red);
  }
}
