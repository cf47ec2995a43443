#pragma once
// The painted sprites of the game, keyed by resource name. Painting happens once per process;
// every Game then shares the finished, read-only sprites (masks built) in its registry.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sprite.h"

namespace art {

class SpriteSet {
 public:
  SpriteSet();
  // Names the sprite after its id, builds its masks and keeps it.
  void put(plat::SpriteId id, plat::Sprite sprite);
  const plat::Sprite* find(plat::SpriteId id) const { return shared(id).get(); }
  std::shared_ptr<const plat::Sprite> shared(plat::SpriteId id) const;
  int size() const { return static_cast<int>(sprites_.size()); }

 private:
  std::vector<std::shared_ptr<const plat::Sprite>> sprites_;
};

// Paints every sprite afresh.
SpriteSet paint_all();
// The set painted on first use, shared by every Game of the process.
const SpriteSet& painted();
// Puts every painted sprite into a game's registry (shared, not copied).
void install_sprites(plat::Sprites& registry);

// A fingerprint of a sprite's pixels, origin and mask settings: it changes only when the art does.
std::uint64_t fingerprint(const plat::Sprite& sprite);

}  // namespace art
