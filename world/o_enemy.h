#pragma once
// Not built yet: only what the hit functions write.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_enemy : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_enemy;

  double _hp = 0;
  Alarms _alarm, _alarm_max;  // slots 0 to 3: hit flash, slow, stop, shot
};
