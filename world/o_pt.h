#pragma once
// The owner of the two particle systems every effect bursts into, one over the actors and one
// under them, and of the 46 particle types. They are made once at start-up, emptied whenever a
// room ends (no particle outlives its room) and freed when the game ends.
#include "core/object_types.h"
#include "platform/instance.h"

class o_pt : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_pt;
  static constexpr double kDepthAbove = -10000000;  // over every actor drawn at -y
  static constexpr double kDepthBelow = 10000000;   // under the actors, over the runes and floor looks

  void create(Game& g) override;
  void room_end(Game& g) override;
  void game_end(Game& g) override;
};
