/*
 * Queues textured triangles in one vertex list and hands it to SDL whenever the texture, blend
 * mode or opacity changes. A frame runs from begin, through world and the drawing calls, to
 * present or read; the drawing calls return at once while there is no renderer. Sprites are packed
 * into page images in memory first and copied to textures from there, so textures can go with
 * their renderer and be made again. The queue refers to textures by pointer and position, so code
 * that changes texels a queued triangle samples has to flush first.
 */
#include "platform/gui_renderer.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// The lowest byte of a Colour is red, then green, then blue: 0x0000FF is pure red. Alpha is
// clamped first because the cast to Uint8 would wrap; 0.5 gives 127.5 and rounds to 128.
SDL_Color vertex_colour(Colour c, double alpha) {
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
  return SDL_Color{static_cast<Uint8>(c & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF), static_cast<Uint8>((c >> 16) & 0xFF), a};
}

// The result is null when SDL cannot make the texture, so it must be tested. Nearest scaling is
// the default here; surface() switches its own textures to linear.
SDL_Texture* make_texture(SDL_Renderer* r, int w, int h, bool streaming) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32,
                                     streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

void white_block(Image& img) {
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) img.at(x, y) = Rgba{255, 255, 255, 255};
}

}  // namespace

// Both are held by reference and must outlive the renderer.
GuiRenderer::GuiRenderer(const Sprites& sprites, Fonts& fonts) : sprites_(sprites), fonts_(fonts) {}

// Textures go before the renderer that made them, and the surface goes last because the software
// renderer draws into it. The window is not destroyed here.
GuiRenderer::~GuiRenderer() {
  drop_textures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
}

// SDL frees a renderer's textures along with it, so this runs before the renderer is destroyed, or
// the pointers kept here would dangle. Page images and entries_ stay: page_texture() uploads the
// whole page again at its next use. Queued triangles are thrown away, not drawn.
void GuiRenderer::drop_textures() {
  for (Page& p : pages_) {
    if (p.tex) SDL_DestroyTexture(p.tex);
    p.tex = nullptr;
  }
  for (Uploaded& u : glyph_tex_)
    if (u.tex) SDL_DestroyTexture(u.tex);
  glyph_tex_.clear();
  glyph_versions_.clear();
  for (auto& [id, u] : surfaces_)
    if (u.tex) SDL_DestroyTexture(u.tex);
  surfaces_.clear();
  if (world_.tex) SDL_DestroyTexture(world_.tex);
  world_ = {};
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
  world_waiting_ = false;
  batch_tex_ = nullptr;
  verts_.clear();
  indices_.clear();
}

void GuiRenderer::attach_window(SDL_Window* window) {
  drop_textures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (offscreen_) SDL_FreeSurface(offscreen_);
  offscreen_ = nullptr;
  window_ = window;
  // Renderer and surface are both null now, which makes the next begin() build the off-screen
  // pair.
  if (!window_) return;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

bool GuiRenderer::begin(int w, int h) {
  // A window keeps its renderer whatever size is passed; off-screen, a new size replaces the
  // surface, the renderer and with them the textures.
  if (!window_ && (!offscreen_ || offscreen_->w != w || offscreen_->h != h)) {
    // Off-screen: a software renderer on a surface of the display's size.
    drop_textures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (offscreen_) SDL_FreeSurface(offscreen_);
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
    if (offscreen_) renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
  }
  if (!renderer_) return false;
  w_ = w;
  h_ = h;
  // Composed once, then kept. Each colour channel becomes destination x (1 - source): a source of
  // 1 gives black, 0 leaves the destination as it was.
  if (subtract_ == SDL_BLENDMODE_INVALID)
    subtract_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!white_) {
    white_ = make_texture(renderer_, 2, 2, false);
    Image img(2, 2);
    white_block(img);
    if (white_) SDL_UpdateTexture(white_, nullptr, img.px.data(), 8);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  world_waiting_ = false;
  return true;
}

void GuiRenderer::world(const Image& img, double dx, double dy, double dw, double dh) {
  if (!renderer_ || img.w <= 0 || img.h <= 0) return;
  // What is queued belongs beneath this image, so it is drawn first. With nothing queued, an
  // earlier image that still waits is replaced without being drawn.
  flush();
  if (!world_.tex || world_.w != img.w || world_.h != img.h) {
    if (world_.tex) SDL_DestroyTexture(world_.tex);
    world_.tex = make_texture(renderer_, img.w, img.h, true);
    world_.w = img.w;
    world_.h = img.h;
  }
  if (!world_.tex) return;
  SDL_UpdateTexture(world_.tex, nullptr, img.px.data(), img.w * 4);
  world_dst_ = SDL_FRect{static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dw), static_cast<float>(dh)};
  world_waiting_ = true;
  covered_to_ = 0;
}

