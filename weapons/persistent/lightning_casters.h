#pragma once
// The lightning casters: creatures that hunt the crowd like the chasers, steering with slowness
// and hurting what they touch, and every few seconds cast a chain lightning from where they
// stand. The Electric Creature casts a long white chain about every 4 s; Bad luck a short black
// one about every 2 s. A chain lives 0.3 s, stays where it was cast, and draws its first bolt to
// its caster wherever the caster has run on to.
#include "core/object_types.h"
#include "weapons/chain_lightning.h"
#include "weapons/persistent/slowness_steering.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct CasterRow;
struct CastRow;

class LightningCaster : public PersistentWeaponObject, public SlownessSteering {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "lightning casters";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const CasterRow* row_ = nullptr;  // its line of the family table, found at create
};

// A chain cast by a caster: it reads its caster's row, under no cap, and ends after 0.3 s.
class CastLightning : public PersistentWeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = LightningCaster::kFamily;
  static WeaponFacts facts(plat::TypeId kind);

  ChainLightning _chain;
  plat::InstanceId _parent = plat::noone;  // the caster: the first bolt ends on it

 private:
  const CastRow* row_ = nullptr;
};

struct o_dmg_area_102 final : Member<LightningCaster, obj::o_dmg_area_102> {};      // Electric Creature
struct o_dmg_area_102_1 final : Member<CastLightning, obj::o_dmg_area_102_1> {};  // its white chain
struct o_dmg_area_103 final : Member<LightningCaster, obj::o_dmg_area_103> {};      // Bad luck
struct o_dmg_area_103_1 final : Member<CastLightning, obj::o_dmg_area_103_1> {};  // its black chain
