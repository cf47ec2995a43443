#pragma once
// Not built yet: only what the spawner sets.
#include "core/object_types.h"
#include "platform/instance.h"

class o_chest_event : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_chest_event;

  double _type = 1;  // 1, 2 or 3: the map it opens
  double _tracking = 0;  // the HUD marks it off-screen
  double _tracking_dist = 0;  // px within which the mark shows
  plat::SpriteId _tracking_spr = plat::no_sprite;  // the mark's icon
};
