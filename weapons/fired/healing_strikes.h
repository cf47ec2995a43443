#pragma once
// The strikes that heal the character, each for 0.0003 of its damage. A bite stands on an enemy
// near the character, snaps shut once over a small circle and heals for every enemy it hurts,
// then holds its last frame and fades. A drain appears on one enemy, hurts it directly, flies
// back to the character and heals it on arrival; then it idles unseen to the end of its life.
#include "core/object_types.h"
#include "platform/types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct HealingStrikeRow;

class HealingStrike : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  double _heal = 0;                  // hp it gives: per enemy bitten, or once on a drain's arrival
  plat::InstanceId _aim = plat::noone;  // a drain's victim; noone when no enemy lived

  static constexpr const char* kFamily = "healing strikes";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void bite(Game& g);
  void drain_home(Game& g);
  const HealingStrikeRow* row_ = nullptr;
};

struct o_dmg_area_16 final : Member<HealingStrike, obj::o_dmg_area_16> {};  // Vampire fang
struct o_dmg_area_17 final : Member<HealingStrike, obj::o_dmg_area_17> {};  // Zombie hand
struct o_dmg_area_15 final : Member<HealingStrike, obj::o_dmg_area_15> {};  // Dark particles
struct o_dmg_area_37 final : Member<HealingStrike, obj::o_dmg_area_37> {};  // Particles of light
