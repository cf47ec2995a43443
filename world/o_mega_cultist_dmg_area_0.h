#pragma once
// Not built yet: only what the darkness overlay reads of the Cultist's fire pool.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_mega_cultist_dmg_area_0 : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_cultist_dmg_area_0;

  double _radius = 0, _radius_max = 0;  // the pool grows to its full radius
  Alarms _alarm;      // slot 0: its life
  Alarms _alarm_max;
};
