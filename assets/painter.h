#pragma once
// The sprite painter's toolkit. A sprite is painted on a Layer of inks: materials of the palette
// (coloured later by the shading pass, light from the top left), fixed colours, or nothing.
// Pixel templates are text grids whose characters are looked up in a Legend; shapes (rectangles,
// ellipses, lines) paint inks directly. render() shades a layer and draws the 1-texel dark
// outline around it. Everything is integer or plain IEEE arithmetic: the same pixels everywhere.
#include <cstdint>
#include <span>
#include <vector>

#include "assets/palette.h"
#include "platform/image.h"
#include "platform/sprite.h"

namespace art {

using plat::Image;

// What one cell of a layer holds.
struct Ink {
  enum Kind : std::uint8_t { Empty, Fixed, Material };
  Kind kind = Empty;
  Ramp ramp = bone;
  std::int8_t bias = 0;  // material: this many shades darker (+) or lighter (-) than the light gives
  bool locked = false;   // material: exactly shade `bias` of the ramp, whatever the light
  Rgba rgba = kClear;    // fixed colour

  static constexpr Ink none() { return Ink{}; }
  static constexpr Ink fixed(Rgba c) { return Ink{Fixed, bone, 0, false, c}; }
  static constexpr Ink mat(Ramp r, int bias = 0) {
    return Ink{Material, r, static_cast<std::int8_t>(bias), false, kClear};
  }
  static constexpr Ink tone(Ramp r, int shade) {
    return Ink{Material, r, static_cast<std::int8_t>(shade), true, kClear};
  }
  bool filled() const { return kind != Empty; }
};

// The meaning of each character of a pixel template. The standard keys:
//   '.' and ' '  leave the cell as it is        '_'  erase the cell
//   b f z r e y g t i v s o w k p n h m          the materials of palette.h, lit by the shading
//   B F Z R E Y G T I V S O W K P N H M          the same, one shade darker (creases, far limbs)
//   '#' outline colour   '+' white   '@' black
//   '*' red glow   '!' yellow glow   '$' green glow   '&' cyan glow   '%' violet glow
class Legend {
 public:
  Legend();  // the standard keys
  Legend& set(char key, Ink ink);
  Legend with(char key, Ink ink) const {
    Legend l = *this;
    l.set(key, ink);
    return l;
  }
  // nullptr: the key leaves the cell as it is.
  const Ink* find(char key) const;

 private:
  Ink ink_[128];
  bool known_[128];
};

const Legend& standard_legend();

// A pixel template: one string per row, all rows of the same length.
using Grid = std::span<const char* const>;

// The painting surface of one frame.
class Layer {
 public:
  Layer(int w, int h);
  int w() const { return w_; }
  int h() const { return h_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  const Ink& at(int x, int y) const { return cells_[static_cast<std::size_t>(y * w_ + x)]; }
  bool filled(int x, int y) const { return inside(x, y) && at(x, y).filled(); }

  void put(int x, int y, const Ink& ink);  // clipped to the layer
  // Stamps a template with its top-left corner at (x, y); mirrored left to right on request.
  void stamp(int x, int y, Grid rows, const Legend& legend = standard_legend(), bool mirror = false);
  void rect(int x, int y, int w, int h, const Ink& ink);
  // Filled ellipse about a centre given in pixel units (3.5 is the middle of pixel 3).
  void ellipse(double cx, double cy, double rx, double ry, const Ink& ink);
  void line(int x0, int y0, int x1, int y1, const Ink& ink);
  // A line of round brush strokes of the given diameter.
  void stroke(int x0, int y0, int x1, int y1, int width, const Ink& ink);
  // Copies every filled cell of src, its top-left corner at (x, y).
  void blit(const Layer& src, int x, int y, bool mirror = false);
  // Replaces one material by another (a palette swap), keeping each cell's bias.
  void swap(Ramp from, Ramp to);
  // Copies the left half onto the right half, mirrored: paint one side of a symmetric thing.
  void mirror_left();
  // Copies the top half onto the bottom half, mirrored: things symmetric about their long axis.
  void mirror_top();
  void flip_x();
  void shift(int dx, int dy);

 private:
  int w_, h_;
  std::vector<Ink> cells_;
};

// How the shading pass lights a layer: the silhouette as one rounded volume lit from the top left.
struct Light {
  int shadow = 1;            // width of the shaded band along lower and right edges
  bool by_material = true;   // a material lying under another one is in its shadow
  bool highlight = true;     // a bright rim along upper and left edges
};

Image shade(const Layer& layer, const Light& light = {});
// A 1-texel outline round every opaque shape (4-neighbour, so corners stay soft).
void outline(Image& img, Rgba colour = kOutline);
// shade() then outline().
Image render(const Layer& layer, const Light& light = {}, Rgba outline_colour = kOutline);
// A template stamped one texel in from the top left of a w x h layer (room for the outline),
// then rendered.
Image stamped(int w, int h, Grid rows);

// ---- images -------------------------------------------------------------------------------
Image flipped_x(const Image& img);
Image shifted(const Image& img, int dx, int dy);
// Alpha-composites src over dst with src's top-left corner at (x, y).
void draw_over(Image& dst, const Image& src, int x, int y);
// Scales the image vertically by num/den about its bottom row (squash and stretch at the feet).
Image squashed(const Image& img, int num, int den);
// Multiplies every alpha by a/255.
void fade(Image& img, int a);
// Replaces one colour by another wherever it appears (a palette swap on a finished frame).
void recolour(Image& img, Rgba from, Rgba to);

// ---- noise --------------------------------------------------------------------------------
// A well-mixed 32-bit hash of a cell and a seed.
std::uint32_t hash(int x, int y, std::uint32_t seed);
// Smooth value noise, 0 to 255, with features about `cell` pixels across.
int value_noise(int x, int y, int cell, std::uint32_t seed);
// True for about per256/256 of all cells, the same cells every time.
inline bool sprinkle(int x, int y, std::uint32_t seed, int per256) {
  return static_cast<int>(hash(x, y, seed) & 255u) < per256;
}

// ---- sprites ------------------------------------------------------------------------------
struct Origin {
  double x, y;
  static Origin feet(const Image& f) { return {static_cast<double>(f.w / 2), static_cast<double>(f.h - 1)}; }
  static Origin centre(const Image& f) { return {static_cast<double>(f.w / 2), static_cast<double>(f.h / 2)}; }
};

plat::Sprite make_sprite(std::vector<Image> frames, Origin origin, plat::MaskKind mask = plat::MaskKind::Rectangle,
                         bool mask_per_frame = false);
// An actor (the hero, an enemy): its rectangle mask lies evenly about the origin, so turning to
// face the other way never moves its edge into a wall it touches.
plat::Sprite make_actor_sprite(std::vector<Image> frames, Origin origin);

// What of an obstacle stands on the ground: a box 2 x half texels wide and depth rows deep on
// the base row, centred under the middle of its base (and always under its origin). Only the
// footprint blocks; the crown and everything above it is drawn but lets actors pass behind.
struct Footprint {
  int half, depth;
};
plat::Sprite make_wall_sprite(std::vector<Image> frames, Origin origin, Footprint foot);

}  // namespace art
