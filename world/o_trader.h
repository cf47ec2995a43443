#pragma once
// The trader, met once per run a little way from the start. The character's touch opens the
// trade window and rests the trader for 1 s of world time; one still standing on it then opens
// the window again.
#include "assets/names.h"
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_trader : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_trader;

  o_trader() { sprite_index = spr::s_trader_0; }

  double _trade = 1;  // 1 while a touch opens the trade window
  Alarms _alarm;      // slot 0: the rest after a touch

  void create(Game& g) override;
  void end_step(Game& g) override;
};
