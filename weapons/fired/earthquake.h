#pragma once
// The Earthquake ring: a crack runs from the player toward an enemy, laid stone by stone at an
// uneven pace and bending as it goes. Each stone strikes once, on its first step, every enemy
// under it, then fades. A crack may fork into a branch of half its length that never forks.
// The crack deals no damage itself; its stones carry it.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class Crack : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;

  double _x0 = 0, _y0 = 0;      // the head point: where the next stone goes
  int _body_count = 0;          // stones laid
  double _body_count_max = 0;   // its length in stones
  bool _first = true;           // a crack that may fork (not a branch)

  static constexpr const char* kFamily = "the earthquake ring";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void lay_stone(Game& g);
};

class Stone : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;

  plat::InstanceId _parent = plat::noone;  // the crack that laid it

  static constexpr const char* kFamily = "the earthquake ring";
  static WeaponFacts facts(plat::TypeId kind);
};

struct o_dmg_area_110 final : Member<Crack, obj::o_dmg_area_110> {};     // Earthquake ring
struct o_dmg_area_110_1 final : Member<Stone, obj::o_dmg_area_110_1> {};  // its stones
