/*
 * Gathers one frame's light holes into the caller's buffer. Each source table is walked row by
 * row, and a live instance either gets the plain hole of its row or has the row's hook add its
 * own. Holes that cut nothing are removed afterwards in one place, so a hook may append them. The
 * world's table goes first, then the weapons', through the same path.
 */
#include "world/light_holes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game.h"
#include "core/object_types.h"
#include "world/o_dmg_area_enemy.h"
#include "world/o_mega_cultist_dmg_area_0.h"

namespace {

using Size = HoleSize;
using Strength = HoleStrength;

// Thrown sticks stay dark; fire, poison and light shots shine.
void enemy_shot(const plat::Instance& source, const LightSource& row, LightHoles& out) {
  if (static_cast<const o_dmg_area_enemy&>(source)._type != "stick") out.push_back(light_hole(source, row));
}

// The Cultist's fire pool: its light grows with the pool and fades with its life.
void fire_pool(const plat::Instance& source, const LightSource& row, LightHoles& out) {
  const auto& pool = static_cast<const o_mega_cultist_dmg_area_0&>(source);
  // Both maxima are divisors below, so a pool without them gives no light.
  if (!(pool._radius_max > 0) || !(pool._alarm_max[0] > 0)) return;
  LightHole h = light_hole(source, row);
  // At scale 1, a pool at radius 30 of 60 shines 128 x 0.5 = 64 wide; with 45 of 90 frames left
  // its strength is 0.5.
  h.diameter *= pool._radius / pool._radius_max;
  h.strength = pool._alarm[0] / pool._alarm_max[0];
  out.push_back(h);
}

constexpr std::array kWorldSources = {
    // type                        D    size          strength
    LightSource{obj::o_player, 164, Size::fixed},
    LightSource{obj::o_dmg_area_enemy, 64, Size::scaled, Strength::full, &enemy_shot},
    LightSource{obj::o_mega_cultist_dmg_area_0, 128, Size::scaled, Strength::full, &fire_pool},
};

}  // namespace

std::span<const LightSource> world_light_sources() { return kWorldSources; }

LightHole light_hole(const plat::Instance& source, const LightSource& row) {
  // A mirrored source has a negative scale, so its size is taken without the sign: 64 at scale
  // -1.5 gives 96.
  return {.x = source.x,
          .y = source.y,
          .diameter = row.size == Size::scaled ? row.diameter * std::abs(source.image_xscale) : row.diameter,
          .strength = row.strength == Strength::image_alpha ? source.image_alpha : 1};
}

void add_light_holes(Game& g, std::span<const LightSource> rows, LightHoles& out) {
  // Remembers where this call's holes begin, so that the clean-up leaves those of earlier calls
  // alone.
  const std::size_t first = out.size();
  for (const LightSource& row : rows) {
    g.rt.each(row.type, [&](plat::Instance& source) {
      if (row.holes)
        row.holes(source, row, out);
      else
        out.push_back(light_hole(source, row));
    });
  }
  // The negated tests also drop a NaN, which a plain <= 0 would let through. The kept holes stay
  // in order.
  const auto dark = std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                   [](const LightHole& h) { return !(h.diameter > 0) || !(h.strength > 0); });
  out.erase(dark, out.end());
}

void light_holes(Game& g, LightHoles& out) {
  out.clear();
  add_light_holes(g, kWorldSources, out);
  add_light_holes(g, g.weapon_world.light_sources(), out);
}
