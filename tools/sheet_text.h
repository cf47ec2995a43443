/*
 * Text is drawn as blocks: each character of a string is looked up as a fifteen-bit mask, and
 * every set bit becomes a filled square with sides of scale pixels. The squares go through the
 * same fill that paints plain areas, which clips to the image, so a label may run off an edge.
 * Nothing is kept between calls.
 */
#pragma once
// What the picture tools share: a flat fill and labels in a 3 x 5 pixel font (lower case,
// digits and a few signs; each glyph is five rows of three bits), at a whole scale.
#include <cctype>
#include <string>

#include "platform/image.h"

namespace picture {

using plat::Image;
using plat::Rgba;

// Bit 14 is the top left pixel and bit 0 the bottom right, row by row: row 1, column 2 is bit 14 -
// 3 - 2 = 9.
inline int glyph(char c) {
  static constexpr struct { char c; int bits; } kGlyphs[] = {
      {'a', 0b010101111101101}, {'b', 0b110101110101110}, {'c', 0b011100100100011}, {'d', 0b110101101101110},
      {'e', 0b111100110100111}, {'f', 0b111100110100100}, {'g', 0b011100101101011}, {'h', 0b101101111101101},
      {'i', 0b111010010010111}, {'j', 0b001001001101010}, {'k', 0b101101110101101}, {'l', 0b100100100100111},
      {'m', 0b101111111101101}, {'n', 0b110101101101101}, {'o', 0b010101101101010}, {'p', 0b110101110100100},
      {'q', 0b010101101110011}, {'r', 0b110101110101101}, {'s', 0b011100010001110}, {'t', 0b111010010010010},
      {'u', 0b101101101101111}, {'v', 0b101101101101010}, {'w', 0b101101111111101}, {'x', 0b101101010101101},
      {'y', 0b101101010010010}, {'z', 0b111001010100111}, {'0', 0b111101101101111}, {'1', 0b010110010010111},
      {'2', 0b110001010100111}, {'3', 0b110001010001110}, {'4', 0b101101111001001}, {'5', 0b111100110001110},
      {'6', 0b011100111101111}, {'7', 0b111001010010010}, {'8', 0b111101111101111}, {'9', 0b111101111001110},
      {'_', 0b000000000000111}, {'(', 0b010100100100010}, {')', 0b010001001001010}, {'-', 0b000000111000000},
      {'.', 0b000000000000010}, {':', 0b000010000010000}, {'/', 0b001001010100100}, {'#', 0b101111101111101},
      {'\'', 0b010010000000000}, {',', 0b000000000010100}, {'!', 0b010010010000010},
  };
  for (auto g : kGlyphs)
    if (g.c == c) return g.bits;
  // A character outside the table, such as a space, has no pixels, yet text still moves on by a
  // full cell.
  return 0;
}

// Pixels are replaced, not blended, whatever the alpha of c; a zero or negative w or h draws
// nothing.
inline void fill(Image& img, int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (img.inside(i, j)) img.at(i, j) = c;
}

inline void text(Image& img, int x, int y, const std::string& s, Rgba c, int scale = 2) {
  for (char ch : s) {
    // The cast keeps a negative char out of tolower, where it would be undefined behaviour.
    const int bits = glyph(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (bits >> (14 - row * 3 - col) & 1) fill(img, x + col * scale, y + row * scale, scale, scale, c);
    // Three columns and a blank one: 8 pixels a character at scale 2.
    x += 4 * scale;
  }
}

}  // namespace picture
