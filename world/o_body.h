#pragma once
// The corpse a killed enemy leaves: its look fades and sinks flat in about a third of a second,
// also while the world is frozen. The runtime draws it.
#include "core/object_types.h"
#include "platform/instance.h"

class o_body : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_body;

  double _r = 3;  // fading rate per second

  void create(Game& g) override;
  void step(Game& g) override;
};
