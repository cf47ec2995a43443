/*
 * Wraps UTF-8 text into lines and turns it into rectangles of shared glyph pages. layout() drives
 * the work: it gets an open font from sized(), decodes and breaks the text, and, when quads are
 * asked for, rasterises missing glyphs into room found by place(). Metrics live with each open
 * size while pixels live in pages common to all sizes. generation_ ties the two: a glyph's page
 * position counts only while its generation equals the current one. Calls share text_ and lines_
 * as scratch space.
 */
#include "platform/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <unordered_map>

#ifndef GRIMVALE_FONT_ROOT
#define GRIMVALE_FONT_ROOT "/usr/share/fonts"
#endif

namespace plat {

std::string font_file(FontFace face) {
  switch (face) {
    case FontFace::SansBold: return GRIMVALE_FONT_ROOT "/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontFace::Pixel: return GRIMVALE_FONT_ROOT "/pc/Px_IBM_VGA8.ttf";
    case FontFace::PixelTitle: return GRIMVALE_FONT_ROOT "/pc/Px_IBM_CGA.ttf";
    case FontFace::Sans: break;
  }
  return GRIMVALE_FONT_ROOT "/truetype/dejavu/DejaVuSans.ttf";
}

namespace {

// load() fills faces_ in this order and sized() indexes it by the enum's value, so the order must
// match FontFace, with the fallback face first.
constexpr FontFace kFaces[] = {FontFace::Sans, FontFace::SansBold, FontFace::Pixel, FontFace::PixelTitle};

// Past this, sized() closes the least recently used size. Its metrics go with it, while its pixels
// stay in the pages, unused, until the next clearing.
constexpr int kMaxSized = 24;  // open font sizes kept at once
constexpr int kMaxPx = 512;

// Decodes UTF-8; a malformed byte reads as U+FFFD.
void decode_utf8(std::string_view s, std::vector<char32_t>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes the lead byte promises, -1 for a byte that can't lead.
    // For C3 A9, n is 1 and the code point is (3 << 6) | 0x29 = 0xE9.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    char32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = n >= 0;
    for (int k = 1; ok && k <= n; ++k) {
      if (i + static_cast<std::size_t>(k) >= s.size()) {
        ok = false;
        break;
      }
      const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the bad lead byte is skipped, so decoding picks up again at the very next byte: E2 82
    // 41 gives U+FFFD, U+FFFD, 'A'.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(n) + 1;
  }
}

}  // namespace

// Empty data marks a face whose file could not be read; sized() and available() go by that.
struct Fonts::Face {
  std::vector<char> data;  // the font file; SDL_ttf reads from it for as long as a size is open
};

struct Fonts::Sized {
  int face = 0, px = 0;
  TTF_Font* font = nullptr;
  int lineskip = 0;
  std::uint64_t last_use = 0;
  struct Glyph {
    int advance = 0, minx = 0;
    std::uint64_t generation = 0;  // of the pages when rendered; 0: not rendered
    int page = 0, sx = 0, sy = 0, w = 0, h = 0;
    Uint32 drawn_as = 0;  // a code point the font lacks is drawn as U+FFFD
  };
  std::unordered_map<char32_t, Glyph> glyphs;
  ~Sized() {
    if (font) TTF_CloseFont(font);
  }
  // Looks up metrics on first need and renders nothing, so measuring leaves the pages alone. The
  // entry is keyed by the code point asked for, even when U+FFFD stands in. References stay good
  // while further glyphs are added, since unordered_map never moves its elements.
  Glyph& glyph(char32_t cp) {
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    g.drawn_as = static_cast<Uint32>(cp);
    if (!TTF_GlyphIsProvided32(font, g.drawn_as)) g.drawn_as = 0xFFFD;
    if (TTF_GlyphMetrics32(font, g.drawn_as, &minx, &maxx, &miny, &maxy, &adv) == 0) {
      g.advance = adv;
      g.minx = minx;
    }
    return glyphs.emplace(cp, g).first->second;
  }
};

Fonts::Fonts() = default;

Fonts::~Fonts() {
  // Fonts must be closed before TTF_Quit; left to the member destructors, they would be closed
  // after it.
  sized_.clear();
  if (loaded_) TTF_Quit();
}

// The font files are read when text is first measured or drawn, not when a game is made.
void Fonts::load() {
  if (loaded_) return;
  // Set before the work, so a file that can't be read is not tried again.
  loaded_ = true;
  TTF_Init();  // counted: every Fonts balances it with its own TTF_Quit
  for (FontFace f : kFaces) {
    auto face = std::make_unique<Face>();
    // Opened at the end, so tellg() gives the size.
    std::ifstream in(font_file(f), std::ios::binary | std::ios::ate);
    if (in) {
      const std::streamoff size = in.tellg();
      in.seekg(0);
      face->data.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
      if (!in.read(face->data.data(), static_cast<std::streamsize>(face->data.size()))) face->data.clear();
    }
    // Pushed even when empty, to keep the indices in step with FontFace.
    faces_.push_back(std::move(face));
  }
}

bool Fonts::available() {
  load();
  return !faces_[0]->data.empty();
}

// The id is an index into fonts_, which only grows, so ids stay valid. No font is opened here.
FontId Fonts::add(int px_size, FontFace face) {
  fonts_.push_back(FontInfo{std::clamp(px_size, 1, kMaxPx), face});
  return static_cast<FontId>(fonts_.size() - 1);
}

// Finds or opens the font for a face and pixel size, nullptr when there is none. The pointer holds
// only until a later call evicts that size.
Fonts::Sized* Fonts::sized(FontId font, int px) {
  load();
  if (font < 0 || font >= static_cast<FontId>(fonts_.size())) font = 0;
  // A face whose file is missing falls back to the plain sans.
  int face = fonts_.empty() ? 0 : static_cast<int>(fonts_[static_cast<std::size_t>(font)].face);
  if (faces_[static_cast<std::size_t>(face)]->data.empty()) face = 0;
  if (faces_[static_cast<std::size_t>(face)]->data.empty()) return nullptr;
  ++use_clock_;
  for (auto& s : sized_)
    if (s->face == face && s->px == px) {
      s->last_use = use_clock_;
      return s.get();
    }
  const auto& data = faces_[static_cast<std::size_t>(face)]->data;
  // SDL reads straight from the face's bytes without copying them. The 1 passed to TTF_OpenFontRW
  // hands rw over to SDL_ttf to close.
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!f) return nullptr;
  // Evicts only after the new font has opened, so a failed open costs no cached size.
  if (static_cast<int>(sized_.size()) >= kMaxSized) {
    auto oldest = std::min_element(sized_.begin(), sized_.end(),
                                   [](const auto& a, const auto& b) { return a->last_use < b->last_use; });
    sized_.erase(oldest);
  }
  auto s = std::make_unique<Sized>();
  s->face = face;
  s->px = px;
  s->font = f;
  s->lineskip = TTF_FontLineSkip(f);
  s->last_use = use_clock_;
  sized_.push_back(std::move(s));
  return sized_.back().get();
}

