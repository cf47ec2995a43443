/*
 * Collects the finished sprites, hands them to a game's registry and hashes them. The painters
 * fill one SpriteSet through put(), and painted() keeps that set for the life of the process.
 * install_sprites() then passes out shared pointers to the same const sprites, so after put() a
 * sprite must not change.
 */
#include "assets/sprite_set.h"

#include "assets/names.h"
#include "assets/painters.h"

namespace art {

SpriteSet::SpriteSet() : sprites_(static_cast<std::size_t>(spr::count)) {}

// Drops an out-of-range id silently. A second put() under one id replaces the first.
void SpriteSet::put(plat::SpriteId id, plat::Sprite sprite) {
  if (id < 0 || id >= size()) return;
  sprite.name = sprite_name(id);
  sprite.placeholder = false;
  sprite.build_masks();
  sprites_[static_cast<std::size_t>(id)] = std::make_shared<const plat::Sprite>(std::move(sprite));
}

std::shared_ptr<const plat::Sprite> SpriteSet::shared(plat::SpriteId id) const {
  return id >= 0 && id < size() ? sprites_[static_cast<std::size_t>(id)] : nullptr;
}

SpriteSet paint_all() {
  SpriteSet set;
  for (auto painter : {paint_hero, paint_enemies, paint_bosses, paint_pickups, paint_npcs, paint_effects, paint_weapons,
                        paint_splash, paint_walls, paint_ground, paint_previews, paint_icons, paint_hud})
    painter(set);
  return set;
}

const SpriteSet& painted() {
  static const SpriteSet set = paint_all();  // read-only once painted; thread-safe first use
  return set;
}

void install_sprites(plat::Sprites& registry) {
  const SpriteSet& set = painted();
  // An id that no painter filled holds null and is skipped, leaving its registry entry untouched.
  for (plat::SpriteId id = 0; id < set.size(); ++id)
    if (auto s = set.shared(id)) registry.set(id, std::move(s));
}

std::uint64_t fingerprint(const plat::Sprite& sprite) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&](std::uint64_t v) {
    // Low byte first by shifting, so the machine's byte order does not matter.
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFFu;
      h *= 1099511628211ull;
    }
  };
  // Counted in sixteenths of a pixel: 8.5 becomes 136.
  mix(static_cast<std::uint64_t>(sprite.xorigin * 16));
  mix(static_cast<std::uint64_t>(sprite.yorigin * 16));
  mix(static_cast<std::uint64_t>(sprite.speed * 1000));
  mix(static_cast<std::uint64_t>(sprite.mask));
  mix(sprite.mask_per_frame ? 1 : 0);
  // Mask settings beyond the automatic box count only where a sprite sets them.
  if (!sprite.bbox_auto)
    for (int v : {sprite.bbox_left, sprite.bbox_top, sprite.bbox_right, sprite.bbox_bottom}) mix(static_cast<std::uint64_t>(v + 1024));
  if (sprite.mask_even_about_origin) mix(2);
  for (const auto& f : sprite.frames) {
    // The size keeps frames of equal pixels apart, such as 2 x 8 and 4 x 4.
    mix(static_cast<std::uint64_t>(f.w) << 32 | static_cast<std::uint32_t>(f.h));
    for (const auto& p : f.px) mix(static_cast<std::uint64_t>(p.r) | p.g << 8 | p.b << 16 | static_cast<std::uint64_t>(p.a) << 24);
  }
  return h;
}

}  // namespace art
