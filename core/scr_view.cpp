/*
 * Keeps two enlarged copies of the view rectangle in Globals and tests points against them. The
 * tests read only the stored edges, so these must be measured first.
 */
#include "core/scr_view.h"

#include "core/globals.h"

namespace {

bool inside(double x, double y, double x0, double y0, double x1, double y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

}  // namespace

bool scr_in_view_64(const Globals& g, double x, double y) {
  return inside(x, y, g._camera_x_0_64, g._camera_y_0_64, g._camera_x_1_64, g._camera_y_1_64);
}

bool scr_in_view_128(const Globals& g, double x, double y) {
  return inside(x, y, g._camera_x_0_128, g._camera_y_0_128, g._camera_x_1_128, g._camera_y_1_128);
}

// With x = 100 and w = 640 the 64 px edges are 36 and 804, the 128 px ones -28 and 868; points on
// an edge count as inside.
void view_rectangles_set(Globals& g, double x, double y, double w, double h) {
  g._camera_x_0_64 = x - 64;
  g._camera_y_0_64 = y - 64;
  g._camera_x_1_64 = x + w + 64;
  g._camera_y_1_64 = y + h + 64;
  g._camera_x_0_128 = x - 128;
  g._camera_y_0_128 = y - 128;
  g._camera_x_1_128 = x + w + 128;
  g._camera_y_1_128 = y + h + 128;
}
