#pragma once
// One segment of The Worm as it shows: the Worm places and turns it every step; frame 1 while
// its hitbox lives, frame 2 once that is broken. It deals no damage and is never hit.
#include "core/object_types.h"
#include "platform/instance.h"

class o_mega_worm_body : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_worm_body;

  double _image_xscale = 1, _image_yscale = 1;

  void create(Game& g) override;
  void step(Game& g) override;
};
