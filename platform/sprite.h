#pragma once
// Sprites: frames of pixels with an origin and a collision mask, registered by id and name.
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/types.h"

namespace plat {

enum class MaskKind { Rectangle, Ellipse, Precise };

struct Sprite {
  std::string name;
  std::vector<Image> frames;  // all the same size
  double xorigin = 0, yorigin = 0;
  MaskKind mask = MaskKind::Rectangle;
  bool mask_per_frame = false;
  bool placeholder = true;  // true until the painter has made it

  int width() const { return frames.empty() ? 0 : frames[0].w; }
  int height() const { return frames.empty() ? 0 : frames[0].h; }
  int frame_count() const { return frames.empty() ? 1 : static_cast<int>(frames.size()); }
};

class Sprites {
 public:
  // Makes room for ids 0 .. n-1, each a placeholder with its name.
  void declare(SpriteId id, std::string name);
  void set(SpriteId id, Sprite sprite);  // the painted sprite
  SpriteId add(Sprite sprite);           // a sprite made at run time (a copy); a new id
  void free(SpriteId id);                // only for sprites made by add()

  bool valid(SpriteId id) const {
    return id >= 0 && id < static_cast<SpriteId>(all_.size()) && !all_[static_cast<std::size_t>(id)].frames.empty();
  }
  const Sprite& get(SpriteId id) const { return all_[static_cast<std::size_t>(id)]; }
  int frame_count(SpriteId id) const { return valid(id) ? get(id).frame_count() : 1; }
  int size() const { return static_cast<int>(all_.size()); }
  int made_at_run_time() const { return live_copies_; }

 private:
  std::vector<Sprite> all_;
  std::vector<bool> copy_;
  int live_copies_ = 0;
};

}  // namespace plat
