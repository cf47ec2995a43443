#pragma once
// Spirals, rockets and bursts: four fired weapons whose flight is their own.
//   - The Hurricane manuscript, a page that spirals outward about the spot where it was fired,
//     hitting each enemy once per full turn.
//   - The Fireworks, a rocket that wobbles up to its top speed toward a point at an enemy and
//     bursts there once in one of seven colours. It flies on while the world stands still.
//   - The Trident of Poseidon, a slow wave through the crowd that leaves water on the ground and
//     hits each enemy once.
//   - The Bristle shell, which throws 24 quills in every direction from the player.
// Each keeps the fired skeleton (creation order, copy chain, damage fixed at creation, end on the
// life timer); its constants are one named row of the family.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class SpiralPage : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;

  double _x0 = 0, _y0 = 0;      // the spiral's centre: where the page was made
  double _image_angle = 0;      // the spiral's angle, degrees (the sprite itself is not turned)
  double _radius = 0;           // distance from the centre
  double _angle_delta = 1;      // spin factor
  double image_xscale_delta = 1;  // spin sense, -1 or +1; it also mirrors the page

  static constexpr const char* kFamily = "spirals, rockets and bursts";
  static WeaponFacts facts(plat::TypeId kind);
};

class Rocket : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  bool exploded() const { return _explode != 0; }
  plat::Colour colour() const;

  double _x_end = 0, _y_end = 0;  // the point it flies to, fixed at creation
  double _speed_max = 0;          // top speed, px per second
  double _explode = 0;            // 1 from the step it reaches its point
  double _radius = 0;             // burst radius before scaling
  int _c_id = 0;                  // its colour, of seven
  double _body_angle = 0;         // phase of its sideways wobble, degrees

  static constexpr const char* kFamily = "spirals, rockets and bursts";
  static WeaponFacts facts(plat::TypeId kind);
};

class Wave : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;

  static constexpr const char* kFamily = "spirals, rockets and bursts";
  static WeaponFacts facts(plat::TypeId kind);
};

class QuillShell : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;

  int _num = 0;  // quills released so far

  static constexpr const char* kFamily = "spirals, rockets and bursts";
  static WeaponFacts facts(plat::TypeId kind);
};

class Quill : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  double _speed_delta = 1;  // speed factor

  static constexpr const char* kFamily = "spirals, rockets and bursts";
  static WeaponFacts facts(plat::TypeId kind);
};

struct o_dmg_area_36 final : Member<SpiralPage, obj::o_dmg_area_36> {};  // Hurricane manuscript
struct o_dmg_area_45 final : Member<Rocket, obj::o_dmg_area_45> {};      // Fireworks
struct o_dmg_area_50 final : Member<Wave, obj::o_dmg_area_50> {};        // Trident of Poseidon
struct o_dmg_area_78 final : Member<QuillShell, obj::o_dmg_area_78> {};  // Bristle shell
struct o_dmg_area_78_1 final : Member<Quill, obj::o_dmg_area_78_1> {};   // its quill
