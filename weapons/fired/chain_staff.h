#pragma once
// The Thunderstorm staff: chain lightning cast from the player. Its first target is the enemy
// nearest a point near the player, wherever it stands; then the enemy nearest the last one,
// within reach, a few links a step, up to ten links per unit of size. It deals its damage and
// is drawn during its first 0.3 s; it lives on unseen to 1 s, its links still lit in the dark.
#include "core/object_types.h"
#include "weapons/chain_lightning.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class ChainStaff : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "chain lightning";
  static WeaponFacts facts(plat::TypeId kind);

  ChainLightning _chain;
};

struct o_dmg_area_38 final : Member<ChainStaff, obj::o_dmg_area_38> {};  // Thunderstorm staff
