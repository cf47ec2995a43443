#pragma once
// Strikes on an enemy: each appears on an enemy near the player, stands there for a short life
// and hurts what is around it. The Thunderstorm manuscript strikes a flickering bolt down from
// above the view and hurts everything that enters its circle once; the Sunstrike scroll drops
// a column of sunlight and the Diary #2 a rainbow column, and the Guide to the worlds opens and
// closes a portal, each hurting once, at its first step; the Ankh grows on the ground, glows and
// fades, hurting by touch all its life.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct StrikeRow;

class Strike : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "strikes on an enemy";
  static WeaponFacts facts(plat::TypeId kind);

  double _scale = 0;  // the Ankh's growth, 0 to 1

 private:
  const StrikeRow* row_ = nullptr;  // its line of the family table, found at create
};

struct o_dmg_area_5 final : Member<Strike, obj::o_dmg_area_5> {};      // Thunderstorm manuscript
struct o_dmg_area_43 final : Member<Strike, obj::o_dmg_area_43> {};    // Sunstrike scroll
struct o_dmg_area_70 final : Member<Strike, obj::o_dmg_area_70> {};    // Diary #2
struct o_dmg_area_42 final : Member<Strike, obj::o_dmg_area_42> {};    // Guide to the worlds
struct o_dmg_area_106 final : Member<Strike, obj::o_dmg_area_106> {};  // Ankh
