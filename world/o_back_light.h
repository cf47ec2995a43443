#pragma once
// The darkness of a battle: a black layer over the whole view that settles at 45 % opacity, with
// a soft hole of light under every source of the light table (the character, shining shots and
// weapons, fire pools). It draws last of the world, over every other depth; where a light moves
// on, the darkness comes back over a few frames.
#include "core/object_types.h"
#include "platform/canvas.h"
#include "platform/instance.h"
#include "world/light_holes.h"

class o_back_light : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_back_light;
  static constexpr double kDepth = -100000000;
  static constexpr double kDarkness = 0.45;  // where the layer's opacity settles

  plat::SurfaceId light_surf = plat::no_surface;  // one texel per world unit of the view

  void create(Game& g) override;
  void draw(Game& g) override;
  void room_end(Game& g) override;
  void game_end(Game& g) override;

 private:
  void make_layer(Game& g);
  void free_layer(Game& g);

  LightHoles holes_;  // kept between frames: a warm frame allocates nothing
};
