#pragma once
// How a weapon object type belongs to its family. A family is one unit: its table, one weapon a
// line, and its handlers written once, reading the row of the instance's type. Each weapon
// stays its own C++ type, bound to its family by one declaration line:
//
//   struct o_dmg_area_2 final : Member<StaffBolt, obj::o_dmg_area_2> {};
//
// The world learns what it needs of every weapon type (that it is one, whether it ends enemy
// shots, its light hole) through the family's static `facts`, read from the same row, and its
// family's name from the static `kFamily` (the weapon sheet and the arsenal bench group by it).
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/types.h"
#include "world/light_holes.h"

// Whether enemy shots that touch the weapon's mask end there.
enum class Shots : bool { pass, blocked };

// The weapon's light hole in the darkness (world/light_holes.h); a diameter of 0 is none. A light
// that reads the weapon's own fields names a hook that adds its holes.
struct WeaponLight {
  double diameter = 0;  // world units, at size 1 when scaled
  HoleSize size = HoleSize::scaled;
  HoleStrength strength = HoleStrength::full;
  void (*holes)(const plat::Instance& source, const LightSource& row, LightHoles& out) = nullptr;
};
inline constexpr WeaponLight kDark{};

// What the world reads of a weapon type: the two last columns of its family row.
struct WeaponFacts {
  Shots shots = Shots::pass;
  WeaponLight light;
};

// Columns many families share: a range to draw from, a trail of afterimages (its length and
// start alpha, as scr_move_draw_trace takes them).
struct Range {
  double lo, hi;
};
struct Trail {
  int n;
  double a;
};

// A family member: the family's behaviour under the type's own name and kind.
template <class Family, plat::TypeId Kind>
struct Member : Family {
  static constexpr plat::TypeId kind = Kind;
};

// The row of a family table whose `type` is the given one. Every declared member has a row; a
// missing one is a fault of the table, told at once (the world joins every type's facts when a
// game is made).
template <class Row>
const Row& family_row(std::span<const Row> rows, plat::TypeId type) {
  for (const Row& r : rows)
    if (r.type == type) return r;
  std::fprintf(stderr, "weapon type %d has no row in its family table\n", static_cast<int>(type));
  std::abort();
}

// The facts of a family row, for the family's static `facts`.
template <class Row>
WeaponFacts row_facts(std::span<const Row> rows, plat::TypeId type) {
  const Row& r = family_row(rows, type);
  return {r.shots, r.light};
}
