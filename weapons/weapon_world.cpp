/*
 * Asks each weapon type once, at construction, for its facts and files them in tables indexed by
 * type number and in two lists, which the queries then only read. The object list is expanded so
 * that each listed type passes through the join, where other objects drop out at compile time.
 */
#include "weapons/weapon_world.h"

#include <algorithm>
#include <type_traits>

#include "core/all_objects.h"

// Every type of the list in turn: a weapon type answers for itself through its family's facts.
WeaponWorld::WeaponWorld() : weapon_(obj::count, false), family_(obj::count, nullptr), persistent_(obj::count, false) {
#define OBJECT(name, folder, resident, solid) join<name>();
#include "core/object_types.def"
#undef OBJECT
}

template <class T>
void WeaponWorld::join() {
  // The test must be made at compile time: a type that is no weapon need not have the family name
  // or facts read below.
  if constexpr (std::is_base_of_v<WeaponObject, T>) {
    static_assert(T::kFamily != nullptr, "every weapon type belongs to a family");
    weapon_[T::kind] = true;
    family_[T::kind] = T::kFamily;
    persistent_[T::kind] = std::is_base_of_v<PersistentWeaponObject, T>;
    const WeaponFacts f = T::facts(T::kind);
    if (f.shots == Shots::blocked) shot_blockers_.push_back(T::kind);
    const WeaponLight& l = f.light;
    // A hook counts as light even at diameter 0, since it sets its own sizes.
    if (l.diameter > 0 || l.holes) lights_.push_back({T::kind, l.diameter, l.size, l.strength, l.holes});
  }
}

bool WeaponWorld::is_weapon(plat::TypeId type) const {
  // The range is checked before indexing, so negative or too large type numbers simply answer
  // false.
  return type >= 0 && static_cast<std::size_t>(type) < weapon_.size() && weapon_[static_cast<std::size_t>(type)];
}

const char* WeaponWorld::family(plat::TypeId type) const {
  return is_weapon(type) ? family_[static_cast<std::size_t>(type)] : nullptr;
}

bool WeaponWorld::persistent(plat::TypeId type) const {
  return is_weapon(type) && persistent_[static_cast<std::size_t>(type)];
}

bool WeaponWorld::blocks_shots(plat::TypeId type) const {
  return std::ranges::find(shot_blockers_, type) != shot_blockers_.end();
}
