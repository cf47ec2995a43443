#pragma once
// Ground zones: laid at once where target placement puts them, they stay there for their whole
// life and hit every enemy inside at a steady tick (ground_zone.h). A disc of fire or of ice
// spreads over its first second; a circle of northern runes or of demonic sigils turns; a patch
// of toadstools sprouts and only then bites; tentacles rise from the ground; and a black
// silhouette of the player, left where the player stood, hurts what comes near.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct GroundZoneRow;

class GroundZone : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void end_step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "ground zones";
  static WeaponFacts facts(plat::TypeId kind);

  double _radius = 0, _radius_max = 0;  // the rings: the disc grows from 0 to 16 x s
  double _image_angle = 0;              // the runes: how far the circle has turned
  double _scale = 0;                    // the spore patch: its growth, 0 to 1

 private:
  const GroundZoneRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_22 final : Member<GroundZone, obj::o_dmg_area_22> {};  // Ring of fire
struct o_dmg_area_23 final : Member<GroundZone, obj::o_dmg_area_23> {};  // Ring of ice
struct o_dmg_area_48 final : Member<GroundZone, obj::o_dmg_area_48> {};  // Scandinavian runes
struct o_dmg_area_49 final : Member<GroundZone, obj::o_dmg_area_49> {};  // Demonic runes
struct o_dmg_area_71 final : Member<GroundZone, obj::o_dmg_area_71> {};  // Diary #3
struct o_dmg_area_6 final : Member<GroundZone, obj::o_dmg_area_6> {};    // Cthulhu manuscript
struct o_dmg_area_58 final : Member<GroundZone, obj::o_dmg_area_58> {};  // Shadow clone