void GuiRenderer::show_world() {
  if (!world_waiting_) return;
  // Cleared here so that one call of world() draws the image at most once.
  world_waiting_ = false;
  SDL_SetTextureBlendMode(world_.tex, SDL_BLENDMODE_NONE);
  SDL_RenderCopyF(renderer_, world_.tex, nullptr, &world_dst_);
}

// An opaque, unturned rectangle drawn while the world image waits: once such rectangles cover
// the window from edge to edge, nothing of the world would show.
void GuiRenderer::note_cover(const Vec2 c[4]) {
  // These equalities hold only for sides parallel to the window's. A mirrored sprite passes too,
  // hence the min and max below.
  if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return;
  const double x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
  const double y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
  // The cover grows only as a strip from the left edge. In a window 800 wide, 0 to 500 and then
  // 400 to 800 cover it; in the reverse order the first is not counted, and the world is drawn.
  if (y0 > 0 || y1 < h_ || x0 > covered_to_) return;
  covered_to_ = std::max(covered_to_, x1);
  if (covered_to_ >= w_) world_waiting_ = false;
}

// ---- atlas ------------------------------------------------------------------------------------

void GuiRenderer::clear_atlas() {
  // Queued quads sample places that are about to be wiped.
  flush();
  entries_.clear();
  for (Page& p : pages_) {
    std::fill(p.cpu.px.begin(), p.cpu.px.end(), Rgba{});
    white_block(p.cpu);
    // Two columns of the white block and one of gap; the shelf height of 2 keeps its rows taken as
    // well.
    p.shelf_x = 3;
    p.shelf_y = 0;
    p.shelf_h = 2;
    p.changed.all(p.cpu);
  }
}

// Fills each page in rows from the top. On a new page a 64 x 64 image lands at (3, 0), the next at
// x = 68, and the row below starts at y = 65. The outputs are set only when it returns true.
bool GuiRenderer::pack(int w, int h, int& page, int& x, int& y) {
  if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
  for (std::size_t k = 0; k < pages_.size(); ++k) {
    Page& p = pages_[k];
    if (p.shelf_x + w + 1 > kPageSize) {
      p.shelf_y += p.shelf_h + 1;
      p.shelf_x = 0;
      p.shelf_h = 0;
    }
    if (p.shelf_y + h + 1 <= kPageSize) {
      page = static_cast<int>(k);
      x = p.shelf_x;
      y = p.shelf_y;
      p.shelf_x += w + 1;  // a transparent gap keeps neighbours from bleeding in
      p.shelf_h = std::max(p.shelf_h, h);
      return true;
    }
  }
  if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
  Page p;
  p.cpu = Image(kPageSize, kPageSize);
  white_block(p.cpu);
  p.shelf_x = 3;
  p.shelf_h = 2;
  pages_.push_back(std::move(p));
  // Each round adds a page, so the recursion ends at kMaxPages at the latest.
  return pack(w, h, page, x, y);
}

