#include "platform/sprite.h"

namespace plat {

void Sprites::declare(SpriteId id, std::string name) {
  if (id >= static_cast<SpriteId>(all_.size())) {
    all_.resize(static_cast<std::size_t>(id) + 1);
    copy_.resize(all_.size(), false);
  }
  auto& s = all_[static_cast<std::size_t>(id)];
  s.name = std::move(name);
  if (s.frames.empty()) {
    // A placeholder: a 16 x 16 grey square with its origin at the centre.
    Image img(16, 16);
    for (auto& p : img.px) p = Rgba{128, 128, 128, 255};
    s.frames.push_back(std::move(img));
    s.xorigin = s.yorigin = 8;
    s.placeholder = true;
  }
}

void Sprites::set(SpriteId id, Sprite sprite) {
  std::string name = all_.size() > static_cast<std::size_t>(id) ? all_[static_cast<std::size_t>(id)].name : "";
  declare(id, name);
  if (sprite.name.empty()) sprite.name = name;
  sprite.placeholder = false;
  all_[static_cast<std::size_t>(id)] = std::move(sprite);
}

SpriteId Sprites::add(Sprite sprite) {
  // Ids are not reused, so a stale id finds an empty slot rather than another sprite.
  all_.push_back(std::move(sprite));
  copy_.push_back(true);
  ++live_copies_;
  return static_cast<SpriteId>(all_.size() - 1);
}

void Sprites::free(SpriteId id) {
  if (!valid(id) || !copy_[static_cast<std::size_t>(id)]) return;
  all_[static_cast<std::size_t>(id)] = Sprite{};
  --live_copies_;
}

}  // namespace plat
