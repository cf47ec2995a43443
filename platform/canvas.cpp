/*
 * Turns drawing calls into pixels in two stages. Between begin_frame and begin_gui, sprites,
 * shapes, text and tiles are rasterised on the CPU into one world image. begin_gui then hands that
 * image to the GUI renderer, scaled to the window, and later calls go straight to that renderer
 * until end_frame flushes it. A surface chosen as target takes the drawing of either stage
 * instead. The drawing calls ask Backend::pass() where their output belongs and drop it when the
 * answer is None. The scratch contours, quads and squares are shared by these calls, so their
 * contents last only until the next one.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas_backend.h"
#include "platform/fonts.h"
#include "platform/gui_renderer.h"
#include "platform/math.h"
#include "platform/png.h"
#include "platform/raster.h"
#include "platform/runtime.h"
#include "platform/shapes.h"

namespace plat {
namespace {

constexpr int kMaxWorld = 4096;  // texels on a side of the world image

// Where a drawing call lands. None means that it is dropped.
enum class Pass { None, World, Gui, Surface };

// local sprite pixels -> drawing coordinates, for a sprite drawn at x, y.
Affine sprite_map(const Sprite& s, double x, double y, double xs, double ys, double angle) {
  // Scales first, then rotates. With c = 0 and sn = 1 a step right in the sprite becomes a step up
  // on the screen, y being down, so growing angles turn counter-clockwise.
  const double c = dcos(angle), sn = dsin(angle);
  Affine m;
  m.a = xs * c;
  m.b = -xs * sn;
  m.c = ys * sn;
  m.d = ys * c;
  // The shift is solved from the wish that the sprite's origin lands exactly on x, y, whatever the
  // scale and angle.
  m.tx = x - (m.a * s.xorigin + m.c * s.yorigin);
  m.ty = y - (m.b * s.xorigin + m.d * s.yorigin);
  return m;
}

// The corners go round the untransformed rectangle from its top left: top right, bottom right,
// bottom left. A mirrored or turned matrix keeps this order but moves the points.
void corners_of(const Affine& m, double w, double h, Vec2 out[4]) {
  const double lx[4] = {0, w, w, 0}, ly[4] = {0, 0, h, h};
  for (int k = 0; k < 4; ++k) out[k] = {m.a * lx[k] + m.c * ly[k] + m.tx, m.b * lx[k] + m.d * ly[k] + m.ty};
}

// Floors the frame and wraps it both ways. With 4 frames, 5.7 gives 1, and -0.5 floors to -1 and
// gives 3. The 0 for a sprite without frames is no usable index, so draw_sprite tests for that
// first.
int frame_of(const Sprite& s, double frame) {
  const int n = static_cast<int>(s.frames.size());
  if (n <= 0) return 0;
  long long k = static_cast<long long>(std::floor(frame)) % n;
  return static_cast<int>(k < 0 ? k + n : k);
}

}  // namespace

struct Canvas::Backend {
  struct Surface {
    bool live = false;
    FloatImage px;
    // Counts the changes to px. It starts ahead of rgba_version, so the first draw always
    // converts.
    std::uint64_t version = 1;
    Image rgba;  // an 8-bit copy, made when drawn
    std::uint64_t rgba_version = 0;
  };
  // A layer's id is its index in `layers`. A freed slot stays in place with live false, so the
  // other ids keep their meaning.
  struct TileLayer {
    bool live = false;
    double depth = 0;
    SpriteId tileset = no_sprite;
    int columns = 0, rows = 0;
    double x = 0, y = 0;
    bool visible = true;
    // Row by row, columns * rows of them. 0 or less is an empty cell, anything else a frame number
    // of the tileset.
    std::vector<int> cells;
  };

  Runtime& rt;
  Fonts fonts;
  GuiRenderer gui;

  Image world;
  // The world position of the image's first texel, always whole units. world_view keeps the exact
  // view, and begin_gui makes up the difference.
  double world_ox = 0, world_oy = 0;
  View world_view;
  // `drawn` says that the last frame got through its GUI stage, so a screenshot has something to
  // read.
  bool world_open = false, gui_open = false, drawn = false;

  std::vector<Surface> surfaces;
  SurfaceId target = no_surface;
  std::vector<TileLayer> layers;

  Contour outer, hole;
  std::vector<Fonts::Quad> quads;
  std::vector<PixelSquare> squares;
  RasterScratch raster_scratch;

  // Ready copies of the big sprite frames that the world draws again and again in one colour and
  // alpha (the soft glows): a copy is made the second time its sprite, frame, colour and alpha
  // meet, and the one drawn longest ago gives way to a new one.
  struct ReadyCopy {
    SpriteId id = no_sprite;
    std::uint64_t version = 0;
    int frame = 0;
    Colour colour = 0;
    double alpha = 0;
    // False while the entry only records that the combination was met once; `ready` then holds no
    // picture of it.
    bool made = false;
    std::uint64_t used = 0;
    ReadyImage ready;
  };
  // The size limits count the texels of the source frame: from 32 x 32 (1024) up to 256 x 256
  // (65536), both included.
  static constexpr std::size_t kReadyCopies = 32;
  // Smaller frames are quick enough as they are; larger ones would hold too much memory.
  static constexpr std::size_t kReadyTexels = 1024, kReadyTexelsAtMost = 1 << 16;
  std::vector<ReadyCopy> ready_copies;
  std::uint64_t ready_clock = 0;

  explicit Backend(Runtime& r) : rt(r), gui(r.sprites, fonts) {
    // Glyphs still queued in the renderer refer to font pages, so they must be drawn before those
    // pages are cleared. The hook holds `this`, so a Backend must stay at its address.
    fonts.before_clear = [this] { gui.flush(); };
  }

  // The order of the tests matters. Disabled drawing beats everything, and a surface target beats
  // the phase, so surfaces can be painted from any handler. Without a target, world and GUI
  // drawing need both their phase and their stage to be open.
  Pass pass() const {
    if (!rt.drawing_enabled) return Pass::None;
    if (target != no_surface) return Pass::Surface;
    switch (rt.phase()) {
      case Phase::Draw:
      case Phase::DrawEnd:
        return world_open ? Pass::World : Pass::None;
      case Phase::DrawGui:
        return gui_open ? Pass::Gui : Pass::None;
      default:
        return Pass::None;
    }
  }

  // Meant for World and Surface only; for other passes the target has no image. Taking a surface
  // target counts as a change to it, so its 8-bit copy is made again at its next draw.
  RasterTarget cpu_target(Pass p) {
    RasterTarget t;
    if (p == Pass::World) {
      t.rgba = &world;
      t.ox = world_ox;
      t.oy = world_oy;
      t.scratch = &raster_scratch;
    } else if (p == Pass::Surface) {
      t.floats = &surfaces[static_cast<std::size_t>(target)].px;
      ++surfaces[static_cast<std::size_t>(target)].version;
      t.scratch = &raster_scratch;
    }
    return t;
  }

  // Null for a negative, unknown or freed id. The pointer holds only until the next
  // surface_create, which may grow the vector.
  Surface* surface(SurfaceId s) {
    if (s < 0 || s >= static_cast<SurfaceId>(surfaces.size()) || !surfaces[static_cast<std::size_t>(s)].live) return nullptr;
    return &surfaces[static_cast<std::size_t>(s)];
  }

  // Null under the same rules; tile_layer_create may move the layers.
  TileLayer* layer(TileLayerId l) {
    if (l < 0 || l >= static_cast<TileLayerId>(layers.size()) || !layers[static_cast<std::size_t>(l)].live) return nullptr;
    return &layers[static_cast<std::size_t>(l)];
  }

  // ---- drawing, whatever the pass -------------------------------------------------------------

  void draw_sprite(const Sprite& s, SpriteId id, double frame, const Affine& m, Colour c, double alpha, Blend b) {
    const Pass p = pass();
    if (p == Pass::None || s.frames.empty() || alpha <= 0) return;
    const int f = frame_of(s, frame);
    if (p == Pass::Gui) {
      Vec2 corners[4];
      corners_of(m, s.width(), s.height(), corners);
      gui.sprite(id, f, corners, c, alpha, b);
      return;
    }
    const Image& img = s.frames[static_cast<std::size_t>(f)];
    // A ready copy has colour and alpha worked in and takes no blend mode, so it serves normal
    // blending alone, and only into the 8-bit world image.
    if (p == Pass::World && b == Blend::Normal && img.px.size() >= kReadyTexels &&
        img.px.size() <= kReadyTexelsAtMost) {
      if (const ReadyImage* r = ready_copy(id, f, img, c, alpha)) {
        raster_image_ready(cpu_target(p), *r, m);
        return;
      }
    }
    raster_image(cpu_target(p), ImageRect{&img, 0, 0, img.w, img.h}, m, c, alpha, b);
  }

  // The ready copy of the frame in the colour and alpha, or null the first time they meet.
  const ReadyImage* ready_copy(SpriteId id, int f, const Image& img, Colour c, double alpha) {
    // The version is part of the key, so a sprite whose pictures changed never draws from a stale
    // copy.
    const std::uint64_t version = rt.sprites.version(id);
    ++ready_clock;
    ReadyCopy* oldest = nullptr;
    for (ReadyCopy& k : ready_copies) {
      // Alpha is compared exactly. A sprite that fades by a new alpha each frame never meets its
      // own entry again: it is drawn the plain way and takes a slot each time.
      if (k.id == id && k.version == version && k.frame == f && k.colour == c && k.alpha == alpha) {
        k.used = ready_clock;
        // The second meeting. The cost of the copy is paid only for a combination that has proved
        // to come back.
        if (!k.made) {
          raster_make_ready(img, c, alpha, k.ready);
          k.made = true;
        }
        return &k.ready;
      }
      if (!oldest || k.used < oldest->used) oldest = &k;
    }
    // While there is room the new entry gets a slot of its own; after that it overwrites the one
    // used longest ago. Either step can invalidate a pointer answered earlier, so a caller uses
    // the copy before asking for another.
    if (ready_copies.size() < kReadyCopies) oldest = &ready_copies.emplace_back();
    ReadyImage keep = std::move(oldest->ready);  // its memory serves the next copy
    *oldest = ReadyCopy{.id = id, .version = version, .frame = f, .colour = c, .alpha = alpha, .made = false,
                        .used = ready_clock, .ready = std::move(keep)};
    return nullptr;
  }

  void draw_shape(const Contour& o, const Contour* h, Colour c, double alpha, Blend b) {
    const Pass p = pass();
    if (p == Pass::None || o.size() < 3 || alpha <= 0) return;
    // A hole of fewer than three points counts as none, and the shape is then drawn filled.
    const Contour* hole_ptr = h && h->size() >= 3 ? h : nullptr;
    if (p == Pass::Gui) {
      gui.shape(o, hole_ptr, c, alpha, b);
      return;
    }
    raster_polygon(cpu_target(p), o.data(), static_cast<int>(o.size()), hole_ptr ? hole_ptr->data() : nullptr,
                   hole_ptr ? static_cast<int>(hole_ptr->size()) : 0, c, alpha, b);
  }

  // Draws the quads that the latest layout left, shifted by dx, dy. It does not test for
  // Pass::None itself, so the caller must have done so.
  void draw_glyphs(double dx, double dy, Colour c, double alpha, Blend b) {
    const Pass p = pass();
    for (const Fonts::Quad& q : quads) {
      if (p == Pass::Gui) {
        gui.glyph(q.page, q.sx, q.sy, q.w, q.h, q.x + dx, q.y + dy, c, alpha, b);
      } else {
        Affine m;
        // Glyphs land on whole texels here. The matrix maps page coordinates, so the glyph's place
        // on the page is taken off: with q.x + dx = 10.4 and sx = 40, tx is -30 and page column 40
        // falls on texel 10.
        m.tx = std::round(q.x + dx) - q.sx;
        m.ty = std::round(q.y + dy) - q.sy;
        raster_image(cpu_target(p), ImageRect{&fonts.page(q.page), q.sx, q.sy, q.w, q.h}, m, c, alpha, b);
      }
    }
  }

  // ---- the frame --------------------------------------------------------------------------------

  void begin_frame() {
    // Cleared before the test below, so an undrawn frame leaves no old picture for screenshot()
    // and no stage open.
    drawn = false;
    world_open = gui_open = false;
    target = no_surface;
    if (!rt.drawing_enabled) return;
    // The world image: one texel per world unit, one texel larger than the view so that a view
    // between whole units still fills the window.
    View v = rt.canvas->view;
    // Written as a negated test so that a NaN size also falls back to the whole window.
    if (!(v.w > 0 && v.h > 0)) v = View{0, 0, static_cast<double>(rt.display.window_w), static_cast<double>(rt.display.window_h)};
    world_view = v;
    // With a view at x = 10.4 and 320 wide, the origin is 10 and the image 321 wide. It covers 10
    // to 331, and the view ends at 330.4.
    world_ox = std::floor(v.x);
    world_oy = std::floor(v.y);
    const int w = std::clamp(static_cast<int>(std::ceil(v.w)) + 1, 1, kMaxWorld);
    const int h = std::clamp(static_cast<int>(std::ceil(v.h)) + 1, 1, kMaxWorld);
    if (world.w != w || world.h != h) world = Image(w, h);
    // The image is reused between frames of one size, so the last frame has to be painted over, in
    // opaque black.
    std::fill(world.px.begin(), world.px.end(), Rgba{0, 0, 0, 255});
    world_open = true;
    // Tiles go in before any draw handler can, so they lie under everything the handlers draw,
    // whatever depth the layers have.
    draw_layers();
  }

  void draw_layers() {
    std::vector<const TileLayer*> order;
    for (const TileLayer& l : layers)
      if (l.live && l.visible) order.push_back(&l);
    // Larger depths first, so smaller ones end on top. Layers of equal depth keep the order of
    // their slots.
    std::stable_sort(order.begin(), order.end(), [](const TileLayer* a, const TileLayer* b) { return a->depth > b->depth; });
    const RasterTarget t = cpu_target(Pass::World);
    for (const TileLayer* l : order) {
      if (!rt.sprites.valid(l->tileset)) continue;
      const Sprite& ts = rt.sprites.get(l->tileset);
      const int cw = ts.width(), ch = ts.height();
      if (cw <= 0 || ch <= 0) continue;
      // Only the cells under the view.
      const int c0 = std::max(0, static_cast<int>(std::floor((world_ox - l->x) / cw)));
      const int r0 = std::max(0, static_cast<int>(std::floor((world_oy - l->y) / ch)));
      // For cells 16 wide, a layer at x = 0, world_ox = 40 and an image 100 wide, the columns run
      // from 2 to 8. A layer wholly outside the view ends up with its last column or row before
      // its first, and the loops do nothing.
      const int c1 = std::min(l->columns - 1, static_cast<int>(std::floor((world_ox + world.w - l->x) / cw)));
      const int r1 = std::min(l->rows - 1, static_cast<int>(std::floor((world_oy + world.h - l->y) / ch)));
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
          const int tile = l->cells[static_cast<std::size_t>(r) * l->columns + c];
          // Frame 0 of the tileset therefore never shows under its own number. A number past the
          // last frame wraps in frame_of.
          if (tile <= 0) continue;
          const Image& img = ts.frames[static_cast<std::size_t>(frame_of(ts, tile))];
          Affine m;
          m.tx = l->x + c * cw;
          m.ty = l->y + r * ch;
          raster_image(t, ImageRect{&img, 0, 0, img.w, img.h}, m, c_white, 1, Blend::Normal);
        }
    }
  }

  void begin_gui() {
    // Closed even when nothing is drawn, so no later call can reach the world image.
    world_open = false;
    if (!rt.drawing_enabled) return;
    const int W = std::max(1, rt.display.window_w), H = std::max(1, rt.display.window_h);
    // If the renderer cannot start, gui_open stays false: GUI calls are dropped and the frame
    // yields no screenshot.
    if (!gui.begin(W, H)) return;
    gui_open = true;
    // Continuing the example of a view at 10.4, 320 wide, in a window of 960: sx is 3, the image
    // starts at -1.2 and is 963 wide, so it ends at 961.8. The spare texel is what covers the
    // right edge.
    const double sx = W / world_view.w, sy = H / world_view.h;
    gui.world(world, (world_ox - world_view.x) * sx, (world_oy - world_view.y) * sy, world.w * sx, world.h * sy);
  }

  void end_frame() {
    if (gui_open) gui.flush();
    // Taken before gui_open is cleared, since it records whether this frame had a GUI stage.
    drawn = gui_open;
    gui_open = false;
    target = no_surface;
  }
};

// ---- Canvas --------------------------------------------------------------------------------------

Canvas::Canvas(Runtime& rt) : rt_(rt), backend_(std::make_unique<Backend>(rt)) {
  // The runtime draws instances through this hook. It holds `this`, so the canvas must not move
  // and must outlive its use.
  rt.draw_instance = [this](const Instance& i) {
    sprite(i.sprite_index, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle, i.image_blend,
           i.image_alpha);
  };
}

// Defined here because the unique_ptr needs the complete Backend to delete it.
Canvas::~Canvas() = default;

void Canvas::sprite(SpriteId id, double frame, double x, double y, double xscale, double yscale, double angle,
                    Colour blend, double alpha) {
  // Undrawn frames (headless, no screenshot due) still run every draw handler: nothing to build.
  if (!rt_.sprites.valid(id) || backend_->pass() == Pass::None) return;
  const Sprite& s = rt_.sprites.get(id);
  backend_->draw_sprite(s, id, frame, sprite_map(s, x, y, xscale, yscale, angle), blend, alpha, blend_);
}

void Canvas::sprite_stretched(SpriteId id, double frame, double x, double y, double w, double h, Colour blend,
                              double alpha) {
  if (!rt_.sprites.valid(id) || backend_->pass() == Pass::None) return;
  const Sprite& s = rt_.sprites.get(id);
  // Guards the two divisions below. The sprite's origin is ignored: x, y is the top left corner,
  // and a sprite 32 wide stretched to 80 gets m.a = 2.5.
  if (s.width() <= 0 || s.height() <= 0) return;
  Affine m;
  m.a = w / s.width();
  m.d = h / s.height();
  m.tx = x;
  m.ty = y;
  backend_->draw_sprite(s, id, frame, m, blend, alpha, blend_);
}

void Canvas::sprites(SpriteId id, const Copy* copies, std::size_t count) {
  if (!rt_.sprites.valid(id) || backend_->pass() == Pass::None) return;
  const Sprite& s = rt_.sprites.get(id);
  // In array order, so a later copy covers an earlier one.
  for (std::size_t k = 0; k < count; ++k) {
    const Copy& c = copies[k];
    backend_->draw_sprite(s, id, c.frame, sprite_map(s, c.x, c.y, c.xscale, c.yscale, c.angle), c.blend, c.alpha, blend_);
  }
}

void Canvas::squares(const Square* squares, std::size_t count) {
  Backend& b = *backend_;
  const Pass p = b.pass();
  if (p == Pass::None) return;
  // The GUI keeps fractional positions and sizes and draws a contour for each square; the CPU
  // passes snap to whole texels and go out as one batch.
  if (p == Pass::Gui) {
    for (std::size_t k = 0; k < count; ++k) {
      const Square& q = squares[k];
      const double h = q.side / 2.0;
      contour_rectangle(q.x - h, q.y - h, q.x + h, q.y + h, b.outer);
      b.draw_shape(b.outer, nullptr, q.colour, q.alpha, q.additive ? Blend::Add : blend_);
    }
    return;
  }
  const RasterTarget t = b.cpu_target(p);
  b.squares.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const Square& q = squares[k];
    PixelSquare& o = b.squares[k];
    o.side = std::max(1, static_cast<int>(std::lround(q.side)));
    // Rounds the left edge to the nearest texel. At x = 10 with origin 0, side 3 covers 9 to 11
    // and side 4 covers 8 to 11.
    o.x = static_cast<int>(std::floor(q.x - t.ox - o.side * 0.5 + 0.5));
    o.y = static_cast<int>(std::floor(q.y - t.oy - o.side * 0.5 + 0.5));
    o.colour = q.colour;
    o.alpha = q.alpha;
    o.blend = q.additive ? Blend::Add : blend_;
  }
  raster_squares(t, b.squares.data(), count);
}

void Canvas::rectangle(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline,
                       double thickness) {
  Backend& b = *backend_;
  if (b.pass() == Pass::None) return;
  contour_rectangle(x1, y1, x2, y2, b.outer);
  // An outline is the full shape with a smaller one cut out, so its thickness grows inwards and
  // the outer size stays the same. The other shapes do likewise.
  if (outline) inner_rectangle(x1, y1, x2, y2, thickness, b.hole);
  b.draw_shape(b.outer, outline ? &b.hole : nullptr, c, alpha, blend_);
}

void Canvas::round_rectangle(double x1, double y1, double x2, double y2, double radius, Colour c, double alpha,
                             bool outline, double thickness) {
  Backend& b = *backend_;
  if (b.pass() == Pass::None) return;
  contour_round_rectangle(x1, y1, x2, y2, radius, b.outer);
  if (outline) inner_round_rectangle(x1, y1, x2, y2, radius, thickness, b.hole);
  b.draw_shape(b.outer, outline ? &b.hole : nullptr, c, alpha, blend_);
}

void Canvas::circle(double x, double y, double r, Colour c, double alpha, bool outline, double thickness) {
  Backend& b = *backend_;
  // The negated test drops a NaN radius as well as zero and negative ones.
  if (b.pass() == Pass::None || !(r > 0)) return;
  contour_ellipse(x, y, r, r, b.outer);
  if (outline) inner_ellipse(x, y, r, r, thickness, b.hole);
  b.draw_shape(b.outer, outline ? &b.hole : nullptr, c, alpha, blend_);
}

void Canvas::ellipse(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline,
                     double thickness) {
  Backend& b = *backend_;
  if (b.pass() == Pass::None) return;
  // The corners may come in any order. A box without width or height draws nothing.
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, rx = std::abs(x2 - x1) / 2, ry = std::abs(y2 - y1) / 2;
  if (!(rx > 0 && ry > 0)) return;
  contour_ellipse(cx, cy, rx, ry, b.outer);
  if (outline) inner_ellipse(cx, cy, rx, ry, thickness, b.hole);
  b.draw_shape(b.outer, outline ? &b.hole : nullptr, c, alpha, blend_);
}

void Canvas::triangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour c, double alpha,
                      bool outline, double thickness) {
  Backend& b = *backend_;
  if (b.pass() == Pass::None) return;
  contour_triangle(x1, y1, x2, y2, x3, y3, b.outer);
  // The hole is computed from b.outer, so the triangle must already be in it.
  if (outline) inner_polygon(b.outer, thickness, b.hole);
  b.draw_shape(b.outer, outline ? &b.hole : nullptr, c, alpha, blend_);
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) {
  Backend& b = *backend_;
  if (b.pass() == Pass::None) return;
  contour_line(x1, y1, x2, y2, width, b.outer);
  b.draw_shape(b.outer, nullptr, c, alpha, blend_);
}

// ---- text ------------------------------------------------------------------------------------------

FontId Canvas::font_add(int px_size, FontFace face) { return backend_->fonts.add(px_size, face); }

void Canvas::text(double x, double y, std::string_view utf8, const TextStyle& style) {
  Backend& b = *backend_;
  if (b.pass() == Pass::None || style.alpha <= 0 || utf8.empty()) return;
  double w, h;
  b.fonts.layout(utf8, style, x, y, &b.quads, w, h);
  if (style.outline > 0) {
    // The outline is the same glyphs drawn eight times around the text, a whole number of pixels
    // away: 1.4 becomes 1 and 2.5 becomes 3. The fill goes on last to cover the middle.
    const double t = std::max(1.0, std::round(style.outline));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) b.draw_glyphs(dx * t, dy * t, style.outline_colour, style.alpha, blend_);
  }
  b.draw_glyphs(0, 0, style.colour, style.alpha, blend_);
}

double Canvas::text_width(std::string_view utf8, const TextStyle& style) {
  double w, h;
  // Passing null for the quads asks for the measurements only. There is no test of the pass, so
  // handlers get the same sizes in undrawn frames.
  backend_->fonts.layout(utf8, style, 0, 0, nullptr, w, h);
  return w;
}

double Canvas::text_height(std::string_view utf8, const TextStyle& style) {
  double w, h;
  backend_->fonts.layout(utf8, style, 0, 0, nullptr, w, h);
  return h;
}

void Canvas::prepare_text(std::string_view utf8, const TextStyle& style) {
  if (!rt_.drawing_enabled) return;
  double w, h;
  // Lays the text out with quads wanted, as text() does, so that the work for glyphs not met
  // before is done ahead. The quads themselves are left unused.
  backend_->fonts.layout(utf8, style, 0, 0, &backend_->quads, w, h);
}

void Canvas::prepare_sprite(SpriteId id) {
  if (rt_.drawing_enabled) backend_->gui.prepare(id);
}

// ---- surfaces -----------------------------------------------------------------------------------------

SurfaceId Canvas::surface_create(int w, int h) {
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return no_surface;
  auto& list = backend_->surfaces;
  // The lowest free slot is taken, so an id kept after surface_free may come to name a different
  // surface.
  SurfaceId id = 0;
  while (id < static_cast<SurfaceId>(list.size()) && list[static_cast<std::size_t>(id)].live) ++id;
  if (id == static_cast<SurfaceId>(list.size())) list.emplace_back();
  Backend::Surface& s = list[static_cast<std::size_t>(id)];
  s.live = true;
  s.px = FloatImage(w, h);
  s.rgba = Image(w, h);  // its memory taken now rather than in the frame that first draws it
  ++s.version;
  return id;
}

bool Canvas::surface_exists(SurfaceId s) const { return backend_->surface(s) != nullptr; }

void Canvas::surface_free(SurfaceId s) {
  Backend::Surface* surf = backend_->surface(s);
  if (!surf) return;
  // cpu_target indexes the target without checking that it lives, so a freed surface must not stay
  // selected.
  if (backend_->target == s) backend_->target = no_surface;
  // A new surface in this slot counts its versions from the start again, so id and version alone
  // could match a picture the renderer still holds from the old one.
  backend_->gui.forget_surface(s);
  *surf = Backend::Surface{};
}

int Canvas::surface_width(SurfaceId s) const {
  const Backend::Surface* surf = backend_->surface(s);
  return surf ? surf->px.w : 0;
}

int Canvas::surface_height(SurfaceId s) const {
  const Backend::Surface* surf = backend_->surface(s);
  return surf ? surf->px.h : 0;
}

// An id that names no surface returns drawing to the normal stages. A target holds until it is
// reset or freed, or until a frame begins or ends.
void Canvas::surface_target(SurfaceId s) { backend_->target = backend_->surface(s) ? s : no_surface; }

void Canvas::surface_reset_target() { backend_->target = no_surface; }

void Canvas::surface_clear(SurfaceId s, Colour c, double alpha) {
  Backend::Surface* surf = backend_->surface(s);
  if (!surf) return;
  // Red is the low byte of a Colour: 0xFF8000 gives r = 0, g = 128 / 255 and b = 1.
  const float r = (c & 0xFF) / 255.f, g = ((c >> 8) & 0xFF) / 255.f, b = ((c >> 16) & 0xFF) / 255.f;
  const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
  // Overwrites all four channels without blending, and does so in any pass, even when drawing is
  // disabled.
  for (std::size_t k = 0; k < surf->px.px.size(); k += 4) {
    surf->px.px[k] = r;
    surf->px.px[k + 1] = g;
    surf->px.px[k + 2] = b;
    surf->px.px[k + 3] = a;
  }
  ++surf->version;
}

void Canvas::surface_draw(SurfaceId s, double x, double y, double w, double h, Colour blend, double alpha) {
  Backend& b = *backend_;
  Backend::Surface* surf = b.surface(s);
  const Pass p = b.pass();
  // A surface cannot be drawn onto itself.
  if (!surf || p == Pass::None || (p == Pass::Surface && b.target == s)) return;
  // Converts only after a change, so repeated draws of an unchanged surface share one 8-bit copy.
  if (surf->rgba_version != surf->version) {
    float_to_rgba(surf->px, surf->rgba);
    surf->rgba_version = surf->version;
  }
  Affine m;
  // Never a division by zero, as surface_create refuses empty sizes.
  m.a = w / surf->px.w;
  m.d = h / surf->px.h;
  m.tx = x;
  m.ty = y;
  if (p == Pass::Gui) {
    Vec2 corners[4];
    corners_of(m, surf->px.w, surf->px.h, corners);
    b.gui.surface(s, surf->rgba, surf->version, corners, blend, alpha, blend_);
    return;
  }
  raster_image(b.cpu_target(p), ImageRect{&surf->rgba, 0, 0, surf->rgba.w, surf->rgba.h}, m, blend, alpha, blend_);
}

Canvas::Point Canvas::surface_point(SurfaceId s, int x, int y) const {
  const Backend::Surface* surf = backend_->surface(s);
  if (!surf || x < 0 || y < 0 || x >= surf->px.w || y >= surf->px.h) return {};
  // Four floats a pixel, row by row: in a surface 10 wide, x = 3, y = 2 starts at (2 * 10 + 3) * 4
  // = 92.
  const float* p = &surf->px.px[(static_cast<std::size_t>(y) * surf->px.w + x) * 4];
  return Point{p[0], p[1], p[2], p[3]};
}

// ---- tile layers -----------------------------------------------------------------------------------------

TileLayerId Canvas::tile_layer_create(double depth, SpriteId tileset, int columns, int rows) {
  // Multiplied as long long, so that two large counts cannot overflow before the limit is tested.
  if (columns <= 0 || rows <= 0 || static_cast<long long>(columns) * rows > 16'000'000) return no_tile_layer;
  auto& list = backend_->layers;
  TileLayerId id = 0;
  while (id < static_cast<TileLayerId>(list.size()) && list[static_cast<std::size_t>(id)].live) ++id;
  if (id == static_cast<TileLayerId>(list.size())) list.emplace_back();
  Backend::TileLayer& l = list[static_cast<std::size_t>(id)];
  // Clears whatever a former layer left, so a new one starts visible, at 0, 0, with no tiles.
  l = Backend::TileLayer{};
  l.live = true;
  l.depth = depth;
  l.tileset = tileset;
  l.columns = columns;
  l.rows = rows;
  l.cells.assign(static_cast<std::size_t>(columns) * rows, 0);
  return id;
}

bool Canvas::tile_layer_exists(TileLayerId l) const { return backend_->layer(l) != nullptr; }

void Canvas::tile_layer_free(TileLayerId l) {
  if (auto* layer = backend_->layer(l)) *layer = Backend::TileLayer{};
}

void Canvas::tile_layer_position(TileLayerId l, double x, double y) {
  if (auto* layer = backend_->layer(l)) {
    layer->x = x;
    layer->y = y;
  }
}

void Canvas::tile_layer_visible(TileLayerId l, bool visible) {
  if (auto* layer = backend_->layer(l)) layer->visible = visible;
}

void Canvas::tile_set(TileLayerId l, int column, int row, int tile) {
  auto* layer = backend_->layer(l);
  if (!layer || column < 0 || row < 0 || column >= layer->columns || row >= layer->rows) return;
  // Any number is stored as given; what it shows is settled when the layer is drawn.
  layer->cells[static_cast<std::size_t>(row) * layer->columns + column] = tile;
}

int Canvas::tile_get(TileLayerId l, int column, int row) const {
  auto* layer = backend_->layer(l);
  // Outside the layer the answer is 0, the same as for an empty cell.
  if (!layer || column < 0 || row < 0 || column >= layer->columns || row >= layer->rows) return 0;
  return layer->cells[static_cast<std::size_t>(row) * layer->columns + column];
}

bool Canvas::tile_set_at(TileLayerId l, double x, double y, int tile) {
  auto* layer = backend_->layer(l);
  if (!layer || !rt_.sprites.valid(layer->tileset)) return false;
  const Sprite& ts = rt_.sprites.get(layer->tileset);
  if (ts.width() <= 0 || ts.height() <= 0) return false;
  // Floor, not truncation: with tiles 16 wide, one unit left of the layer gives -1 and is refused
  // instead of falling into column 0. The range is tested on doubles, before the casts, so far-off
  // positions do not overflow an int.
  const double c = std::floor((x - layer->x) / ts.width()), r = std::floor((y - layer->y) / ts.height());
  if (c < 0 || r < 0 || c >= layer->columns || r >= layer->rows) return false;
  tile_set(l, static_cast<int>(c), static_cast<int>(r), tile);
  return true;
}

// ---- the frame -------------------------------------------------------------------------------------------

Image Canvas::screenshot() {
  Image out;
  // Between begin_frame and end_frame, and after an undrawn frame, the image comes back empty,
  // which save_screenshot reports as false.
  if (backend_->drawn) backend_->gui.read(out);
  return out;
}

bool Canvas::save_screenshot(const std::string& png_path) {
  const Image img = screenshot();
  return !img.px.empty() && write_png(img, png_path);
}

void Canvas::begin_frame() {
  // Each stage starts with normal blending, so a mode left set by one handler does not carry over
  // into the next stage.
  blend_ = Blend::Normal;
  backend_->begin_frame();
}

void Canvas::begin_gui() {
  blend_ = Blend::Normal;
  backend_->begin_gui();
}

void Canvas::end_frame() {
  blend_ = Blend::Normal;
  backend_->end_frame();
}

void Canvas::room_left() {
  // The slots stay but are all free, so ids are handed out from 0 again. Surfaces are not touched
  // and outlive the room.
  for (auto& l : backend_->layers) l = Backend::TileLayer{};
}

void canvas_attach_window(Canvas& canvas, SDL_Window* window) { canvas.backend().gui.attach_window(window); }

void canvas_present(Canvas& canvas) { canvas.backend().gui.present(); }

}  // namespace plat
