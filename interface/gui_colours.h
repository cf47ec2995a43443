#pragma once
// The interface's colours, shared by every screen and window (24-bit, blue in the high byte).
#include "platform/types.h"

namespace gui_colour {
inline constexpr plat::Colour red = 255;
inline constexpr plat::Colour green = 0x008000;
inline constexpr plat::Colour cyan = 0xFFFF00;
inline constexpr plat::Colour purple = 0x800080;
inline constexpr plat::Colour orange = 0x008CFF;  // red 255, green 140
inline constexpr plat::Colour yellow = 0x00FFFF;
inline constexpr plat::Colour grey = 0x808080;  // bars and bands under their fill
inline constexpr plat::Colour pressed = 0xBFBFBF;  // white at 75 % brightness
// The dark rim round every text (the violet near-black of the actors' outlines), and the backing
// of buttons and option rows, laid under them at kBackingAlpha.
inline constexpr plat::Colour text_rim = 0x1E101A;
inline constexpr plat::Colour backing = 0x2E1A24;
inline constexpr double backing_alpha = 0.72;
// The cards of the level-up, trader and astrologer windows, and their look while held.
inline constexpr plat::Colour card = 0x505050;
inline constexpr plat::Colour card_held = 0x3C3C3C;
}  // namespace gui_colour
