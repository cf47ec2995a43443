#pragma once
// What every weapon object type shares with the firing loop that creates it: the copy chain's
// counters. The loop creates a weapon's object and sets _count_max right after its create.
#include "platform/instance.h"

class WeaponObject : public plat::Instance {
 public:
  double _count = 0;
  double _count_max = 0;
};
