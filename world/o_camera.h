#pragma once
// The one camera: made afresh at every room entry with the room's size, and kept centred on the
// character in a battle, without smoothing or limits. Outside battles the view stays at (0, 0).
#include "core/object_types.h"
#include "platform/instance.h"

class o_camera : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_camera;

  double _cam_x = 0, _cam_y = 0;  // the view's top-left corner

  void room_start(Game& g) override;
  void end_step(Game& g) override;
  // Centres the view on the character, if there is one, at the room's size.
  void place(Game& g);
};
