#pragma once
// The ad scheduler: counts 600 s of unfrozen time from the first menu, then enables ads for the
// rest of the launch, and at a room change that finds its countdown run out shows a rewarded
// interstitial (or asks for one when none is ready).
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_ads : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_ads;
  static constexpr double kPause = 600 * 30;  // frames of unfrozen time between room-change ads

  void create(Game& g) override;
  void step(Game& g) override;
  void room_start(Game& g) override;

  Alarms _alarm;  // slot 0: until the next room-change ad may come
  Alarms _alarm_max;
};
