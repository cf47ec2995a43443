#pragma once
// The beams: sprites anchored on the player that reach out and hurt every enemy their mask
// covers. Asabikeshiinh and the Krampus horn are whips: each lash swells from nothing to full
// length and back while the whip turns after the enemy nearest the player, and every new lash
// snaps to that enemy's bearing (the turn goes on while the world stands). The Light ray is a
// long ray whose base sits beside the player and sweeps slowly around it, the odd-numbered ones
// clockwise, the even ones the other way.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct BeamRow;

class Beam : public PersistentWeaponObject {
 public:
  double _scale = 0;          // a whip's lash phase, degrees: 0 to 180 in every lash
  double _scale_delta = 1;    // its lash speed factor
  double _scale_delta_y = 1;  // its thickness factor and side
  double _angle_delta = 1;    // the turn (whip) or sweep (ray) speed factor
  double _direction = 0;      // a whip's bearing to its target, from the previous step
  plat::InstanceId _aim = plat::noone;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "beams";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void step_whip(Game& g);
  void step_ray(Game& g);
  const BeamRow* row_ = nullptr;
};

// A whip's turn toward its bearing by one step `a`, degrees in [0, 360), along the shorter arc
// once the plain difference is more than `a` (a half-turn apart: toward the bearing's value).
double whip_turn(double angle, double bearing, double a);

struct o_dmg_area_14 final : Member<Beam, obj::o_dmg_area_14> {};  // Asabikeshiinh
struct o_dmg_area_92 final : Member<Beam, obj::o_dmg_area_92> {};  // Krampus horn
struct o_dmg_area_63 final : Member<Beam, obj::o_dmg_area_63> {};  // Light ray
