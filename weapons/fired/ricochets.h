#pragma once
// Thrown things and bolts that fly straight at the enemy nearest the character and change course
// on the way. A ricochet throw (the Chakram, bones, the shield, cookies, the stick) re-aims at a
// random enemy after each enemy it hurts, and hurts no enemy twice in its life. A view-bouncing
// bolt (the Water bolt, bending downward; the Sun glaive, spinning) bounces off the edges of the
// view for its 9 s, forgetting whom it hurt at every bounce, and fades in its last second.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct RicochetRow;

class Ricochet : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "ricochets and bouncing bolts";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void ricochet_hits(Game& g);
  const RicochetRow* row_ = nullptr;
};

struct o_dmg_area_8 final : Member<Ricochet, obj::o_dmg_area_8> {};    // The Chakram
struct o_dmg_area_19 final : Member<Ricochet, obj::o_dmg_area_19> {};  // Bones
struct o_dmg_area_20 final : Member<Ricochet, obj::o_dmg_area_20> {};  // Scandinavian shield
struct o_dmg_area_41 final : Member<Ricochet, obj::o_dmg_area_41> {};  // Christmas cookies
struct o_dmg_area_55 final : Member<Ricochet, obj::o_dmg_area_55> {};  // Stick
struct o_dmg_area_88 final : Member<Ricochet, obj::o_dmg_area_88> {};  // Water bolt
struct o_dmg_area_95 final : Member<Ricochet, obj::o_dmg_area_95> {};  // Sun glaive
