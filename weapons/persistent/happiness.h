#pragma once
// The Happiness: an unseen disc on the player that hurts what it covers, once per hit-list
// period, with damage times the weapon count; one disc per count, without a copy chain. Around it
// the ground greens: it plants short-lived tufts of grass and, about every 6 s divided by the
// weapon count, sends out a grass patch that drifts to a point by the nearest enemy, spreads
// there, hurts what it covers, plants tufts of its own and withers 5 s after it set out. The
// tufts are decoration: they rise in a second, also while the world stands, and fade at the end
// of their 3 s.
#include "core/object_types.h"
#include "platform/pooled.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class Happiness : public PersistentWeaponObject {
 public:
  double _num_current = 1;  // the weapon count, read at every step

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "the happiness";
  static WeaponFacts facts(plat::TypeId kind);
};

// A patch of grass: drifts to its end point, spreads there and hurts what it covers.
class GrassPatch : public PersistentWeaponObject {
 public:
  double _x_end = 0, _y_end = 0;  // where its drift ends, fixed at creation
  double _rad = 4;                // its radius factor, 4 while drifting, up to 24 once spread

  void create(Game& g) override;
  void step(Game& g) override;

  static constexpr const char* kFamily = Happiness::kFamily;
  static WeaponFacts facts(plat::TypeId kind);
};

// A tuft of grass: rises, stands and fades; it hurts nothing.
class GrassTuft : public PersistentWeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;

  static constexpr const char* kFamily = Happiness::kFamily;
  static WeaponFacts facts(plat::TypeId kind);
};

struct o_dmg_area_97 final : Member<Happiness, obj::o_dmg_area_97> {};      // The Happiness
struct o_dmg_area_97_1 final : Member<GrassPatch, obj::o_dmg_area_97_1> {};  // its grass patch
// Tufts come and go by the hundred: their memory is pooled.
struct o_dmg_area_97_2 final : Member<GrassTuft, obj::o_dmg_area_97_2>, plat::Pooled<o_dmg_area_97_2> {};  // its grass tuft
