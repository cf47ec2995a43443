#pragma once
// The splitting shots: a shot flies at a random enemy, hurts the first enemy it meets and splits
// there into two shots, each flying at a random enemy of its own, for four generations: one
// firing hurts at most 1 + 2 + 4 + 8 + 16 = 31 times. A shot that has hurt is spent: its scale
// drops to 0, so it shows nothing and its mask has no width, and it flies on unseen to the end of
// its life, its chain timer still running. Every shot carries a copy of its ancestors' hit list,
// so none hurts an enemy one of its ancestors hurt.
#include "core/object_types.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct SplitShotRow;

class SplitShot : public WeaponObject {
 public:
  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  bool spent() const { return _dmg == 0; }
  int colour_index() const;     // the whole part of the colour index: which colour shows
  plat::Colour colour() const;  // the current colour of a cycling shot

  int _numb = 4;       // split generations left
  double _c_id = 0;    // colour index, 0 up to 7: its whole part picks the colour

  static constexpr const char* kFamily = "splitting shots";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void split_hit(Game& g);
  const SplitShotRow* row_ = nullptr;
};

struct o_dmg_area_31 final : Member<SplitShot, obj::o_dmg_area_31> {};  // Triangular prism
struct o_dmg_area_76 final : Member<SplitShot, obj::o_dmg_area_76> {};  // Midas coin
