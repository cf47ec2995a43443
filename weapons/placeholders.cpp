/*
 * Expands the placeholder list into a constant table of what the world reads of each type; a
 * lookup scans it and aborts when no row has the type.
 */
#include "weapons/placeholders.h"

#include <array>

namespace {

struct PlaceholderRow {
  plat::TypeId type;
  Shots shots;
  WeaponLight light;
};

constexpr std::array kPlaceholders = {
#define PLACEHOLDER(name, shots_, diameter, size, strength) \
  PlaceholderRow{obj::name, Shots::shots_, WeaponLight{diameter, HoleSize::size, HoleStrength::strength}},
#include "weapons/placeholders.def"
#undef PLACEHOLDER
};

}  // namespace

WeaponFacts Placeholder::facts(plat::TypeId kind) {
  return row_facts(std::span<const PlaceholderRow>(kPlaceholders), kind);
}
