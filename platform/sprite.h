#pragma once
// Sprites: frames of pixels with an origin and a collision mask, registered by id and name.
//
// The painter fills a Sprite (frames, origin, mask settings) and registers it with set(); the
// registry then works out the masks from the pixels. Until a name is painted it shows as a
// plain grey 16 x 16 placeholder with a full rectangle mask, so nothing ever fails for want of
// art. Sprites made while the game runs (the enemies' hit sprites) come from
// duplicate_with_rectangle_mask() and go again with free().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "platform/types.h"

namespace plat {

enum class MaskKind { Rectangle, Ellipse, Precise };

// The collision mask of one frame, or of every frame when they share one, in the sprite's own
// pixel coordinates (the top-left pixel of a frame is 0, 0). The box is inclusive; a frame with no
// pixel above the alpha tolerance has an empty mask, which meets nothing.
struct Mask {
  MaskKind kind = MaskKind::Rectangle;
  int left = 0, top = 0, right = -1, bottom = -1;
  std::vector<std::uint8_t> bits;  // Precise only: one byte per pixel of the box, row by row

  bool empty() const { return right < left || bottom < top; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  // Whether the point (in the sprite's pixel coordinates, pixel px covers px to px + 1) is in.
  bool holds(double px, double py) const {
    if (!(px >= left && py >= top && px < right + 1 && py < bottom + 1)) return false;
    if (kind == MaskKind::Rectangle) return true;
    if (kind == MaskKind::Precise)
      return bits[static_cast<std::size_t>((static_cast<int>(py) - top) * width() + (static_cast<int>(px) - left))] != 0;
    const double rx = width() / 2.0, ry = height() / 2.0;
    const double dx = (px - (left + rx)) / rx, dy = (py - (top + ry)) / ry;
    return dx * dx + dy * dy < 1.0;
  }
};

struct Sprite {
  std::string name;
  std::vector<Image> frames;  // all the same size
  double xorigin = 0, yorigin = 0;
  double speed = 1;  // the sprite's own playback rate: frames per game frame at image_speed 1

  // How the registry makes the mask (read by set() and duplicate_with_rectangle_mask()).
  MaskKind mask = MaskKind::Rectangle;
  bool mask_per_frame = false;  // false: one mask over every frame's pixels
  bool bbox_auto = true;        // the box bounds the pixels whose alpha is above alpha_tolerance
  int alpha_tolerance = 0;      // 0 to 254
  // An automatic rectangle widened to lie evenly about the origin's x, so that mirroring the
  // sprite (turning it to face the other way) leaves its mask where it was.
  bool mask_even_about_origin = false;
  int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;  // inclusive; when !bbox_auto

  bool placeholder = true;  // true until the painter has made it

  // Made by build_masks(): one mask, or one per frame.
  std::vector<Mask> masks;

  int width() const { return frames.empty() ? 0 : frames[0].w; }
  int height() const { return frames.empty() ? 0 : frames[0].h; }
  int frame_count() const { return frames.empty() ? 1 : static_cast<int>(frames.size()); }
  // The mask worn at a frame (the frame wraps round; fractions are cut).
  const Mask& mask_at(double frame) const;
  // Works out the masks from the settings and the pixels.
  void build_masks();
};

class Sprites {
 public:
  Sprites();

  // Makes room for ids 0 .. id, each a placeholder with its name.
  void declare(SpriteId id, std::string name);
  // The painted sprite; its masks are built here when the painter has not built them.
  void set(SpriteId id, Sprite sprite);
  // A painted sprite shared between games (painted once, never changed again).
  void set(SpriteId id, std::shared_ptr<const Sprite> sprite);

  // A sprite made at run time, under the id of one freed before when there is one (so a game
  // that makes and frees copies at every room keeps a registry of the same size).
  SpriteId add(Sprite sprite);
  // A run-time copy of a sprite (every frame, the same origin) with one rectangle mask over
  // every pixel of every frame whose alpha is above 0, and no wider. Free it with free().
  SpriteId duplicate_with_rectangle_mask(SpriteId source);
  void free(SpriteId id);  // only for sprites made by add() or duplicated; others stay
  int live_copies() const { return live_copies_; }
  int made_at_run_time() const { return live_copies_; }

  bool valid(SpriteId id) const {
    return id >= 0 && id < static_cast<SpriteId>(all_.size()) && all_[static_cast<std::size_t>(id)] &&
           !all_[static_cast<std::size_t>(id)]->frames.empty();
  }
  // An invalid id answers an empty sprite (no frames, an empty mask).
  const Sprite& get(SpriteId id) const { return valid(id) ? *all_[static_cast<std::size_t>(id)] : *empty_; }
  int frame_count(SpriteId id) const { return valid(id) ? get(id).frame_count() : 1; }
  int size() const { return static_cast<int>(all_.size()); }
  SpriteId find(std::string_view name) const;  // no_sprite when no sprite has the name
  // Changes whenever the sprite under the id changes (painted, freed): drawing caches key on it.
  std::uint64_t version(SpriteId id) const {
    return id >= 0 && id < static_cast<SpriteId>(versions_.size()) ? versions_[static_cast<std::size_t>(id)] : 0;
  }

 private:
  void grow(SpriteId id);
  void put(SpriteId id, std::shared_ptr<const Sprite> sprite);

  std::vector<std::shared_ptr<const Sprite>> all_;
  std::vector<std::uint64_t> versions_;
  std::vector<bool> copy_;
  std::vector<SpriteId> freed_;  // ids of run-time sprites that were freed, to be used again
  std::shared_ptr<const Sprite> empty_;
  std::uint64_t next_version_ = 1;
  int live_copies_ = 0;
};

}  // namespace plat
