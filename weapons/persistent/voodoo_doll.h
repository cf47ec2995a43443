#pragma once
// The Voodoo Doll: one doll, whatever the weapon count, that hunts the crowd by steering with
// slowness, turning slowly on itself and hurting what it touches once per hit-list period. It
// carries one turret head per weapon count on a small ring that turns about it; each head turns
// after an enemy of its own and about every 2 s shoots a bolt straight along its facing. Bolts
// pierce, move in their end step and end after 2 s or out of the view.
//
// Every head keeps its own distance from the doll for the doll's whole life: the doll draws the
// heads' distance factors from a private generator restarted from its head seed at each step,
// so the shared generator is never reseeded and runs as if no doll were there.
#include <vector>

#include "core/object_types.h"
#include "platform/random.h"
#include "weapons/persistent/slowness_steering.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class VoodooDoll : public PersistentWeaponObject, public SlownessSteering {
 public:
  double _rot = 0;            // ring angle, degrees, counterclockwise from east
  double _heads_radius = 7;   // px at weapon size 1
  int _heads_seed = 0;        // 0 to 999: the heads' distances follow from it
  std::vector<plat::InstanceId> _heads_array;  // its heads, in order of creation

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  // Sets every head on the ring, evenly spaced from the ring angle on, each at its own fixed
  // share (0.7 to 1) of the ring radius. Leaves the shared generator as it was.
  void place_heads(Game& g);

  static constexpr const char* kFamily = "voodoo doll";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  plat::Random heads_random_;
};

// A turret head: placed by its doll every step, it only turns and shoots, and goes with its doll.
class TurretHead : public PersistentWeaponObject {
 public:
  plat::InstanceId _aim = plat::noone;     // the enemy it turns after
  double _direction = 0;                   // bearing to its aim, this step
  plat::InstanceId _parent = plat::noone;  // its doll

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = VoodooDoll::kFamily;
  static WeaponFacts facts(plat::TypeId kind);
};

// A head's bolt: straight along the facing it was shot with, hitting what it passes through.
class DollBolt : public PersistentWeaponObject {
 public:
  void create(Game& g) override;
  void end_step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = VoodooDoll::kFamily;
  static WeaponFacts facts(plat::TypeId kind);
};

struct o_dmg_area_109 final : Member<VoodooDoll, obj::o_dmg_area_109> {};    // Voodoo Doll
struct o_dmg_area_109_1 final : Member<TurretHead, obj::o_dmg_area_109_1> {};  // its turret head
struct o_dmg_area_109_2 final : Member<DollBolt, obj::o_dmg_area_109_2> {};    // a head's bolt
