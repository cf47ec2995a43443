#pragma once
// The chasers with drawn bodies: they hunt as the chasers do, by steering with slowness, and
// only their heads hit. The Shadow worm drags a faint black body over its own last 29 running
// steps, below the crowd; the Observer trails five short tentacles fanned 72 degrees apart, each
// point following the one before it a running step late.
#include <array>

#include "core/object_types.h"
#include "weapons/persistent/slowness_steering.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct DrawnChaserRow;

struct BodyPoint {
  double x = 0, y = 0;
};

class DrawnChaser : public PersistentWeaponObject, public SlownessSteering {
 public:
  static constexpr int kSamples = 30;                 // the worm's body samples, 0 the newest
  static constexpr int kTentacles = 5, kPoints = 6;  // the Observer's

  std::array<BodyPoint, kSamples> _body{};
  std::array<std::array<BodyPoint, kPoints>, kTentacles> _tentacles{};
  int _points = 1;  // the Observer's points per tentacle, 1 to 6

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  // The worm's piece i (1 to 29) lies at sample i, turned from sample i - 1 toward the head.
  double piece_angle(int i) const;

  static constexpr const char* kFamily = "chasers with drawn bodies";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void sample();
  void grow_tentacles(Game& g, double s, double ratio);
  void draw_shadow(Game& g);
  void draw_tentacles(Game& g);
  const DrawnChaserRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_34 final : Member<DrawnChaser, obj::o_dmg_area_34> {};  // Shadow worm
struct o_dmg_area_96 final : Member<DrawnChaser, obj::o_dmg_area_96> {};  // Observer
