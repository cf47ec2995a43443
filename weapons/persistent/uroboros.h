#pragma once
// The Uroboros: a serpent that does not hunt. Its head circles the player on a small orbit that
// drifts in radius and pace, the odd-numbered ones clockwise and mirrored, and drags a short
// segment body along the orbit. All of its motion and hitting runs in its end step. Every part
// hits with its own mask and hit list; the head's list also empties at each full turn.
#include "core/object_types.h"
#include "weapons/persistent/segment_body.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class Uroboros : public PersistentWeaponObject {
 public:
  double _image_angle = 0;  // orbit angle, degrees, counterclockwise from east
  double _radius = 0;       // px from the player
  double _radius_new = 0;   // where _radius drifts to
  double _angle_delta = 1;  // the orbit pace factor, with the cooldown ratio of its draw

  void create(Game& g) override;
  void end_step(Game& g) override;
  void draw(Game& g) override;

  const SegmentBody& body() const { return body_; }

  static constexpr const char* kFamily = "uroboros";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void draw_orbit(Game& g);
  SegmentBody body_;
};

class UroborosSegment : public BodySegment {
 public:
  void create(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "uroboros";
  static WeaponFacts facts(plat::TypeId kind);
};

struct o_dmg_area_57 final : Member<Uroboros, obj::o_dmg_area_57> {};  // Uroboros
struct o_dmg_area_57_1 final : Member<UroborosSegment, obj::o_dmg_area_57_1> {};
