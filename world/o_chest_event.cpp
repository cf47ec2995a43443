#include "world/o_chest_event.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/unlock_rules.h"
#include "platform/collision.h"
#include "world/scr_effects.h"

int o_chest_event::map_of(double type) {
  if (num_eq(type, 1)) return 3;   // "Santa's sanctuary"
  if (num_eq(type, 2)) return 10;  // "Evil Spirits sanctuary"
  if (num_eq(type, 3)) return 11;  // "Kentlworth castle"
  return -1;
}

void o_chest_event::create(Game& g) {
  // A look from the start gives it a mask to settle by; the spawner then sets its own kind's.
  sprite_index = spr::s_event_present_0;
  image_speed = 8.0 / 30;
  scr_place_on_ground(g, *this);
}

void o_chest_event::step(Game& g) {
  // 1.
  const int opens = map_of(_type);
  if (opens < 0) {
    instance_destroy();
    return;
  }
  // 2.
  depth = -y;
  // 3.
  if (g.rt.collision->meeting(*this, x, y, obj::o_player)) {
    scr_map_open(g, opens);
    instance_destroy();
  }
}

void o_chest_event::draw(Game& g) {
  draw_glow(g, x, y, 32 * std::fabs(image_xscale), colour_rgb(128, 0, 128), 0.2);
  draw_self();
}
