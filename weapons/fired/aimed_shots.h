#pragma once
// The aimed and thrown shots: one straight or gently curving projectile per instance, from the
// player. The Hunting bow's arrow flies at the enemy nearest the player and through everything
// in its way; the Shuriken is the arrow spinning; the Thief's dagger and the Aspen stake are
// thrown along the player's facing, their copies jittered about the player; The Torch is a
// small fireball on a steady curve, shown only by its glow and fire, that ends only with its
// life.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct AimedShotRow;

class AimedShot : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "aimed and thrown shots";
  static WeaponFacts facts(plat::TypeId kind);

  double _dir_delta = 0;  // the Torch's turn, degrees per second

 private:
  const AimedShotRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_10 final : Member<AimedShot, obj::o_dmg_area_10> {};  // Hunting bow
struct o_dmg_area_44 final : Member<AimedShot, obj::o_dmg_area_44> {};  // Shuriken
struct o_dmg_area_27 final : Member<AimedShot, obj::o_dmg_area_27> {};  // Thief's dagger
struct o_dmg_area_61 final : Member<AimedShot, obj::o_dmg_area_61> {};  // Aspen stake
struct o_dmg_area_87 final : Member<AimedShot, obj::o_dmg_area_87> {};  // The Torch
