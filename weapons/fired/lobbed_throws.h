#pragma once
// The lobbed throws: things tossed up from the character in a random arc that tumble as they
// fall under gravity and hurt every enemy they pass through. They aim at nothing. Their flight
// is their own, not the world's: speeds, gravity and spin are not scaled by game_speed, so a
// throw goes on falling, turning and hitting while the world stands; only its life and chain
// timers wait. The Sack of gold does its whole step after the frame's motion (in its end step).
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct LobbedThrowRow;

// The fall and tumble of a tossed or dropped thing, by its own clock: 10 px/s more fall a frame,
// and a turn of 12 degrees a frame the way it drifts (none while it drifts neither way).
void fall_and_spin(plat::Instance& self);

class LobbedThrow : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void end_step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "lobbed throws";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void fly(Game& g);
  const LobbedThrowRow* row_ = nullptr;
};

struct o_dmg_area_1 final : Member<LobbedThrow, obj::o_dmg_area_1> {};    // Battle ax
struct o_dmg_area_98 final : Member<LobbedThrow, obj::o_dmg_area_98> {};  // The Beer
struct o_dmg_area_33 final : Member<LobbedThrow, obj::o_dmg_area_33> {};  // Candy canes
struct o_dmg_area_30 final : Member<LobbedThrow, obj::o_dmg_area_30> {};  // Sai
struct o_dmg_area_64 final : Member<LobbedThrow, obj::o_dmg_area_64> {};  // Sack of gold
