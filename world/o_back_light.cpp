#include "world/o_back_light.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"

void o_back_light::create(Game& g) {
  depth = kDepth;
  make_layer(g);
}

void o_back_light::make_layer(Game& g) {
  const plat::View& v = g.rt.canvas->view;
  light_surf = g.rt.canvas->surface_create(static_cast<int>(std::ceil(v.w)), static_cast<int>(std::ceil(v.h)));
}

void o_back_light::free_layer(Game& g) {
  if (g.rt.canvas->surface_exists(light_surf)) g.rt.canvas->surface_free(light_surf);
  light_surf = plat::no_surface;
}

void o_back_light::draw(Game& g) {
  plat::Canvas& c = *g.rt.canvas;
  const plat::View& v = c.view;
  // 1. A layer the platform dropped is made again. One made for another view (the layer is
  // first made while the previous room's view still stands) is made again at this view's size.
  if (c.surface_exists(light_surf) &&
      (c.surface_width(light_surf) != static_cast<int>(std::ceil(v.w)) ||
       c.surface_height(light_surf) != static_cast<int>(std::ceil(v.h))))
    free_layer(g);
  if (!c.surface_exists(light_surf)) make_layer(g);
  if (!c.surface_exists(light_surf)) return;  // no layer this frame: no darkness
  const double w = c.surface_width(light_surf), h = c.surface_height(light_surf);

  // 2.1 The fill is blended over last frame's layer, so the darkness settles at 45 %.
  c.surface_target(light_surf);
  c.set_blend(plat::Blend::Normal);
  c.rectangle(0, 0, w, h, plat::c_black, kDarkness);
  // 2.2 Every light thins the darkness by the light image's opacity times its strength.
  c.set_blend(plat::Blend::Subtract);
  const double light_w = g.rt.sprites.get(spr::s_light_0).width();
  light_holes(g, holes_);
  for (const LightHole& hole : holes_) {
    const double r = hole.diameter / 2, hx = hole.x - v.x, hy = hole.y - v.y;
    if (hx + r < 0 || hy + r < 0 || hx - r > w || hy - r > h) continue;  // outside the layer
    const double scale = hole.diameter / light_w;
    c.sprite(spr::s_light_0, 0, hx, hy, scale, scale, 0, plat::c_black, hole.strength);
  }
  // 2.3
  c.set_blend(plat::Blend::Normal);
  c.surface_reset_target();
  // 2.4 One texel per world unit, from the view's corner.
  c.surface_draw(light_surf, v.x, v.y, w, h);
}

void o_back_light::room_end(Game& g) { free_layer(g); }

void o_back_light::game_end(Game& g) { free_layer(g); }
