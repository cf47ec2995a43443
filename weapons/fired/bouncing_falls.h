#pragma once
// Things that drop from just above the view onto an enemy near the character: the hammer, the
// anchor, gravestones, the strange red cube and the gold coins. A mark fades in on the ground
// where each will land; on landing it hurts the enemies about it once, bounces by thirds and
// lies a while (the cube and the coin vanish as they land). The fall is their own: it goes on,
// lands and hurts while the world stands.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct BouncingFallRow;

class BouncingFall : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  double _y_end = 0;       // the landing row, a whole number
  double _dist_y_max = 0;  // the fall height
  double _vspeed = 0;      // its own vertical speed, px per frame, down positive
  double _gravity = 0;     // px per frame, added every falling step
  double _dmg_radius = 0;  // the landing hit's circle, x s
  double _part_num_0 = 0;  // dust of the landing, x |s|

  static constexpr const char* kFamily = "bouncing falls";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void land(Game& g);
  const BouncingFallRow* row_ = nullptr;
};

// The landing mark's opacity: nothing at the start of the fall, opaque on the landing row (and
// opaque throughout for a fall of no height).
double landing_mark_alpha(double y, double y_end, double fall_height);

struct o_dmg_area_7 final : Member<BouncingFall, obj::o_dmg_area_7> {};    // Scandinavian hammer
struct o_dmg_area_51 final : Member<BouncingFall, obj::o_dmg_area_51> {};  // Anchor
struct o_dmg_area_56 final : Member<BouncingFall, obj::o_dmg_area_56> {};  // Gravestone
struct o_dmg_area_68 final : Member<BouncingFall, obj::o_dmg_area_68> {};  // Strange red cube
struct o_dmg_area_82 final : Member<BouncingFall, obj::o_dmg_area_82> {};  // Rain of gold
