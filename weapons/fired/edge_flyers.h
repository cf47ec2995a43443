#pragma once
// The edge flyers: each comes in at a point of the view's border and crosses the view in a
// straight line toward the enemy nearest a point jittered about the character (toward the
// character when no enemy lives), hurting what it passes. The black cat, the rat and the diary
// run at their own pace among the actors, drawn by their height on the screen, and end once
// they are well out of the view; Chaos is a glow of a random colour and speed that may slow or
// stop what it hurts, flies on beyond the view to the end of its life and blocks enemy shots
// with the mask of a random battle sprite. The creatures keep animating while the world
// stands; every flyer then stands still.
#include "core/object_types.h"
#include "platform/types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct EdgeFlyerRow;

class EdgeFlyer : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  double _speed = 0;  // px per frame, before game_speed
  double _rad = 0;    // Chaos: 8 x s, the base of its hit and particle radii
  plat::Colour _col = plat::c_white;
  double _ice = 0;    // slow seconds for every enemy it hurts, 0: none
  double _stun = 0;   // stop seconds, 0: none

  static constexpr const char* kFamily = "edge flyers";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const EdgeFlyerRow* row_ = nullptr;
};

// The battle sprites Chaos takes its mask from: enemies, pickups and shots, each with a mask of
// its own shape.
std::span<const plat::SpriteId> chaos_sprites();

struct o_dmg_area_54 final : Member<EdgeFlyer, obj::o_dmg_area_54> {};    // Black cat
struct o_dmg_area_60 final : Member<EdgeFlyer, obj::o_dmg_area_60> {};    // Rat
struct o_dmg_area_69 final : Member<EdgeFlyer, obj::o_dmg_area_69> {};    // Diary #1
struct o_dmg_area_107 final : Member<EdgeFlyer, obj::o_dmg_area_107> {};  // Chaos