// The pointer holds only until clear_atlas() empties entries_, so use it before asking for another
// sprite. A sprite with a new version is packed again at a new place; its old texels stay taken
// until the atlas is cleared.
const GuiRenderer::Entry* GuiRenderer::atlas_entry(SpriteId id) {
  if (!sprites_.valid(id)) return nullptr;
  const std::uint64_t version = sprites_.version(id);
  auto it = entries_.find(id);
  if (it != entries_.end() && it->second.version == version) return &it->second;
  const Sprite& s = sprites_.get(id);
  Entry e;
  e.version = version;
  for (int attempt = 0; attempt < 2; ++attempt) {
    e.frames.clear();
    bool ok = true;
    // Every frame of the sprite on one page, so the sprite's draws batch together.
    int page = -1;
    for (const Image& f : s.frames) {
      int pg = 0, x = 0, y = 0;
      // A frame that lands on another page fails the attempt just as a full atlas does.
      if (!pack(f.w, f.h, pg, x, y) || (page >= 0 && pg != page)) {
        ok = false;
        break;
      }
      page = pg;
      e.frames.push_back(SDL_Rect{x, y, f.w, f.h});
    }
    if (ok && page >= 0) {
      e.page = page;
      for (const Image& f : s.frames)
        e.opaque.push_back(std::all_of(f.px.begin(), f.px.end(), [](const Rgba& t) { return t.a == 255; }));
      // Taken only after packing, since pack() may grow pages_ and move its elements.
      Page& p = pages_[static_cast<std::size_t>(page)];
      for (std::size_t k = 0; k < s.frames.size(); ++k) {
        const Image& f = s.frames[k];
        const SDL_Rect& r = e.frames[k];
        for (int yy = 0; yy < f.h; ++yy)
          std::copy_n(&f.px[static_cast<std::size_t>(yy) * f.w], f.w, &p.cpu.px[static_cast<std::size_t>(r.y + yy) * kPageSize + r.x]);
        p.changed.add(r.x, r.y, r.w, r.h);
      }
      entries_[id] = std::move(e);
      return &entries_[id];
    }
    if (attempt == 0) clear_atlas();  // full: start the pages afresh
  }
  return nullptr;
}

// Uploads the changed part of a page image into its texture (the whole of it when `whole`).
static void upload(SDL_Texture* tex, const Image& img, ChangedArea changed, bool whole) {
  if (whole) changed.all(img);
  if (changed.empty()) return;
  const SDL_Rect r{changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0};
  // The source starts at the first changed texel, while the pitch stays a whole image row: for
  // (10, 20) on a page 2048 wide that is index 40970.
  SDL_UpdateTexture(tex, &r, &img.px[static_cast<std::size_t>(r.y) * img.w + r.x], img.w * 4);
}

// Needs no flush for queued quads: pending changes are either newly packed texels, which none of
// them samples, or come from clear_atlas(), which has flushed.
SDL_Texture* GuiRenderer::page_texture(Page& p) {
  const bool fresh = !p.tex;
  if (fresh) p.tex = make_texture(renderer_, kPageSize, kPageSize, false);
  if (p.tex && (fresh || !p.changed.empty())) {
    upload(p.tex, p.cpu, p.changed, fresh);
    p.changed = ChangedArea{};
  }
  return p.tex;
}

// ---- batching ---------------------------------------------------------------------------------

void GuiRenderer::use(SDL_Texture* tex, Blend b, bool opaque) {
  if (tex == batch_tex_ && b == batch_blend_ && opaque == batch_opaque_) return;
  flush();
  batch_tex_ = tex;
  batch_blend_ = b;
  batch_opaque_ = opaque;
}

