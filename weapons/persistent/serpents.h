#pragma once
// The serpents: a head that hunts the crowd by steering with slowness and a segment body it lays
// out behind itself at every step, every part hurting what its own mask touches with the head's
// damage and a hit list of its own. The head's hit-list timer empties every part's list; a
// re-target empties the head's alone. They differ in the body's length, links, tapers and bend,
// in whether the head wiggles and mirrors, in glows, trails and particles: the Star Dragon, the
// dragons with their two harmless tendrils, the glow serpents seen only as light, the Artist's
// brush with two rigid tails either side of its head, the goldfish and the worms.
#include <array>

#include "core/object_types.h"
#include "weapons/persistent/segment_body.h"
#include "weapons/persistent/slowness_steering.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

struct SerpentRow;

class Serpent : public PersistentWeaponObject, public SlownessSteering {
 public:
  double _move_delta = 0;  // the wiggle's phase, degrees

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  const SegmentBody& body(int tail = 0) const { return body_[static_cast<std::size_t>(tail)]; }
  plat::InstanceId tendril(int j) const { return most_[static_cast<std::size_t>(j)]; }

  static constexpr const char* kFamily = "serpents";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void dress_size(Game& g, double s);
  void shed(Game& g, double s);
  void place_tendrils(Game& g, double s);
  int tails() const;
  const SerpentRow* row_ = nullptr;  // its line of the family table, found at create
  std::array<SegmentBody, 2> body_;  // one body, or the brush's two tails
  std::array<plat::InstanceId, 2> most_{plat::noone, plat::noone};  // a dragon's tendril anchors
};

// The serpents' rows make three families, as the sheet and the bench tell them apart: the Star
// Dragon, the dragons with tendrils, and the glow serpents, the brush, the goldfish and the worms.
class StarDragon : public Serpent {
 public:
  static constexpr const char* kFamily = "serpents";
};
class Dragon : public Serpent {
 public:
  static constexpr const char* kFamily = "dragons with tendrils";
};
class GlowSerpent : public Serpent {
 public:
  static constexpr const char* kFamily = "glow serpents, brush, fish and worms";
};

// A serpent's segment: placed, dressed, armed and hit-tested by its head, drawn as its row says.
class SerpentSegment : public BodySegment {
 public:
  void create(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "serpents";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  const SerpentRow* row_ = nullptr;  // its head's row
};

// A dragon's tendril: an anchor the dragon turns at its head at every step, laying out a tapering
// row of tendril pieces behind itself by the body rules. Tendrils never hit, block nothing and
// cut no light; the anchor itself draws nothing.
class TendrilAnchor : public WeaponObject {
 public:
  int _body_length = 0;     // the pieces to lay out
  double _body_delta = 5;   // a link is this x |horizontal scale| before its taper

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game&) override {}

  const SegmentBody& body() const { return body_; }

  static constexpr const char* kFamily = "serpents";
  static WeaponFacts facts(plat::TypeId) { return {}; }

 private:
  SegmentBody body_;
};

class TendrilPiece : public BodySegment {
 public:
  static constexpr const char* kFamily = "serpents";
  static WeaponFacts facts(plat::TypeId) { return {}; }
};

struct o_dmg_area_90 final : Member<StarDragon, obj::o_dmg_area_90> {};          // Star Dragon
struct o_dmg_area_90_1 final : Member<SerpentSegment, obj::o_dmg_area_90_1> {};
struct o_dmg_area_91 final : Member<GlowSerpent, obj::o_dmg_area_91> {};          // Sakura
struct o_dmg_area_91_1 final : Member<SerpentSegment, obj::o_dmg_area_91_1> {};
struct o_dmg_area_101 final : Member<GlowSerpent, obj::o_dmg_area_101> {};        // Apofiz
struct o_dmg_area_101_1 final : Member<SerpentSegment, obj::o_dmg_area_101_1> {};
struct o_dmg_area_93 final : Member<GlowSerpent, obj::o_dmg_area_93> {};          // Artist's brush
struct o_dmg_area_93_1 final : Member<SerpentSegment, obj::o_dmg_area_93_1> {};
struct o_dmg_area_94 final : Member<GlowSerpent, obj::o_dmg_area_94> {};          // Old seine
struct o_dmg_area_94_1 final : Member<SerpentSegment, obj::o_dmg_area_94_1> {};
struct o_dmg_area_111 final : Member<GlowSerpent, obj::o_dmg_area_111> {};        // Bait bucket
struct o_dmg_area_111_1 final : Member<SerpentSegment, obj::o_dmg_area_111_1> {};
struct o_dmg_area_40 final : Member<Dragon, obj::o_dmg_area_40> {};          // Tatsu
struct o_dmg_area_40_1 final : Member<SerpentSegment, obj::o_dmg_area_40_1> {};
struct o_dmg_area_89 final : Member<Dragon, obj::o_dmg_area_89> {};          // Space wyvern
struct o_dmg_area_89_1 final : Member<SerpentSegment, obj::o_dmg_area_89_1> {};
struct o_weapon_dragons_most final : Member<TendrilAnchor, obj::o_weapon_dragons_most> {};
struct o_weapon_dragons_most_body final : Member<TendrilPiece, obj::o_weapon_dragons_most_body> {};
