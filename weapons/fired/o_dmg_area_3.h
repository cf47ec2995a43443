#pragma once
// The Fire staff: a fireball that flies at the enemy nearest the player and explodes on its
// first touch, burning every enemy within 16 x s once. A spent fireball flies on unseen to the
// end of its life, still blocking shots and still making its copy on time.
#include "core/object_types.h"
#include "weapons/weapon_object.h"

class o_dmg_area_3 : public WeaponObject {
 public:
  static constexpr plat::TypeId kind = obj::o_dmg_area_3;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  bool spent() const { return !(image_alpha > 0); }

 private:
  void explode(Game& g);
};
