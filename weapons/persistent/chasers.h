#pragma once
// The chasers: weapons whose instances roam the battle on their own, each hunting one enemy at a
// time by steering with slowness and hurting every enemy it touches, once per hit-list period.
// A chaser keeps its aim until that enemy is gone, then takes the enemy nearest a point
// jittered about the player; without an aim it seeks the player and empties its hit list.
// The Scary pumpkin turns only outside a small dead zone.
#include "core/object_types.h"
#include "weapons/persistent/slowness_steering.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct ChaserRow;

class Chaser : public PersistentWeaponObject, public SlownessSteering {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "chasers";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const ChaserRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_28 final : Member<Chaser, obj::o_dmg_area_28> {};  // Tiki mask
struct o_dmg_area_29 final : Member<Chaser, obj::o_dmg_area_29> {};  // Undead skull
struct o_dmg_area_32 final : Member<Chaser, obj::o_dmg_area_32> {};  // Friendly glowworm
struct o_dmg_area_46 final : Member<Chaser, obj::o_dmg_area_46> {};  // Snowman head
struct o_dmg_area_53 final : Member<Chaser, obj::o_dmg_area_53> {};  // Scary pumpkin
struct o_dmg_area_62 final : Member<Chaser, obj::o_dmg_area_62> {};  // Flower from gravestone
struct o_dmg_area_74 final : Member<Chaser, obj::o_dmg_area_74> {};  // Faithful dog
