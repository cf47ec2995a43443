#pragma once
// The novas: a faint disc grows from where it was fired past the corners of the view in 0.75 s
// and hits every enemy it sweeps over once. Holy incineration burns white and brightens the whole
// view; the Clock is grey and stops every enemy it reaches for 4 s. The weapon size plays no
// part: a nova's reach follows from the view.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct NovaRow;

class Nova : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  double _radius = 0;       // the last radius R: 50 px past the view's top-left corner
  double _xscale = 0;       // the growing radius; the scales follow it a step behind
  double _image_alpha = 0;  // the disc's opacity, fading with its life

  static constexpr const char* kFamily = "novas";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const NovaRow* row_ = nullptr;
};

struct o_dmg_area_75 final : Member<Nova, obj::o_dmg_area_75> {};    // Holy incineration
struct o_dmg_area_105 final : Member<Nova, obj::o_dmg_area_105> {};  // Clock