void GuiRenderer::flush() {
  // An empty queue leaves the world image waiting. Without a texture the queue is dropped, so a
  // missing white_ costs only the shapes.
  if (!renderer_ || indices_.empty() || !batch_tex_) {
    verts_.clear();
    indices_.clear();
    return;
  }
  show_world();
  SDL_BlendMode mode = batch_blend_ == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (batch_opaque_) mode = SDL_BLENDMODE_NONE;  // the same pixels as blending at full opacity
  // SDL refuses a mode the renderer does not support; the batch then uses ordinary blending.
  if (batch_blend_ == Blend::Subtract && SDL_SetTextureBlendMode(batch_tex_, subtract_) == 0) mode = subtract_;
  SDL_SetTextureBlendMode(batch_tex_, mode);
  SDL_RenderGeometry(renderer_, batch_tex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  verts_.clear();
  indices_.clear();
}

void GuiRenderer::quad(const Vec2 c[4], const float uv[4], Colour col, double alpha) {
  const SDL_Color vc = vertex_colour(col, alpha);
  const int base = static_cast<int>(verts_.size());
  // uv holds left, top, right, bottom, spread here over the corners in their clockwise order.
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]}, vs[4] = {uv[1], uv[1], uv[3], uv[3]};
  for (int k = 0; k < 4; ++k)
    verts_.push_back(SDL_Vertex{{static_cast<float>(c[k].x), static_cast<float>(c[k].y)}, vc, {us[k], vs[k]}});
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void GuiRenderer::sprite(SpriteId id, int frame, const Vec2 corners[4], Colour c, double alpha, Blend b) {
  if (!renderer_) return;
  const Entry* e = atlas_entry(id);
  if (!e || e->frames.empty()) return;
  const int n = static_cast<int>(e->frames.size());
  // Wraps in both directions: with 4 frames, 5 gives 1 and -1 gives 3.
  const auto k = static_cast<std::size_t>(((frame % n) + n) % n);
  const SDL_Rect& r = e->frames[k];
  SDL_Texture* tex = page_texture(pages_[static_cast<std::size_t>(e->page)]);
  if (!tex) return;
  // Tested on the rounded byte: an alpha of 0.999 becomes 255 and counts as full, 0.99 becomes 252
  // and does not.
  const bool opaque = b == Blend::Normal && vertex_colour(c, alpha).a == 255 && e->opaque[k];
  use(tex, b, opaque);
  // use() comes first because it flushes a batch of another kind, which draws the world. If the
  // world still waits, only opaque sprites have been queued since it was set.
  if (opaque && world_waiting_) note_cover(corners);
  const float s = 1.0f / kPageSize;
  const float uv[4] = {r.x * s, r.y * s, (r.x + r.w) * s, (r.y + r.h) * s};
  quad(corners, uv, c, alpha);
}

void GuiRenderer::prepare(SpriteId id) {
  const Entry* e = atlas_entry(id);
  // Without a renderer the frames are only packed, and a later draw uploads them.
  if (e && renderer_) page_texture(pages_[static_cast<std::size_t>(e->page)]);
}

void GuiRenderer::glyph(int page, int sx, int sy, int w, int h, double x, double y, Colour c, double alpha, Blend b) {
  if (!renderer_ || page < 0 || page >= fonts_.page_count()) return;
  if (static_cast<int>(glyph_tex_.size()) < fonts_.page_count()) glyph_tex_.resize(static_cast<std::size_t>(fonts_.page_count()));
  Uploaded& u = glyph_tex_[static_cast<std::size_t>(page)];
  const bool fresh = !u.tex;
  if (fresh) u.tex = make_texture(renderer_, Fonts::kPageSize, Fonts::kPageSize, false);
  if (!u.tex) return;
  if (fresh || u.version != fonts_.page_version(page)) {
    // Queued glyphs must be drawn from the page as it was before its texels change.
    flush();
    upload(u.tex, fonts_.page(page), fonts_.take_page_changes(page), fresh);
    u.version = fonts_.page_version(page);
  }
  use(u.tex, b);
  const float s = 1.0f / Fonts::kPageSize;
  const float uv[4] = {sx * s, sy * s, (sx + w) * s, (sy + h) * s};
  const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  quad(corners, uv, c, alpha);
}

