#pragma once
// Not built yet: only what the character reads and writes.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_trader : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_trader;

  double _trade = 1;  // its touch opens the trade window
  Alarms _alarm;  // slot 0: the touch rests
};
