#include "core/o_settings.h"

#include <cmath>

#include "core/game.h"

namespace {

// height / width, or the last good ratio while the window (or display) has no area:
// a minimised window must not turn the next room into a line or NaN.
double ratio_or(double last, int width, int height) {
  return width > 0 && height > 0 ? static_cast<double>(height) / width : last;
}

}  // namespace

void o_settings::create(Game& g) {
  g.rt.display.set_fullscreen(true);
  _window_koef = ratio_or(_window_koef, g.rt.display.display_w, g.rt.display.display_h);
}

void o_settings::step(Game& g) {
  _window_koef = ratio_or(_window_koef, g.rt.display.window_w, g.rt.display.window_h);
}

void o_settings::room_start(Game& g) {
  g.rt.room_height = std::sqrt(kRoomArea * _window_koef);
  g.rt.room_width = g.rt.room_height / _window_koef;
}
