#pragma once
// The black wave of a skull picked up, of every boss's defeat and of the revive: it kills
// every ordinary enemy it reaches and makes every other one flash.
// It grows over the whole view in 0.75 s (world/scr_area_wave.h).
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "core/scr_dmg.h"
#include "platform/instance.h"

class o_dmg_area_bonus : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_bonus;

  double _xscale = 0;
  double _radius = 0;
  Alarms _alarm, _alarm_max;
  HitList _list_enemy_done;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