ChangedArea Fonts::take_page_changes(int k) {
  ChangedArea& c = pages_[static_cast<std::size_t>(k)].changed;
  const ChangedArea out = c;
  c = ChangedArea{};
  return out;
}

// Every page keeps a white 2 x 2 block at its corner, for shapes drawn in the same batch.
void Fonts::reserve_white(Page& p) {
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) p.image.at(x, y) = Rgba{255, 255, 255, 255};
  // The next free x is 3: the two white pixels and a gap of one.
  p.shelf_x = 3;
  p.shelf_y = 0;
  p.shelf_h = 2;
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph, with one pixel between
// neighbours. On a fresh page a 10 x 16 glyph lands at (3, 0), the next starts at x = 14, and the
// following shelf at y = 17 if nothing taller joins.
bool Fonts::place(int w, int h, int& page, int& x, int& y) {
  if (w > kPageSize || h > kPageSize) return false;
  for (std::size_t k = 0; k < pages_.size(); ++k) {
    Page& p = pages_[k];
    if (p.shelf_x + w > kPageSize) {  // next shelf
      p.shelf_y += p.shelf_h + 1;
      p.shelf_x = 0;
      p.shelf_h = 0;
    }
    if (p.shelf_y + h <= kPageSize) {
      page = static_cast<int>(k);
      x = p.shelf_x;
      y = p.shelf_y;
      p.shelf_x += w + 1;
      p.shelf_h = std::max(p.shelf_h, h);
      return true;
    }
  }
  // Also ends the recursion below, which adds one page per round.
  if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
  Page p;
  p.image = Image(kPageSize, kPageSize);
  reserve_white(p);
  p.version = ++version_clock_;
  p.changed.all(p.image);
  pages_.push_back(std::move(p));
  return place(w, h, page, x, y);
}

void Fonts::clear_pages() {
  // Must run first: draws still pending refer to the pixels about to be wiped.
  if (before_clear) before_clear();
  // Makes every cached glyph stale at once, without walking the sizes; each is rendered again when
  // next drawn.
  ++generation_;
  for (Page& p : pages_) {
    std::fill(p.image.px.begin(), p.image.px.end(), Rgba{});
    reserve_white(p);
    p.version = ++version_clock_;
    p.changed.all(p.image);
  }
}

