#pragma once
// The emitting orbiters: slow, wide orbiters about the player (45 degrees a second at a pace
// factor of 1) that hurt what they touch, once per hit-list period, and on a timer of their own
// send out a companion. The Demon summon scroll and the Brain in jar shoot bolts, the Lock of
// thouthends keys throws a key that flies back into it through an enemy, the Heart of The Danko
// beats and sends out a damaging ring, the Camera takes a flash, the Sand Clock beats and sends
// out a ring that stops enemies. They have no copy chain: one instance joins per firing.
//
// Each companion reads its carrier's row for size and damage, fixed when it is made, is under no
// cap and ends by its own life (the key also on reaching its lock).
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct EmitterRow;
struct OrbiterBoltRow;
struct OrbiterRingRow;
struct OrbiterKeyRow;
struct CameraFlashRow;

class EmittingOrbiter : public PersistentWeaponObject {
 public:
  double _image_angle = 0;  // orbit angle, degrees; the sprite never turns
  double _radius = 0, _radius_new = 0;
  double _angle_delta = 1;  // the orbit pace factor
  double _xscale = 1;       // the beat of the Heart and the Sand Clock, falling back toward 1

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "emitting orbiters";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void emit(Game& g);
  const EmitterRow* row_ = nullptr;
};

// The demon bolt flies straight; the brain bolt bounces inside the view.
class OrbiterBolt : public PersistentWeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = EmittingOrbiter::kFamily;
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const OrbiterBoltRow* row_ = nullptr;
};

// The key flies home to its lock, hitting each enemy on its way once.
class OrbiterKey : public PersistentWeaponObject {
 public:
  plat::InstanceId _parent = plat::noone;
  plat::Colour _col = plat::c_white;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = EmittingOrbiter::kFamily;
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const OrbiterKeyRow* row_ = nullptr;
};

// A ring that grows about its carrier to 32 x size in 0.3 s, hitting what the circle reaches.
class OrbiterRing : public PersistentWeaponObject {
 public:
  plat::InstanceId _parent = plat::noone;
  double _radius = 0;  // the final radius
  double _xscale = 0;  // the radius now

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = EmittingOrbiter::kFamily;
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const OrbiterRingRow* row_ = nullptr;
};

// The Camera's flash: a burst of white light where it was taken.
class CameraFlash : public PersistentWeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = EmittingOrbiter::kFamily;
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const CameraFlashRow* row_ = nullptr;
};

struct o_dmg_area_72 final : Member<EmittingOrbiter, obj::o_dmg_area_72> {};    // Demon summon scroll
struct o_dmg_area_72_1 final : Member<OrbiterBolt, obj::o_dmg_area_72_1> {};    // its demon bolt
struct o_dmg_area_80 final : Member<EmittingOrbiter, obj::o_dmg_area_80> {};    // Lock of thouthends keys
struct o_dmg_area_80_1 final : Member<OrbiterKey, obj::o_dmg_area_80_1> {};     // its key
struct o_dmg_area_81 final : Member<EmittingOrbiter, obj::o_dmg_area_81> {};    // Heart of The Danko
struct o_dmg_area_81_1 final : Member<OrbiterRing, obj::o_dmg_area_81_1> {};    // its heart ring
struct o_dmg_area_99 final : Member<EmittingOrbiter, obj::o_dmg_area_99> {};    // Brain in jar
struct o_dmg_area_99_1 final : Member<OrbiterBolt, obj::o_dmg_area_99_1> {};    // its brain bolt
struct o_dmg_area_100 final : Member<EmittingOrbiter, obj::o_dmg_area_100> {};  // Camera
struct o_dmg_area_100_1 final : Member<CameraFlash, obj::o_dmg_area_100_1> {};  // its flash
struct o_dmg_area_104 final : Member<EmittingOrbiter, obj::o_dmg_area_104> {};  // Sand Clock
struct o_dmg_area_104_1 final : Member<OrbiterRing, obj::o_dmg_area_104_1> {};  // its time-stop ring
