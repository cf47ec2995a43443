#pragma once
// The interface's frame: the GUI size and orientation, the text scale, the fade of the windows
// and the touch tests every screen shares.
//
// GUI coordinates are window pixels, origin at the top left. Sizes are fractions of the GUI
// height in landscape and of the GUI width in portrait (GuiSize::u); positions are fractions of
// either side.
#include "platform/canvas.h"

class Game;
class o_hud;

struct GuiSize {
  double w = 0, h = 0;
  bool portrait = false;
  double u = 0;  // the unit of sizes: h in landscape, w in portrait
};

struct GuiBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  double cx() const { return (x0 + x1) / 2; }
  double cy() const { return (y0 + y1) / 2; }
};

// The four fonts of the interface, registered once when o_hud is made.
void gui_fonts_register(Game& g, o_hud& hud);

// Frame set-up, first of every GUI draw: fonts, orientation (from the window's shape on the
// desktop), text scale, and the countdowns and fade of o_hud, which count real frames.
void gui_frame_setup(Game& g, o_hud& hud);

// Restarts the fade-in of the windows: from transparent to opaque over `seconds` of real time.
void scr_hud_alpha(Game& g, double seconds);

// ---- touch tests --------------------------------------------------------------------------------
// Mode "released": a pointer (any of the 16; the mouse is pointer 0) came up inside the box in
// this frame, wherever it went down. Mode held (""): a pointer is down inside the box.
enum class GuiTouch { released, held };
bool src_check_mouse_gui(const Game& g, GuiTouch mode, const GuiBox& box);
// The primary pointer alone (the mouse, or the first finger) came up inside the box.
bool gui_primary_released(const Game& g, const GuiBox& box);
// A new press of pointer 0, 1 or 2 anywhere: what closes a popup.
bool gui_any_press(const Game& g);
