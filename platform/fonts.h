#pragma once
// Text for the canvas: the system's font files (Debian's font packages) through SDL_ttf, glyphs
// rasterised at the pixel size they are drawn at and cached in glyph pages (white with opacity),
// lines laid out with kerning and word wrapping. Measuring needs no renderer. Internal to the
// platform layer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/image.h"

namespace plat {

// The file a face is read from.
std::string font_file(FontFace face);

class Fonts {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 4;

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  FontId add(int px_size, FontFace face);
  bool available();  // false when no font file could be read: text then measures 0

  // One glyph to draw: a rectangle of a glyph page placed with its top-left at x, y.
  struct Quad {
    int page = 0;
    int sx = 0, sy = 0, w = 0, h = 0;
    double x = 0, y = 0;
  };
  // Lays the text out as text() draws it (alignment about x, y) and, when `quads` is given,
  // rasterises what is missing; returns the block's width and height.
  void layout(std::string_view utf8, const TextStyle& style, double x, double y, std::vector<Quad>* quads,
              double& width, double& height);

  const Image& page(int k) const { return pages_[static_cast<std::size_t>(k)].image; }
  int page_count() const { return static_cast<int>(pages_.size()); }
  // Grows whenever a page's pixels change (a glyph added, the pages cleared).
  std::uint64_t page_version(int k) const { return pages_[static_cast<std::size_t>(k)].version; }
  // The part of a page changed since the last call (for the renderer's upload), and cleared.
  ChangedArea take_page_changes(int k);
  // Called before the pages are cleared to make room, so pending draws can be flushed.
  std::function<void()> before_clear;

 private:
  struct Face;
  struct Page {
    Image image;
    int shelf_x = 0, shelf_y = 0, shelf_h = 0;
    std::uint64_t version = 1;
    ChangedArea changed;
  };
  struct Sized;
  Sized* sized(FontId font, int px);
  bool place(int w, int h, int& page, int& x, int& y);
  void clear_pages();
  void load();
  static void reserve_white(Page& p);

  bool loaded_ = false;
  std::vector<std::unique_ptr<Face>> faces_;  // in the order of FontFace
  struct FontInfo {
    int px;
    FontFace face;
  };
  std::vector<FontInfo> fonts_;
  std::vector<std::unique_ptr<Sized>> sized_;  // one per face and pixel size in use
  std::vector<Page> pages_;
  std::uint64_t generation_ = 1;  // of the glyph pages' content
  std::uint64_t use_clock_ = 0;
  std::uint64_t version_clock_ = 1;
  // reused while laying out
  std::vector<char32_t> text_;
  struct LineSpan {
    std::size_t begin, end;
    double width;
  };
  std::vector<LineSpan> lines_;
};

}  // namespace plat
