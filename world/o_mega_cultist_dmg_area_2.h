#pragma once
// The Cultist's falling star: it drops from above the view onto a point near the character,
// its mark sliding over the ground to where it will land, and hurts only a character within
// 8 px of that point when it lands. While the world stands it waits in the air.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "core/scr_trace.h"
#include "platform/instance.h"

class o_mega_cultist_dmg_area_2 : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_cultist_dmg_area_2;

  double _x_end = 0, _y_end = 0;  // the landing point
  double _speed = 400.0 / 30;
  Alarms _alarm, _alarm_max;  // slot 0: its life
  double _dmg = 1;            // set by the Cultist
  TraceBody _trace_body;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
