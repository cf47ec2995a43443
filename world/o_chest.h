#pragma once
// A chest on the ground, of grade 0 to 3: the character's touch (in its end step) opens it for
// 1 + grade chest points, each a level-up choice. A chest that a wall came to cover slides down
// out of it, also while the world is paused; one forgotten far behind removes itself.
#include <array>

#include "core/object_types.h"
#include "platform/instance.h"

class o_chest : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_chest;

  double _type = 0;  // grade 0 to 3: 1 + grade chest points; also its frame
  std::array<plat::Colour, 4> _col{};  // the glow by grade, also the HUD marker's

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
