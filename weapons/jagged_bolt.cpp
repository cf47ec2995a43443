#include "weapons/jagged_bolt.h"

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "weapons/weapon_rules.h"
#include "world/scr_effects.h"

namespace {

constexpr double kNear = 16;                  // px: the walk stops this near the end
constexpr double kBend = 45;                  // degrees either way off the line to the end
// The longest step is shorter than kNear, and steps are taken only from farther away than that, so
// none can pass the end.
constexpr double kStepMin = 3, kStepMax = 15;  // px
constexpr double kSparkSpread = 2;            // px about the bend

}  // namespace

void draw_jagged_bolt(Game& g, double x1, double y1, double x2, double y2, const JaggedBolt& bolt) {
  plat::Random& r = g.rt.random;
  plat::Canvas& c = *g.rt.canvas;
  double x = x1, y = y1;
  while (plat::point_distance(x, y, x2, y2) > kNear) {
    const double dir = plat::point_direction(x, y, x2, y2) + r.random_range(-kBend, kBend);
    const double len = r.random_range(kStepMin, kStepMax);
    const double nx = x + plat::lengthdir_x(len, dir), ny = y + plat::lengthdir_y(len, dir);
    if (r.irandom(3) == 0) {
      const double dy = r.random_range(-kSparkSpread, kSparkSpread);  // y before x: seeded runs replay so
      const double dx = r.random_range(-kSparkSpread, kSparkSpread);
      scr_pt_burst(g, kParticlesAbove, nx + dx, ny + dy, bolt.particle, 1);
    }
    c.line(x, y, nx, ny, 1, bolt.colour);
    x = nx;
    y = ny;
  }
  if (bolt.reaches_end) c.line(x, y, x2, y2, 1, bolt.colour);
}