void GuiRenderer::shape(const Contour& outer, const Contour* hole, Colour c, double alpha, Blend b) {
  if (!renderer_ || outer.size() < 3) return;
  // Shapes sample a white texel: the one every atlas and glyph page keeps at its corner, so that
  // they join the current batch, or the small white texture.
  float u = 0.5f, v = 0.5f;
  bool on_page = false;
  // One texel in from the page's corner is the point where the four white texels meet, just as 0.5
  // is the middle of the small texture.
  for (Page& p : pages_)
    if (p.tex == batch_tex_ && batch_tex_) on_page = true, u = v = 1.0f / kPageSize;
  for (Uploaded& g : glyph_tex_)
    if (g.tex == batch_tex_ && batch_tex_) on_page = true, u = v = 1.0f / Fonts::kPageSize;
  if (!on_page) use(white_, b);
  else use(batch_tex_, b);
  const SDL_Color vc = vertex_colour(c, alpha);
  const int base = static_cast<int>(verts_.size());
  auto vert = [&](const Vec2& p) {
    verts_.push_back(SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, vc, {u, v}});
  };
  const int n = static_cast<int>(outer.size());
  // A hole is cut only when it has as many points as the outline, paired by index; otherwise the
  // outline is filled whole.
  if (hole && hole->size() == outer.size()) {
    for (const Vec2& p : outer) vert(p);
    for (const Vec2& p : *hole) vert(p);
    for (int k = 0; k < n; ++k) {
      const int k1 = (k + 1) % n;
      // Two triangles join each outer edge to its inner one. With n = 4, k = 3 gives 3, 0, 4 and
      // 3, 4, 7, which closes the ring.
      for (int i : {k, k1, n + k1, k, n + k1, n + k}) indices_.push_back(base + i);
    }
    return;
  }
  for (const Vec2& p : outer) vert(p);
  // A fan from the first point, so the outline should be convex; 5 points make 3 triangles.
  for (int k = 1; k + 1 < n; ++k)
    for (int i : {0, k, k + 1}) indices_.push_back(base + i);
}

void GuiRenderer::surface(SurfaceId id, const Image& rgba, std::uint64_t version, const Vec2 corners[4], Colour c,
                          double alpha, Blend b) {
  if (!renderer_ || rgba.w <= 0 || rgba.h <= 0) return;
  Uploaded& u = surfaces_[id];
  if (!u.tex || u.w != rgba.w || u.h != rgba.h) {
    if (u.tex) SDL_DestroyTexture(u.tex);
    u.tex = make_texture(renderer_, rgba.w, rgba.h, true);
    if (u.tex) SDL_SetTextureScaleMode(u.tex, SDL_ScaleModeLinear);
    u.w = rgba.w;
    u.h = rgba.h;
    u.version = 0;
  }
  if (!u.tex) return;
  if (u.version != version) {
    // Quads queued with the old pixels are drawn before these are replaced.
    flush();
    SDL_UpdateTexture(u.tex, nullptr, rgba.px.data(), rgba.w * 4);
    u.version = version;
  }
  use(u.tex, b);
  const float uv[4] = {0, 0, 1, 1};
  quad(corners, uv, c, alpha);
}

void GuiRenderer::forget_surface(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  // Queued quads may still sample this texture.
  flush();
  if (it->second.tex) SDL_DestroyTexture(it->second.tex);
  surfaces_.erase(it);
}

void GuiRenderer::present() {
  flush();
  if (!renderer_) return;
  // flush() draws the world only when something is queued, so a frame with nothing over it needs
  // this call.
  show_world();
  SDL_RenderPresent(renderer_);
}

bool GuiRenderer::read(Image& out) {
  if (!renderer_ || w_ <= 0 || h_ <= 0) return false;
  flush();
  show_world();
  out = Image(w_, h_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.px.data(), w_ * 4) != 0) return false;
  // The image comes out opaque, whatever alpha blending left in the target.
  for (Rgba& p : out.px) p.a = 255;
  return true;
}

}  // namespace plat
