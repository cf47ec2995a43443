#pragma once
// The Black hole: a black disc opened on the ground at an enemy near the character. For its
// whole life it draws in the enemies around it (each tests its own mask at the new place
// against the other enemies and the walls, sliding along one axis when the straight way is
// blocked), grinds those at its core with small hits at a steady tick, and sucks in and
// swallows enemy shots. The disc shrinks to nothing over its life; the core and the pull keep
// their size. It works in the begin step, before anything else of the frame moves or hits, and
// stands still with the world: no tick, no pull, only its motes.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class BlackHole : public WeaponObject {
 public:
  void create(Game& g) override;
  void begin_step(Game& g) override;
  void draw(Game& g) override;

  double core_radius() const;   // 16 x s: what it grinds
  double pull_radius() const;   // 32 x s: what it draws in
  double disc_radius() const;   // 16 x s x its life fraction: what it shows, and swallows shots

  static constexpr const char* kFamily = "black hole";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void pull_enemies(Game& g);
  void swallow_shots(Game& g);
};

struct o_dmg_area_39 final : Member<BlackHole, obj::o_dmg_area_39> {};  // Black hole
