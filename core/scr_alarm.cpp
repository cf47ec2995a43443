/*
 * Takes game_speed off each running timer: at 0.5, 9 becomes 8.5.
 */
#include "core/scr_alarm.h"

#include "core/globals.h"

void scr_alarm_count(const Globals& g, Alarms& alarm) { alarm.count_down(g.game_speed); }
