#include "platform/window_fit.h"

#include <algorithm>

namespace plat {
namespace {

// One axis: the inside's start and length within [lo, hi), with `before` and `after` of frame.
void fit_axis(int& start, int& length, int before, int after, int lo, int hi, int min_length) {
  length = std::max(min_length, std::min(length, hi - lo - before - after));
  start = std::max(lo + before, std::min(start, hi - after - length));  // too big even so: from the top left
}

}  // namespace

ScreenRect fit_window(ScreenRect window, FrameBorders frame, ScreenRect usable, int min_w, int min_h) {
  if (usable.w <= 0 || usable.h <= 0) return window;
  fit_axis(window.x, window.w, frame.left, frame.right, usable.x, usable.x + usable.w, min_w);
  fit_axis(window.y, window.h, frame.top, frame.bottom, usable.y, usable.y + usable.h, min_h);
  return window;
}

}  // namespace plat
