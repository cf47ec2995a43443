#pragma once
// The window-resolution half of the canvas, over SDL's renderer: the scaled-up world image, then
// the GUI pass (sprites from atlas pages, glyph pages, shapes as triangles), batched so that one
// texture and blend mode make one draw call. Off-screen it uses SDL's software renderer on a
// surface, so headless runs draw the same frame. Internal to the platform layer.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/shapes.h"
#include "platform/sprite.h"

namespace plat {

class GuiRenderer {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 4;

  GuiRenderer(const Sprites& sprites, Fonts& fonts);
  ~GuiRenderer();
  GuiRenderer(const GuiRenderer&) = delete;
  GuiRenderer& operator=(const GuiRenderer&) = delete;

  void attach_window(SDL_Window* window);
  // Readies a renderer of the size (window or off-screen) and clears it; false when there is none.
  bool begin(int w, int h);
  bool ready() const { return renderer_ != nullptr; }
  // The world image, placed at dx, dy and stretched to dw x dh window pixels, nearest-neighbour.
  void world(const Image& img, double dx, double dy, double dw, double dh);

  // corners: the frame's top-left, top-right, bottom-right, bottom-left, in window pixels.
  void sprite(SpriteId id, int frame, const Vec2 corners[4], Colour c, double alpha, Blend b);
  void glyph(int page, int sx, int sy, int w, int h, double x, double y, Colour c, double alpha, Blend b);
  void shape(const Contour& outer, const Contour* hole, Colour c, double alpha, Blend b);
  // A surface's pixels (already 8-bit), uploaded when its version changed.
  void surface(SurfaceId id, const Image& rgba, std::uint64_t version, const Vec2 corners[4], Colour c, double alpha,
               Blend b);
  void forget_surface(SurfaceId id);
  // The sprite's frames placed on a page and, when there is a renderer, uploaded.
  void prepare(SpriteId id);

  void flush();
  void present();
  bool read(Image& out);

 private:
  struct Page {
    Image cpu;
    SDL_Texture* tex = nullptr;
    ChangedArea changed;  // not yet uploaded
    int shelf_x = 0, shelf_y = 0, shelf_h = 0;
  };
  struct Entry {
    std::uint64_t version = 0;
    int page = -1;
    std::vector<SDL_Rect> frames;
    std::vector<bool> opaque;  // by frame: every texel fully opaque
  };
  struct Uploaded {
    SDL_Texture* tex = nullptr;
    std::uint64_t version = 0;
    int w = 0, h = 0;
  };

  void drop_textures();
  SDL_Texture* page_texture(Page& p);
  const Entry* atlas_entry(SpriteId id);
  bool pack(int w, int h, int& page, int& x, int& y);
  void clear_atlas();
  void use(SDL_Texture* tex, Blend b, bool opaque = false);
  void show_world();
  void note_cover(const Vec2 corners[4]);
  void quad(const Vec2 corners[4], const float uv[4], Colour c, double alpha);

  const Sprites& sprites_;
  Fonts& fonts_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  int w_ = 0, h_ = 0;

  std::vector<Page> pages_;
  std::unordered_map<SpriteId, Entry> entries_;
  std::vector<Uploaded> glyph_tex_;
  std::vector<std::uint64_t> glyph_versions_;
  std::unordered_map<SurfaceId, Uploaded> surfaces_;
  Uploaded world_;
  // The world image waits to be drawn until something else is: when opaque rectangles cover the
  // whole window first (the menus' backdrop), it is not drawn at all.
  bool world_waiting_ = false;
  SDL_FRect world_dst_{};
  double covered_to_ = 0;  // the window is covered from its left edge to here, top to bottom

  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  SDL_Texture* batch_tex_ = nullptr;
  Blend batch_blend_ = Blend::Normal;
  bool batch_opaque_ = false;  // opaque texels at full alpha: drawn over, not blended
  SDL_Texture* white_ = nullptr;  // 2 x 2 white: shapes drawn with it batch among themselves
  SDL_BlendMode subtract_ = SDL_BLENDMODE_INVALID;
};

}  // namespace plat
