#pragma once
// The in-run HUD of the battle: experience bar and level, run time, record and the countdown to
// the next boss, off-screen markers, the hp bars, the touch joystick, the Esc key, the windows in
// their order, the astrologer tallies, the owned weapons, the pause button, the reroll of level 0
// and the how-to-play captions.
class Game;
class o_hud;

void hud_run(Game& g, o_hud& hud);

// Readies, while the map is chosen, what a battle's first frames draw: the HUD's pictures, the
// glyphs of its numbers and words, and the words of the first level-up's cards, so that the
// battle does not begin with a hitch.
void hud_ready_battle(Game& g, o_hud& hud);

// Where an off-screen marker sits for an instance at (x, y), seen from the player at (x0, y0):
// where the line from the screen's centre toward it meets the border, inset by half a marker,
// and never over the experience band. rw and rh are the room's (the view's) size.
struct MarkerSpot {
  bool shown = false;  // false while the instance is in view
  double x = 0, y = 0;
};
MarkerSpot hud_marker_spot(double x, double y, double x0, double y0, double view_x, double view_y, double rw,
                           double rh, double gui_w, double gui_h, double m);
