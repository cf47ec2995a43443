/*
 * Turns a sprite's pixels and mask settings into collision masks, and keeps the registry of
 * sprites by id. Registered sprites are immutable and held by shared pointer, so a change replaces
 * the whole entry and gives its id a new version. Masks must therefore exist before a sprite is
 * stored, and the paths that register one build them first if they are absent. Run-time copies are
 * marked as such, and freeing one puts its id on a list from which the next copy draws.
 */
#include "platform/sprite.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

const Mask kNoMask{};

// The box of the pixels above the tolerance over the given frames, and their union as bits.
Mask mask_from_pixels(const std::vector<const Image*>& frames, const Sprite& s) {
  Mask m;
  m.kind = s.mask;
  const int w = s.width(), h = s.height();
  if (w <= 0 || h <= 0) return m;
  auto solid = [&](int x, int y) {
    for (const Image* f : frames)
      if (f->inside(x, y) && f->at(x, y).a > s.alpha_tolerance) return true;
    return false;
  };
  if (s.bbox_auto) {
    // The box starts inside out, so frames with no solid pixel leave r below l and the mask counts
    // as empty.
    int l = w, t = h, r = -1, b = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (solid(x, y)) {
          l = std::min(l, x);
          r = std::max(r, x);
          t = std::min(t, y);
          b = std::max(b, y);
        }
    if (s.mask_even_about_origin && m.kind == MaskKind::Rectangle && r >= l) {
      // Mirroring maps the pixel span [l, r + 1) about the origin to [2 ox - r - 1, 2 ox - l).
      const int twice = static_cast<int>(std::lround(2 * s.xorigin));
      // With xorigin 8 and solid columns 2 to 10, twice is 16 and the mirrored columns are 5 to
      // 13. The box becomes 2 to 13, six pixels on either side of the origin.
      const int wide_l = std::min(l, twice - r - 1), wide_r = std::max(r, twice - l - 1);
      l = wide_l;
      r = wide_r;
    }
    m.left = l;
    m.top = t;
    m.right = r;
    m.bottom = b;
  } else {
    m.left = std::max(0, s.bbox_left);
    m.top = std::max(0, s.bbox_top);
    m.right = std::min(w - 1, s.bbox_right);
    m.bottom = std::min(h - 1, s.bbox_bottom);
  }
  // Reached by fully transparent frames and by a hand-set box that clipping leaves with nothing.
  // Both get the same box, whose width and height are 0.
  if (m.empty()) {
    m.left = m.top = 0;
    m.right = m.bottom = -1;
    return m;
  }
  if (m.kind == MaskKind::Precise) {
    // Indexed from the box's corner, not the frame's, as Mask::holds() reads it. In a box 4 wide,
    // the pixel 2 right and 1 down is at 1 * 4 + 2 = 6.
    m.bits.assign(static_cast<std::size_t>(m.width() * m.height()), 0);
    for (int y = m.top; y <= m.bottom; ++y)
      for (int x = m.left; x <= m.right; ++x)
        m.bits[static_cast<std::size_t>((y - m.top) * m.width() + (x - m.left))] = solid(x, y) ? 1 : 0;
  }
  return m;
}

}  // namespace

const Mask& Sprite::mask_at(double frame) const {
  if (masks.size() == 1) return masks[0];
  if (masks.empty()) return kNoMask;
  const auto n = static_cast<long long>(masks.size());
  long long k = static_cast<long long>(std::floor(frame)) % n;
  // The remainder keeps the sign of the frame: with 4 masks, frame -0.5 floors to -1 and wraps to
  // 3.
  if (k < 0) k += n;
  return masks[static_cast<std::size_t>(k)];
}

void Sprite::build_masks() {
  masks.clear();
  if (frames.empty()) return;
  if (mask_per_frame) {
    for (const Image& f : frames) masks.push_back(mask_from_pixels({&f}, *this));
  } else {
    std::vector<const Image*> all;
    for (const Image& f : frames) all.push_back(&f);
    masks.push_back(mask_from_pixels(all, *this));
  }
}

