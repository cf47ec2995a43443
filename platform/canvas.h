#pragma once
// Drawing, reached as g.rt.canvas (never null).
//
// Where a call draws follows the runtime's phase:
// - draw and draw end: the world, in world units through the view (set by the game's camera
//   every frame). The world is painted at one texel per world unit (about 377 x 212 for a 16:9
//   window) and scaled up to the window with nearest-neighbour sampling, so pixel art stays crisp.
// - GUI draw: the window, in window pixels, on top of the world.
// - any phase, while a surface is the target: that surface, in its own pixels.
// Calls in other phases, and every call while the runtime's drawing is off (headless frames
// without a screenshot), draw nothing; measuring text always works.
//
// Colours are 24-bit with blue in the high byte (255 is red); alpha is 0 to 1. Scales may be
// negative (mirroring); angles are degrees counter-clockwise. A sprite's frame wraps round and
// its fraction is cut. Shapes take their corners in either order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/image.h"
#include "platform/types.h"

namespace plat {

class Runtime;

using FontId = int;
using SurfaceId = int;
using TileLayerId = int;
inline constexpr FontId no_font = -1;
inline constexpr SurfaceId no_surface = -1;
inline constexpr TileLayerId no_tile_layer = -1;

enum class HAlign { Left, Center, Right };

// The faces text is drawn in: a plain sans and its bold for small print, and a pixel face for the
// game's own voice (titles, buttons, the HUD). Each covers Latin with its accents and Cyrillic.
enum class FontFace { Sans, SansBold, Pixel, PixelTitle };
enum class VAlign { Top, Middle, Bottom };

// Normal: colour c = src * a + dst * (1 - a), opacity a * a + b * (1 - a).
// Add: c = dst + src * a, opacity b + a * a (both capped at 1).
// Subtract: c = dst * (1 - src * a), opacity b * (1 - a); a black source thins what is there.
// On surfaces these hold exactly; the window's GUI pass knows Normal and Add only.
enum class Blend { Normal, Add, Subtract };

// The part of the world shown, in world units.
struct View {
  double x = 0, y = 0, w = 0, h = 0;  // a size of 0 shows the world one unit per window pixel
};

// How a text is drawn. Use designated initialisers: {.font = f, .scale = s, .halign = ...}.
struct TextStyle {
  FontId font = 0;
  double scale = 1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double wrap_width = 0;  // > 0: lines break between words to stay within it (drawn units)
  Colour colour = c_white;
  double alpha = 1;
  double outline = 0;  // > 0: an outline this thick around every glyph (drawn units)
  Colour outline_colour = c_black;
};

class Canvas {
 public:
  explicit Canvas(Runtime& rt);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  View view;  // set by the camera; read by whoever places things on the screen

  // ---- sprites ----------------------------------------------------------------------------
  void sprite(SpriteId id, double frame, double x, double y, double xscale = 1, double yscale = 1, double angle = 0,
              Colour blend = c_white, double alpha = 1);
  // The frame stretched so its whole image fills the rectangle (origin ignored).
  void sprite_stretched(SpriteId id, double frame, double x, double y, double w, double h, Colour blend = c_white,
                        double alpha = 1);
  // Many copies of one sprite in one batch (particles).
  struct Copy {
    double x, y, frame = 0, xscale = 1, yscale = 1, angle = 0;
    Colour blend = c_white;
    double alpha = 1;
  };
  void sprites(SpriteId id, const Copy* copies, std::size_t count);
  // Many small squares in one call (particle systems): each `side` drawn units wide, centred on
  // x, y, in the canvas's blend or added. In the world pass a square covers whole texels, at
  // least one, so that the smallest sparks neither vanish nor shimmer.
  struct Square {
    float x = 0, y = 0, side = 1;
    Colour colour = c_white;
    float alpha = 1;
    bool additive = false;
  };
  void squares(const Square* squares, std::size_t count);

