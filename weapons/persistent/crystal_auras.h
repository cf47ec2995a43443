#pragma once
// The crystal-ball auras: a disc on the player that hurts every enemy it covers, each enemy once
// per hit-list period. They have no copy chain: every firing adds one instance until the cap
// refuses it. The Hot ball keeps a single disc whose damage grows with the weapon count; the
// Cold and Dark balls keep one disc per count, each also dealing count times its damage; the
// Dazzling light ball keeps one disc per count, and its radius pulses twice a turn of its phase.
// Their timer slot 0 holds the hit-list period, re-armed by the aura itself: an aura has no
// life timer and never calls the keep-alive.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct AuraRow;

class CrystalAura : public PersistentWeaponObject {
 public:
  double _num_current = 1;   // the weapon count, read at every step
  double _xscale = 0;        // the Dazzling ball's pulse phase, degrees
  double _xscale_delta = 1;  // its pulse pace, with the cooldown ratio of its draw

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  // The disc's radius, px: signed for the pulsing ball (negative in the second half of a turn).
  double radius(const Game& g) const;

  static constexpr const char* kFamily = "crystal-ball auras";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void step_steady(Game& g);
  void step_pulsing(Game& g);
  void hit_list_timer(Game& g);
  const AuraRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_24 final : Member<CrystalAura, obj::o_dmg_area_24> {};  // Hot crystal ball
struct o_dmg_area_25 final : Member<CrystalAura, obj::o_dmg_area_25> {};  // Cold crystal ball
struct o_dmg_area_26 final : Member<CrystalAura, obj::o_dmg_area_26> {};  // Dark crystal ball
struct o_dmg_area_67 final : Member<CrystalAura, obj::o_dmg_area_67> {};  // Dazzling light crystal ball
