#pragma once
// The Cultist's poison bolt: a slow drop of bile that shows only as a green glow and a trail of
// fumes; it hurts once and is gone, or fades after 3 s.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_mega_cultist_dmg_area_1 : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_cultist_dmg_area_1;

  double _speed = 80.0 / 30;
  Alarms _alarm, _alarm_max;  // slot 0: its life
  double _dmg = 0;            // set by the Cultist

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