Sprites::Sprites() : empty_(std::make_shared<const Sprite>()) {}

// The three vectors stay the same length, since one id indexes them all. New slots hold no sprite
// and version 0.
void Sprites::grow(SpriteId id) {
  if (id >= static_cast<SpriteId>(all_.size())) {
    all_.resize(static_cast<std::size_t>(id) + 1);
    versions_.resize(all_.size(), 0);
    copy_.resize(all_.size(), false);
  }
}

// Needs a slot already made by grow(). The version counter is shared by all ids, so a reused id
// never repeats an earlier version.
void Sprites::put(SpriteId id, std::shared_ptr<const Sprite> sprite) {
  all_[static_cast<std::size_t>(id)] = std::move(sprite);
  versions_[static_cast<std::size_t>(id)] = next_version_++;
}

void Sprites::declare(SpriteId id, std::string name) {
  if (id < 0) return;
  grow(id);
  // A sprite already there is kept, so declaring late does not wipe painted art.
  if (valid(id)) return;
  // A placeholder: a plain grey 16 x 16 square with its origin at the centre.
  Sprite s;
  s.name = std::move(name);
  Image img(16, 16);
  for (auto& p : img.px) p = Rgba{128, 128, 128, 255};
  s.frames.push_back(std::move(img));
  s.xorigin = s.yorigin = 8;
  s.placeholder = true;
  s.build_masks();
  put(id, std::make_shared<const Sprite>(std::move(s)));
}

void Sprites::set(SpriteId id, Sprite sprite) {
  if (id < 0) return;
  grow(id);
  if (sprite.name.empty() && all_[static_cast<std::size_t>(id)]) sprite.name = all_[static_cast<std::size_t>(id)]->name;
  sprite.placeholder = false;
  if (sprite.masks.empty()) sprite.build_masks();
  put(id, std::make_shared<const Sprite>(std::move(sprite)));
}

void Sprites::set(SpriteId id, std::shared_ptr<const Sprite> sprite) {
  if (id < 0 || !sprite) return;
  if (sprite->masks.empty() && !sprite->frames.empty()) {
    // The shared sprite is const, so its masks are built on a copy by the other overload.
    Sprite copy = *sprite;
    set(id, std::move(copy));
    return;
  }
  grow(id);
  put(id, std::move(sprite));
}

SpriteId Sprites::add(Sprite sprite) {
  if (sprite.masks.empty()) sprite.build_masks();
  sprite.placeholder = false;
  SpriteId id = static_cast<SpriteId>(all_.size());
  if (!freed_.empty()) {
    id = freed_.back();
    freed_.pop_back();
  }
  grow(id);
  put(id, std::make_shared<const Sprite>(std::move(sprite)));
  copy_[static_cast<std::size_t>(id)] = true;
  ++live_copies_;
  return id;
}

SpriteId Sprites::duplicate_with_rectangle_mask(SpriteId source) {
  Sprite copy = get(source);
  if (copy.frames.empty()) return no_sprite;
  copy.mask = MaskKind::Rectangle;
  copy.mask_per_frame = false;
  copy.bbox_auto = true;
  copy.alpha_tolerance = 0;
  copy.mask_even_about_origin = false;
  // Rebuilt here because add() keeps masks that exist, and these were copied from the source.
  copy.build_masks();
  return add(std::move(copy));
}

void Sprites::free(SpriteId id) {
  // A second free of the same id stops here, as its slot is null by then, so no id is listed twice
  // for reuse.
  if (!valid(id) || !copy_[static_cast<std::size_t>(id)]) return;
  put(id, nullptr);
  copy_[static_cast<std::size_t>(id)] = false;
  --live_copies_;
  freed_.push_back(id);
}

SpriteId Sprites::find(std::string_view name) const {
  for (std::size_t k = 0; k < all_.size(); ++k)
    if (all_[k] && all_[k]->name == name) return static_cast<SpriteId>(k);
  return no_sprite;
}

}  // namespace plat
