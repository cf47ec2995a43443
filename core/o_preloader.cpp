#include "core/o_preloader.h"

#include "core/game.h"
#include "core/rooms.h"

void o_preloader::create(Game&) {
  depth = kDepth;
  _alarm[0] = kSplashFrames;
}

void o_preloader::step(Game& g) {
  scr_alarm_count(g, _alarm);
  if (_alarm.ran_out(0)) g.rt.room_goto(room::r_menu);
}

