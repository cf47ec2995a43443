#pragma once
// The one palette of the game: a few ramps of four shades (highlight, light, shadow, dark),
// shadows leaning toward violet and highlights toward warm yellow, plus a handful of fixed
// colours. Every painted sprite takes its colours from here, so the hero, the enemies and the
// ground belong together. assets/README.md says how to use it.
#include <array>

#include "platform/image.h"

namespace art {

using plat::Rgba;

constexpr Rgba rgb(int r, int g, int b, int a = 255) {
  return Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
              static_cast<std::uint8_t>(a)};
}

// Materials. The letter is the key that stands for the material in pixel templates
// (lower case: lit by the shading pass; upper case: one shade darker).
enum Ramp : int {
  bone,     // b  bleached bone, parchment, pale cloth
  flesh,    // f  warm living skin
  rot,      // z  sickly green dead skin
  blood,    // r  crimson: blood, red cloth, raw meat
  ember,    // e  orange: fire, rust, pumpkin
  gold,     // y  gold, brass, straw, yellow eyes
  moss,     // g  leaves, moss, green cloth
  toxic,    // t  acid lime: poison, slime, glowing fungus
  frost,    // i  ice, teal cloth, water
  arcane,   // v  violet magic, amethyst
  steel,    // s  iron and steel, blue-grey cloth
  stone,    // o  warm grey stone, ash
  wood,     // w  wood, leather, brown fur
  cloak,    // k  dark violet cloth, shadows, night creatures
  spirit,   // p  ghost light: pale cyan-white
  night,    // n  deep blue: night sky, water depths
  fur,      // h  grey-brown fur and hair
  mauve,    // m  pink-violet flesh: tentacles, worms, entrails
  kRampCount
};

inline constexpr std::array<std::array<Rgba, 4>, kRampCount> kRamps = {{
    {rgb(246, 238, 212), rgb(216, 202, 164), rgb(166, 148, 122), rgb(108, 92, 90)},    // bone
    {rgb(252, 214, 174), rgb(228, 166, 126), rgb(176, 110, 94), rgb(114, 66, 74)},     // flesh
    {rgb(204, 228, 152), rgb(152, 190, 112), rgb(100, 140, 94), rgb(62, 90, 82)},      // rot
    {rgb(255, 124, 108), rgb(224, 62, 70), rgb(158, 34, 66), rgb(94, 22, 58)},         // blood
    {rgb(255, 218, 112), rgb(250, 158, 54), rgb(208, 92, 46), rgb(136, 50, 50)},       // ember
    {rgb(255, 246, 152), rgb(246, 202, 72), rgb(202, 142, 44), rgb(132, 86, 46)},      // gold
    {rgb(188, 234, 102), rgb(122, 186, 72), rgb(72, 132, 68), rgb(42, 86, 66)},        // moss
    {rgb(232, 255, 142), rgb(172, 242, 72), rgb(102, 192, 62), rgb(52, 122, 72)},      // toxic
    {rgb(202, 252, 250), rgb(122, 214, 230), rgb(72, 152, 198), rgb(52, 92, 152)},     // frost
    {rgb(232, 182, 255), rgb(182, 122, 238), rgb(126, 74, 188), rgb(78, 46, 130)},     // arcane
    {rgb(216, 228, 242), rgb(152, 172, 202), rgb(100, 114, 158), rgb(62, 68, 108)},    // steel
    {rgb(208, 202, 194), rgb(158, 152, 150), rgb(110, 106, 114), rgb(72, 68, 84)},     // stone
    {rgb(218, 166, 110), rgb(172, 116, 74), rgb(120, 78, 60), rgb(78, 50, 52)},        // wood
    {rgb(136, 116, 164), rgb(100, 82, 130), rgb(70, 58, 100), rgb(46, 38, 70)},        // cloak
    {rgb(250, 255, 255), rgb(204, 242, 255), rgb(144, 204, 242), rgb(94, 144, 212)},   // spirit
    {rgb(92, 102, 162), rgb(60, 64, 120), rgb(38, 40, 84), rgb(22, 22, 50)},           // night
    {rgb(198, 182, 162), rgb(150, 130, 114), rgb(104, 88, 86), rgb(68, 56, 64)},       // fur
    {rgb(252, 172, 202), rgb(222, 112, 162), rgb(162, 72, 132), rgb(102, 42, 94)},     // mauve
}};

constexpr Rgba shade_of(Ramp r, int shade) {
  return kRamps[static_cast<std::size_t>(r)][static_cast<std::size_t>(shade < 0 ? 0 : shade > 3 ? 3 : shade)];
}

// Fixed colours.
inline constexpr Rgba kClear = rgb(0, 0, 0, 0);
inline constexpr Rgba kOutline = rgb(26, 16, 30);      // the 1-texel outline of every actor
inline constexpr Rgba kGhostOutline = rgb(36, 48, 104);  // ghosts are rimmed in deep blue
inline constexpr Rgba kWhite = rgb(255, 255, 255);
inline constexpr Rgba kBlack = rgb(0, 0, 0);
inline constexpr Rgba kEyeRed = rgb(255, 70, 52);      // the glowing eyes of the cursed
inline constexpr Rgba kEyeYellow = rgb(255, 242, 96);
inline constexpr Rgba kEyeGreen = rgb(176, 255, 96);
inline constexpr Rgba kEyeCyan = rgb(150, 255, 255);
inline constexpr Rgba kEyeViolet = rgb(236, 150, 255);

}  // namespace art
