#pragma once
// A damage or heal number that floats up from where it happened and fades out over one second of
// world time. It lives in the world (the runtime moves it, even while the world stands) but is
// drawn in the GUI pass, so it keeps its size whatever the view.
#include <string>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_monolog : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_monolog;

  std::string _text;                 // what floats up
  plat::Colour _col = plat::c_white;  // 255 red for damage, 32768 green for healing
  Alarms _alarm, _alarm_max;          // slot 0: its life

  void create(Game& g) override;
  void draw(Game&) override {}
  void draw_gui(Game& g) override;
};
