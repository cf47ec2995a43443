/*
 * Sets a floating number drifting at creation, then counts its life down as it is drawn: the GUI
 * pass ticks the alarm, ends the instance when slot 0 runs out, and otherwise fades the text by
 * the life left.
 */
#include "interface/o_monolog.h"

#include "core/game.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"

void o_monolog::create(Game& g) {
  _alarm_max[0] = 30;
  _alarm[0] = _alarm_max[0];
  // Off upward within 20 degrees of vertical; friction stops the rise and gravity sinks it.
  speed = g.rt.random.random(3);
  direction = static_cast<double>(g.rt.random.irandom_range(70, 110));
  friction = 0.1;
  gravity = 0.1;
  depth = -10000;
}

void o_monolog::draw_gui(Game& g) {
  scr_alarm_count(g, _alarm);
  if (_alarm.ran_out(0)) {
    instance_destroy();
    return;
  }
  const o_hud* hud = g.rt.first<o_hud>();
  const plat::View& v = g.rt.canvas->view;
  if (!hud || v.w <= 0 || v.h <= 0) return;
  // World to GUI: a point a quarter across the view lands a quarter across the GUI.
  const double gx = (x - v.x) / v.w * hud->_gui.w, gy = (y - v.y) / v.h * hud->_gui.h;
  gui_text(g, *hud, gx, gy, _text, hud->_f_0, plat::HAlign::Center, plat::VAlign::Middle, _col,
           _alarm[0] / _alarm_max[0]);
}
