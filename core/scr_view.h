#pragma once
// Whether a point lies near the view, as o_globals last measured it (in the step phase: the
// view as the camera left it at the end of the previous frame).
struct Globals;

bool scr_in_view_64(const Globals& g, double x, double y);   // the view grown by 64 px per side
bool scr_in_view_128(const Globals& g, double x, double y);  // the view grown by 128 px per side

// Measures the two grown views from the view's corner and size, in px.
void view_rectangles_set(Globals& g, double x, double y, double w, double h);
