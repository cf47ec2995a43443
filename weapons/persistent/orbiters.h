#pragma once
// The drifting orbiters: each instance starts at the player, drifts out to a random radius and
// circles the player at a random pace, the odd-numbered ones clockwise (and drawn mirrored), the
// even ones the other way. Every full orbit empties its hit list, so each enemy it touches is
// hit once per orbit, and with chance 1/2 draws a new pace and radius.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct OrbiterRow;

class Orbiter : public PersistentWeaponObject {
 public:
  double _image_angle = 0;  // the orbit angle, degrees; the sprite itself never turns
  double _radius = 0;       // distance from the player, px
  double _radius_new = 0;   // where _radius drifts to
  double _angle_delta = 1;  // the orbit pace factor, with the cooldown ratio of its draw

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "drifting orbiters";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void draw_orbit(Game& g);
  const OrbiterRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_35 final : Member<Orbiter, obj::o_dmg_area_35> {};  // Cross