void Fonts::layout(std::string_view utf8, const TextStyle& style, double x, double y, std::vector<Quad>* quads,
                   double& width, double& height) {
  width = height = 0;
  if (quads) quads->clear();
  const int base = fonts_.empty() ? 16 : fonts_[static_cast<std::size_t>(std::clamp<FontId>(style.font, 0, static_cast<FontId>(fonts_.size()) - 1))].px;
  const double scaled = base * style.scale;
  // Written as a negation so that a NaN scale returns here too.
  if (!(scaled > 0.5)) return;
  const int px = std::clamp(static_cast<int>(std::lround(scaled)), 1, kMaxPx);
  Sized* s = sized(style.font, px);
  if (!s) return;
  decode_utf8(utf8, text_);

  // Lines: break at '\n', and between words where the width would pass wrap_width.
  auto advance = [&](std::size_t i, std::size_t line_begin) {
    int a = s->glyph(text_[i]).advance;
    // Kerning against the previous glyph counts only within a line; the first glyph has none.
    if (i > line_begin)
      a += TTF_GetFontKerningSizeGlyphs32(s->font, static_cast<Uint32>(text_[i - 1]), static_cast<Uint32>(text_[i]));
    return a;
  };
  auto measure = [&](std::size_t b, std::size_t e) {
    double w = 0;
    for (std::size_t i = b; i < e; ++i) w += advance(i, b);
    return w;
  };
  lines_.clear();
  std::size_t begin = 0, last_space = std::string_view::npos;
  double w = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const char32_t c = text_[i];
    if (c == U'\n') {
      lines_.push_back({begin, i, w});
      begin = i + 1;
      w = 0;
      last_space = std::string_view::npos;
      continue;
    }
    const double a = advance(i, begin);
    // Breaks only at a space inside the line, so a word wider than wrap_width runs over whole.
    // With advances of 10, no kerning and a wrap width of 50, "aaa bbb" overflows at the second b:
    // the line "aaa" is 30 wide and the next one restarts at 20. The space itself belongs to
    // neither.
    if (style.wrap_width > 0 && w + a > style.wrap_width && last_space != std::string_view::npos && last_space > begin) {
      lines_.push_back({begin, last_space, measure(begin, last_space)});
      begin = last_space + 1;
      last_space = std::string_view::npos;
      // Measured afresh because the new line's first glyph loses its kerning.
      w = measure(begin, i + 1);
    } else {
      w += a;
    }
    if (c == U' ') last_space = i;
  }
  // Pushed even when empty, so empty text is still one line high and a trailing newline adds a
  // line.
  lines_.push_back({begin, text_.size(), w});
  for (const auto& l : lines_) width = std::max(width, l.width);
  height = static_cast<double>(lines_.size()) * s->lineskip;
  if (!quads) return;

  // Glyphs, rasterised when missing; if the pages fill up they are cleared and the layout redone.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Quads from a first attempt point at positions that clearing has wiped, so they are dropped.
    quads->clear();
    bool full = false;
    double top = style.valign == VAlign::Top ? y : style.valign == VAlign::Middle ? y - height / 2 : y - height;
    for (const auto& l : lines_) {
      double pen = style.halign == HAlign::Left ? x : style.halign == HAlign::Center ? x - l.width / 2 : x - l.width;
      for (std::size_t i = l.begin; i < l.end && !full; ++i) {
        const double a = advance(i, l.begin);
        // advance() includes the kerning, which must move the pen before the glyph is placed; the
        // glyph's own advance follows after it.
        const double kern = a - s->glyph(text_[i]).advance;
        pen += kern;
        Sized::Glyph& g = s->glyph(text_[i]);
        if (text_[i] != U' ') {
          if (g.generation != generation_) {
            SDL_Surface* surf = TTF_RenderGlyph32_Blended(s->font, g.drawn_as, SDL_Color{255, 255, 255, 255});
            // In RGBA32 alpha is byte 3 on any byte order, which the copy below relies on.
            SDL_Surface* conv = surf ? SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (surf) SDL_FreeSurface(surf);
            if (conv) {
              int page = 0, gx = 0, gy = 0;
              if (!place(conv->w, conv->h, page, gx, gy)) {
                full = true;
                SDL_FreeSurface(conv);
                break;
              }
              Page& p = pages_[static_cast<std::size_t>(page)];
              SDL_LockSurface(conv);
              for (int yy = 0; yy < conv->h; ++yy) {
                // Rows are stepped by pitch, since a surface may pad them.
                const auto* row = static_cast<const std::uint8_t*>(conv->pixels) + static_cast<std::ptrdiff_t>(yy) * conv->pitch;
                for (int xx = 0; xx < conv->w; ++xx) p.image.at(gx + xx, gy + yy) = Rgba{255, 255, 255, row[xx * 4 + 3]};
              }
              SDL_UnlockSurface(conv);
              p.version = ++version_clock_;
              p.changed.add(gx, gy, conv->w, conv->h);
              g.page = page;
              g.sx = gx;
              g.sy = gy;
              g.w = conv->w;
              g.h = conv->h;
              // Set only once the pixels are in place, so a glyph that failed to render is tried
              // again next time.
              g.generation = generation_;
              SDL_FreeSurface(conv);
            }
          }
          if (g.generation == generation_ && g.w > 0)
            quads->push_back(Quad{g.page, g.sx, g.sy, g.w, g.h, pen + std::min(0, g.minx), top});
        }
        pen += g.advance;
      }
      if (full) break;
      top += s->lineskip;
    }
    if (!full) return;
    clear_pages();
  }
}

}  // namespace plat
