#pragma once
// Sizes every room to 80,000 px² in the window's shape, taken when the room is entered, so the
// world view covers the same area however the window is shaped.
#include "core/object_types.h"
#include "platform/instance.h"

class o_settings : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_settings;
  static constexpr double kRoomArea = 80000;  // px²

  double _window_koef = 9.0 / 16.0;  // window height / width; the display's until the first step

  void create(Game& g) override;
  void step(Game& g) override;
  void room_start(Game& g) override;
};