  // ---- shapes -----------------------------------------------------------------------------
  // Filled shapes cover their area; outlines are `thickness` drawn units wide, inside the edge.
  void rectangle(double x1, double y1, double x2, double y2, Colour c, double alpha = 1, bool outline = false,
                 double thickness = 1);
  void round_rectangle(double x1, double y1, double x2, double y2, double radius, Colour c, double alpha = 1,
                       bool outline = false, double thickness = 1);
  void circle(double x, double y, double r, Colour c, double alpha = 1, bool outline = false, double thickness = 1);
  void ellipse(double x1, double y1, double x2, double y2, Colour c, double alpha = 1, bool outline = false,
               double thickness = 1);
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour c, double alpha = 1,
                bool outline = false, double thickness = 1);
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha = 1);

  // ---- blending ---------------------------------------------------------------------------
  void set_blend(Blend b) { blend_ = b; }
  Blend blend() const { return blend_; }

  // ---- text -------------------------------------------------------------------------------
  // A font of the face, px_size pixels at scale 1. Glyphs are rasterised at the size they are
  // drawn (px_size * scale, rounded) and cached.
  FontId font_add(int px_size, FontFace face = FontFace::Sans);
  void text(double x, double y, std::string_view utf8, const TextStyle& style);
  // The size of the text as text() would draw it, in drawn units; lines end at '\n'.
  double text_width(std::string_view utf8, const TextStyle& style);
  double text_height(std::string_view utf8, const TextStyle& style);

  // ---- ready before use ---------------------------------------------------------------------
  // What a screen is about to draw, made ready ahead (in any phase), so that its first frame
  // does not pay for it: the glyphs of the text in the style, and the sprite's frames on the GUI
  // pass's pages. Nothing while the runtime's drawing is off, as nothing will be drawn.
  void prepare_text(std::string_view utf8, const TextStyle& style);
  void prepare_sprite(SpriteId id);

  // ---- off-screen surfaces ----------------------------------------------------------------
  // Pixels with straight colour and opacity that keep their content until freed; the blend
  // modes act on them exactly as stated above. A new surface is transparent black.
  SurfaceId surface_create(int w, int h);
  bool surface_exists(SurfaceId s) const;
  void surface_free(SurfaceId s);
  int surface_width(SurfaceId s) const;
  int surface_height(SurfaceId s) const;
  void surface_target(SurfaceId s);  // what follows draws into the surface, in its pixels
  void surface_reset_target();
  void surface_clear(SurfaceId s, Colour c, double alpha);
  // Draws the surface with its top-left at x, y, stretched to w x h drawn units.
  void surface_draw(SurfaceId s, double x, double y, double w, double h, Colour blend = c_white, double alpha = 1);
  // One point of a surface, colour and opacity 0 to 1 (for tests and tools).
  struct Point {
    double r = 0, g = 0, b = 0, a = 0;
  };
  Point surface_point(SurfaceId s, int x, int y) const;

  // ---- tile layers ------------------------------------------------------------------------
  // A grid of cells drawn under every instance of the world (deeper layers first). The tile set
  // is a sprite whose frame k is tile k; tile 0 is empty; cells are the tile set's size. A layer
  // belongs to the room that made it and goes when the room is left.
  TileLayerId tile_layer_create(double depth, SpriteId tileset, int columns, int rows);
  bool tile_layer_exists(TileLayerId l) const;
  void tile_layer_free(TileLayerId l);
  void tile_layer_position(TileLayerId l, double x, double y);  // its top-left corner
  void tile_layer_visible(TileLayerId l, bool visible);
  void tile_set(TileLayerId l, int column, int row, int tile);  // outside the grid: ignored
  int tile_get(TileLayerId l, int column, int row) const;       // 0 outside the grid
  // The cell that holds the world point; false when the layer has no cell there.
  bool tile_set_at(TileLayerId l, double x, double y, int tile);

  // ---- the composed frame -----------------------------------------------------------------
  // The last frame drawn (world and GUI), window-sized; empty before any frame was drawn.
  Image screenshot();
  bool save_screenshot(const std::string& png_path);

  // ---- for the backends (window loop, headless driver, runtime) ---------------------------
  void begin_frame();  // before the draw phase
  void begin_gui();    // between draw end and GUI draw
  void end_frame();    // after the GUI draw
  void room_left();    // drops the tile layers of the room
  struct Backend;
  Backend& backend() { return *backend_; }

 private:
  Runtime& rt_;
  Blend blend_ = Blend::Normal;
  std::unique_ptr<Backend> backend_;
};

}  // namespace plat
