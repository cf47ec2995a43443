#pragma once
// The shot of a shooting enemy: it flies straight toward where the character was, hurts it once
// on touch and ends after 2 s of world time, on hitting, or on touching one of the weapons that
// shield the character. Four kinds differ in speed, trail and look: "fire", "poison", "light"
// glow and leave a trail; "stick" is a thrown stick.
#include <span>
#include <string>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_dmg_area_enemy : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_enemy;
  static constexpr double kLife = 60;  // frames: 2 s

  double _dmg = 0;  // hp taken from the character by a hit; set by the shooter
  std::string _type;  // "fire", "poison", "light" or "stick"; set by the shooter
  Alarms _alarm, _alarm_max;  // slot 0: the life
  std::span<const plat::TypeId> _col_array;  // the weapon objects that end it on touch

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
