#pragma once
// Where a window goes so that it and its frame (title bar and borders) lie on the screen's usable
// area: the size it has when that fits, else smaller but never below its minimum, moved in from
// any edge it crosses. Plain numbers, so the rule is tested without a window.

namespace plat {

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ScreenRect&) const = default;
};

struct FrameBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// `window` is the window's inside (what SDL places and sizes); the answer likewise.
ScreenRect fit_window(ScreenRect window, FrameBorders frame, ScreenRect usable, int min_w, int min_h);

}  // namespace plat
