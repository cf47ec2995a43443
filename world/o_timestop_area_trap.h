#pragma once
// The time-stop rune's wave: every enemy it reaches stands still for 8 s.
// It grows over the whole view in 0.75 s (world/scr_area_wave.h).
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "core/scr_dmg.h"
#include "platform/instance.h"

class o_timestop_area_trap : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_timestop_area_trap;

  double _xscale = 0;
  double _radius = 0;
  Alarms _alarm, _alarm_max;
  HitList _list_enemy_done;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
