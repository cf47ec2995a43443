#pragma once
// The splash of the first room: 3 s of the splash picture, then the menu.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_preloader : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_preloader;
  static constexpr double kDepth = -10001;
  static constexpr double kSplashFrames = 3 * 30;

  Alarms _alarm;  // slot 0: the splash time

  void create(Game& g) override;
  void step(Game& g) override;
  void draw_gui(Game& g) override;
};
