/*
 * Counts the rest alarm down each end step and derives _trade from it.
 */
#include "world/o_trader.h"

#include "core/game.h"
#include "world/scr_effects.h"

void o_trader::create(Game& g) {
  scr_resident_setup(g, *this);
}

void o_trader::end_step(Game& g) {
  // 1. to 3.
  scr_alarm_count(g, _alarm);
  depth = -y;
  _trade = _alarm.ran_out(0) ? 1 : 0;
}
