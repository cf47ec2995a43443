#pragma once
// The Cross: crosses that orbit the player, one per weapon count, each at its own drifting
// radius and pace; the odd-numbered ones turn clockwise and are drawn mirrored. Each cross hits
// every enemy it touches once per orbit.
#include "core/object_types.h"
#include "weapons/weapon_object.h"

class o_dmg_area_35 : public PersistentWeaponObject {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_35;

  double _image_angle = 0;   // the orbit angle, degrees; the sprite itself never turns
  double _radius = 0;        // distance from the player, px
  double _radius_new = 0;    // where _radius drifts to
  double _angle_delta = 1;   // the orbit pace factor, with the cooldown ratio of its draw

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

 private:
  void draw_orbit(Game& g);
};
