#pragma once
// An obstacle of the ground, made by o_back where the view is. Its look follows only from its
// position and the chosen map, so a wall removed far away and made again looks the same. It
// blocks the character, the enemies and chests; none stands within 64 px of the origin, where
// a run starts. The runtime draws it.
#include "core/object_types.h"
#include "platform/instance.h"

class o_wall : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_wall;

  void create(Game& g) override;
};
