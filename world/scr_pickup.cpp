#include "world/scr_pickup.h"

#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "platform/math.h"
#include "world/scr_effects.h"
#include "world/o_player.h"

void pickup_step(Game& g, plat::Instance& self, PickupFlight f) {
  const o_player* p = g.rt.first<o_player>();
  if (!p) return;
  // 1.
  f.dist = plat::point_distance(self.x, self.y, p->x, p->y);
  // 2.
  if (f.dist > kPickupForget) {
    self.instance_destroy();
    return;
  }
  // 3. A flying pickup stops dead while the world stands, and keeps its factor.
  if (num_eq(g.game_speed, 0)) {
    self.speed = 0;
    return;
  }
  // 4.
  if (f.dist < kPickupPull * g.buff[buff_pickup_radius]) f.magnit = 1;
  // 5. A negative factor backs it away first: a little hop before the flight.
  if (truth(f.magnit)) {
    if (num_lt(f.magnit_delta, 1)) f.magnit_delta += 4.0 / 30 * g.game_speed;
    self.speed = kPickupSpeed * g.game_speed * f.magnit_delta;
    self.direction = plat::point_direction(self.x, self.y, p->x, p->y);
  }
}

void scr_pickup_draw(Game& g, plat::Instance& self, plat::Colour glow) {
  self.depth = -self.y;
  draw_glow(g, self.x, self.y, 32 * std::fabs(self.image_xscale), glow, kPickupGlowAlpha);
  self.draw_self();
}
