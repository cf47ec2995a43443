#include "core/o_preloader.h"

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"
#include "platform/canvas.h"

void o_preloader::create(Game&) {
  depth = kDepth;
  _alarm[0] = kSplashFrames;
}

void o_preloader::step(Game& g) {
  scr_alarm_count(g, _alarm);
  if (_alarm.ran_out(0)) g.rt.room_goto(room::r_menu);
}

// Black over the whole screen, and the splash picture as a square half the screen's height,
// in the middle.
void o_preloader::draw_gui(Game& g) {
  const double w = g.rt.display.window_w, h = g.rt.display.window_h;
  const double side = h / 2;
  g.rt.canvas->rectangle(0, 0, w, h, plat::c_black);
  g.rt.canvas->sprite_stretched(spr::s_preloader_0, 0, (w - side) / 2, (h - side) / 2, side, side);
}
