#pragma once
// A coin on the ground. Enemies drop it now and then, the gold rune scatters ten, the
// astrologer may pour some out; the magnet flight brings it to the character, whose touch
// collects it.
#include "core/object_types.h"
#include "platform/instance.h"

class o_gold : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_gold;

  double _magnit = 0;
  double _magnit_delta = -1;
  double _dist = 0;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
