#pragma once
// The drifting orbiters: each instance starts at the player, drifts out to a random radius and
// circles the player at a random pace, the odd-numbered ones clockwise, the even ones the other
// way. Every full orbit empties its hit list, so each enemy it touches is hit once per orbit,
// and with chance 1/2 draws a new pace and radius. They differ in their numbers, in how their
// sprite turns and mirrors, in glows, trails and particles, and in a few particulars: the Ice
// manuscript slows, the Reapers taunt keeps twice the weapon count and spins, the Morgenshtern
// hangs on a chain from the player.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct OrbiterRow;

class Orbiter : public PersistentWeaponObject {
 public:
  double _image_angle = 0;  // the Cross's orbit angle, degrees; its sprite never turns
  double _rot = 0;          // the orbit angle of the Morning scythe and the Reapers taunt
  double _radius = 0;       // distance from the player, px
  double _radius_new = 0;   // where _radius drifts to
  double _angle_delta = 1;  // the orbit pace factor, with the cooldown ratio of its draw

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  // The orbit angle, degrees, counterclockwise: 0 to +-360, then back to 0. The others hold it
  // in their sprite angle, which turns with the orbit.
  double orbit_angle() const;

  static constexpr const char* kFamily = "drifting orbiters";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  double& orbit();
  void draw_orbit(Game& g);
  void set_scales(double s);
  void draw_chain(Game& g);
  const OrbiterRow* row_ = nullptr;  // its line of the family table, found at create
};

// The Morgenshtern's links from the player to a ball `length` px away, one every 4 x size px.
int chain_link_count(double length, double size);

struct o_dmg_area_35 final : Member<Orbiter, obj::o_dmg_area_35> {};    // Cross
struct o_dmg_area_4 final : Member<Orbiter, obj::o_dmg_area_4> {};      // Morning scythe
struct o_dmg_area_9 final : Member<Orbiter, obj::o_dmg_area_9> {};      // Morgenshtern
struct o_dmg_area_12 final : Member<Orbiter, obj::o_dmg_area_12> {};    // Flame manuscript
struct o_dmg_area_13 final : Member<Orbiter, obj::o_dmg_area_13> {};    // Ice manuscript
struct o_dmg_area_47 final : Member<Orbiter, obj::o_dmg_area_47> {};    // Sakura petals
struct o_dmg_area_52 final : Member<Orbiter, obj::o_dmg_area_52> {};    // Witch's broom
struct o_dmg_area_108 final : Member<Orbiter, obj::o_dmg_area_108> {};  // Reapers taunt
