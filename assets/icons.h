#pragma once
// The weapon icons and the pieces the interface icons share with them.
#include "assets/painter.h"

namespace art {

inline constexpr int kIconSize = 24;     // a weapon icon, square
inline constexpr int kWeaponIcons = 112; // frame N is weapon N

// Weapon n's icon, finished.
Image weapon_icon(int n);
// The icon's shape in black, its alpha kept: the shadow cards and the HUD draw beneath it.
Image silhouette(const Image& icon);

// Pieces: a ring between two radii; a heart; a gold coin; a small skull (12 x 12) with eyes;
// an hourglass filling the icon.
void ring(Layer& l, double cx, double cy, double r_out, double r_in, const Ink& ink);
void heart(Layer& l, double cx, double cy, double r, const Ink& ink);
void coin(Layer& l, double cx, double cy, double r);
void skull(Layer& l, int x, int y, Rgba eyes);
void hourglass(Layer& l);

}  // namespace art
