#pragma once
// The things that fall from above the view, moved by their own motion, which the world's time
// does not scale: they go on falling, landing and hurting while the world stands, and only
// their timers wait. The Meteorite drops straight onto an enemy near the character in a stream
// of fire, stops dead and explodes; the Starfall star flies a slanting line onto an enemy and
// bursts into sparks a little short of it; the Bottomless chest drops one of its odds and ends
// through the whole view in an enemy's column, tumbling and hurting every enemy on its way.
#include "core/object_types.h"
#include "platform/types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct FallingRow;

class Falling : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  double _x_end = 0, _y_end = 0;  // the landing point (the star's row rounded up)
  plat::InstanceId _aim = plat::noone;  // the star's enemy, chosen at creation
  double _image_xscale = 0;       // the star's scale at creation, kept after it vanishes

  bool landed() const { return _dmg == 0; }

  static constexpr const char* kFamily = "falling strikes";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void drop(Game& g);
  void slant(Game& g);
  void tumble(Game& g);
  const FallingRow* row_ = nullptr;
};

struct o_dmg_area_18 final : Member<Falling, obj::o_dmg_area_18> {};  // Meteorite
struct o_dmg_area_84 final : Member<Falling, obj::o_dmg_area_84> {};  // Starfall
struct o_dmg_area_77 final : Member<Falling, obj::o_dmg_area_77> {};  // Bottomless chest
