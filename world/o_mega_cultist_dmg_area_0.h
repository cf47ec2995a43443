#pragma once
// The Cultist's fire pool: it spreads on the floor under the character over 1 s, burns whoever
// stands strictly inside it every 0.5 s, and dies out after 5 s.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_mega_cultist_dmg_area_0 : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_cultist_dmg_area_0;

  enum Timer : int { kLife = 0, kDamage = 1 };

  Alarms _alarm;
  Alarms _alarm_max;
  double _dmg = 0;  // set by the Cultist
  double _radius_max = 24;
  double _radius = 0;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
