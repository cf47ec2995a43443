#pragma once
// The staff bolts: a bolt flies straight at the enemy nearest the player. The Ice staff's frost
// bolt flies through every enemy in its way, hitting each once and slowing it; the Fire staff's
// fireball explodes on its first touch and burns every enemy in its blast once. A spent
// fireball flies on unseen to the end of its life, still blocking shots and still making its
// copy on time. Only their glows and particles show: their sprites are the masks.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct StaffBoltRow;

class StaffBolt : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  bool spent() const { return !(image_alpha > 0); }

  static constexpr const char* kFamily = "staff bolts";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void explode(Game& g);
  const StaffBoltRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_2 final : Member<StaffBolt, obj::o_dmg_area_2> {};  // Ice staff
struct o_dmg_area_3 final : Member<StaffBolt, obj::o_dmg_area_3> {};  // Fire staff
