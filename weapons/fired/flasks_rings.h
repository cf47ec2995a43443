#pragma once
// Falling flasks and eruption rings: ground zones whose life has two phases.
//   - A flask drops from above the view onto a spot at an enemy, breaks and leaves a pool that
//     hits every enemy in it at a steady tick. The fall does not wait for the world: a flask in
//     the air goes on falling and lands while the world stands.
//   - An eruption ring bursts from the ground on an enemy with a particle system of its own and
//     hits at a steady tick for 7.5 s; then it stops hitting and emitting while its last
//     particles settle for 3 s, and ends with its system.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"
#include "world/owned_particles.h"

struct FlaskRow;
struct EruptionRingRow;

class Flask : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  bool landed() const { return y >= _y_end; }

  double _y_end = 0;       // the landing row, a whole number
  double _dist_y_max = 0;  // the fall height
  double _gravity = 0;     // px per frame per frame while falling

  static constexpr const char* kFamily = "falling flasks and eruption rings";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const FlaskRow* row_ = nullptr;
};

class EruptionRing : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  OwnedParticleSystem _ps;  // its own, at its depth

  static constexpr const char* kFamily = "falling flasks and eruption rings";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const EruptionRingRow* row_ = nullptr;
};

// The ring's timer slots: its life timer is the damage phase; slot 3 holds the whole life.
inline constexpr int kWholeLifeTimer = kCompanionTimer;

struct o_dmg_area_11 final : Member<Flask, obj::o_dmg_area_11> {};         // Vial of poison
struct o_dmg_area_21 final : Member<Flask, obj::o_dmg_area_21> {};         // Holy water
struct o_dmg_area_65 final : Member<EruptionRing, obj::o_dmg_area_65> {};  // Geyser ring
struct o_dmg_area_66 final : Member<EruptionRing, obj::o_dmg_area_66> {};  // Volcano ring
