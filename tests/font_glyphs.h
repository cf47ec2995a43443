#pragma once
// Which characters a TrueType font has glyphs for, read from its character map, so a test can
// check that every text of the game renders with the game's font (no empty boxes).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace test {

// The code points of a UTF-8 text; a broken sequence gives U+FFFD.
inline std::vector<char32_t> code_points(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

class FontGlyphs {
 public:
  explicit FontGlyphs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), {});
    find_cmap();
  }
  bool loaded() const { return format_ != 0; }

  bool has(char32_t c) const {
    if (format_ == 12) {
      const std::uint32_t groups = u32(sub_ + 12);
      for (std::uint32_t g = 0; g < groups; ++g) {
        const std::size_t at = sub_ + 16 + g * 12;
        if (c >= u32(at) && c <= u32(at + 4)) return u32(at + 8) + (c - u32(at)) != 0;
      }
      return false;
    }
    if (format_ == 4) {
      if (c > 0xFFFF) return false;
      const std::size_t segs = u16(sub_ + 6) / 2;
      const std::size_t ends = sub_ + 14, starts = ends + segs * 2 + 2, deltas = starts + segs * 2,
                        ranges = deltas + segs * 2;
      for (std::size_t k = 0; k < segs; ++k) {
        if (c > u16(ends + k * 2)) continue;
        const std::uint16_t start = u16(starts + k * 2);
        if (c < start) return false;
        const std::uint16_t delta = u16(deltas + k * 2), range = u16(ranges + k * 2);
        if (range == 0) return static_cast<std::uint16_t>(c + delta) != 0;
        const std::size_t at = ranges + k * 2 + range + (c - start) * 2;
        const std::uint16_t glyph = u16(at);
        return glyph != 0 && static_cast<std::uint16_t>(glyph + delta) != 0;
      }
    }
    return false;
  }

  // The characters of the text that the font cannot draw.
  std::u32string missing(const std::string& text) const {
    std::u32string out;
    for (char32_t c : code_points(text))
      if (!has(c)) out.push_back(c);
    return out;
  }

 private:
  std::uint32_t u16(std::size_t at) const {
    if (at + 2 > data_.size()) return 0;
    return static_cast<std::uint32_t>(data_[at] << 8 | data_[at + 1]);
  }
  std::uint32_t u32(std::size_t at) const { return u16(at) << 16 | u16(at + 2); }

  // The Unicode subtable of the character map: the full one (format 12) when there, else the BMP one.
  void find_cmap() {
    const std::uint32_t tables = u16(4);
    std::size_t cmap = 0;
    for (std::uint32_t t = 0; t < tables; ++t) {
      const std::size_t rec = 12 + t * 16;
      if (rec + 16 <= data_.size() && std::string(data_.begin() + rec, data_.begin() + rec + 4) == "cmap")
        cmap = u32(rec + 8);
    }
    if (cmap == 0) return;
    const std::uint32_t subtables = u16(cmap + 2);
    for (std::uint32_t s = 0; s < subtables; ++s) {
      const std::size_t rec = cmap + 4 + s * 8;
      const std::uint32_t platform = u16(rec), encoding = u16(rec + 2);
      const std::size_t at = cmap + u32(rec + 4);
      const std::uint32_t format = u16(at);
      const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
      if (!unicode || (format != 4 && format != 12)) continue;
      if (format_ == 12) continue;  // already the best
      format_ = format;
      sub_ = at;
    }
  }

  std::vector<unsigned char> data_;
  std::uint32_t format_ = 0;
  std::size_t sub_ = 0;
};

}  // namespace test
