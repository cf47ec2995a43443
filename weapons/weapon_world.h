#pragma once
// What the battle world reads of the weapon object types: which types are weapons (the firing
// loop hands them their chain length), which end the enemy shots that touch them, and the light
// holes they cut in the darkness overlay. Joined once per game from every type's family row.
#include <span>
#include <vector>

#include "platform/types.h"
#include "world/light_holes.h"

class WeaponWorld {
 public:
  WeaponWorld();

  bool is_weapon(plat::TypeId type) const;
  // The family a weapon type belongs to (its kFamily), nullptr for any other type.
  const char* family(plat::TypeId type) const;
  // A weapon type whose instances stay for the whole battle.
  bool persistent(plat::TypeId type) const;
  bool blocks_shots(plat::TypeId type) const;
  // The weapon object types whose masks end an enemy shot on touch.
  std::span<const plat::TypeId> shot_blockers() const { return shot_blockers_; }
  // The weapons that shine in the darkness, one row per lit object type.
  std::span<const LightSource> light_sources() const { return lights_; }

 private:
  template <class T>
  void join();

  std::vector<bool> weapon_;         // by type
  std::vector<const char*> family_;  // by type
  std::vector<bool> persistent_;     // by type
  std::vector<plat::TypeId> shot_blockers_;
  std::vector<LightSource> lights_;
};
