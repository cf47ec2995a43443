#pragma once
// Small effects of the battle world: particle bursts into the two shared systems, glows, and
// sounds heard from a place in the world.
#include "platform/collision.h"
#include "platform/instance.h"
#include "platform/random.h"
#include "platform/types.h"

class Game;

// A colour from its red, green and blue parts (blue lands in the high byte).
constexpr plat::Colour colour_rgb(int r, int g, int b) {
  return static_cast<plat::Colour>(r) | static_cast<plat::Colour>(g) << 8 | static_cast<plat::Colour>(b) << 16;
}

// The two shared particle systems, by slot of _ps.
inline constexpr int kParticlesAbove = 0;  // over every actor
inline constexpr int kParticlesBelow = 1;  // under every actor, at ground level

// n particles of a named type (pt::...) at one point, or each at its own point of a box. Does
// nothing while the systems or the type are not made.
void scr_pt_burst(Game& g, int system, double x, double y, int type, int n, plat::Colour tint = plat::c_white);
void scr_pt_burst_box(Game& g, int system, const plat::Box& box, int type, int n, plat::Colour tint = plat::c_white);

// A count written as a product stands for its whole part (none below 1).
int particle_count(double n);
// n particles of a type, each at its own uniform point of the instance's bounding box.
void burst_in_box(Game& g, int system, const plat::Instance& self, int type, double n,
                  plat::Colour tint = plat::c_white);
// n particles spread uniformly over the disc of radius r about (x, y): an x offset uniform
// across the disc, then a y offset uniform within the chord at that x.
void burst_in_disc(Game& g, int system, double x, double y, double r, int type, double n,
                   plat::Colour tint = plat::c_white);
// n tries of a point uniform in the square of half-side r about (x, y) (x drawn first), each
// kept when it lies within r of the centre: f(px, py) runs at every kept point.
template <class F>
void each_point_in_circle(plat::Random& rnd, double x, double y, double r, double n, F&& f);
// One particle of a type at every kept point of n such tries.
void burst_square_in_circle(Game& g, int system, double x, double y, double r, int type, double n,
                            plat::Colour tint = plat::c_white);

// The named colours of the weapon and effect tables (24-bit, blue in the high byte).
namespace tint {
inline constexpr plat::Colour red = 255, yellow = 65535, green = 32768, cyan = 16776960, blue = 16711680,
                              magenta = 16711935;
}

// A glow as the tables give it: the soft light diameter x scale wide, tinted, at an alpha.
struct Glow {
  double diameter = 0;
  plat::Colour colour = plat::c_white;
  double alpha = 0;
};
// The soft light centred on a point, unrotated, diameter px across, tinted.
void draw_glow(Game& g, double x, double y, double diameter, plat::Colour colour, double alpha);
// A table's glow at a scale, its alpha times a factor (the instance's own opacity, say).
void draw_glow(Game& g, double x, double y, const Glow& glow, double scale, double alpha_factor = 1);

// Chests and runes forgotten far behind remove themselves: more than 10,000 px from the
// character's position to the nearest point of their bounding box.
bool scr_far_from_player(Game& g, const plat::Instance& self);

// Pushed out of whatever solid stands where it was made, along a random whole direction, by at
// most 128 px: how the spawner's and the runes' things settle on the ground.
void scr_place_on_ground(Game& g, plat::Instance& self);

// The NPCs and props with code of their own: their look plays at a quarter frame per frame (in
// real frames), they stand clear of solids and among the actors at depth -y.
void scr_resident_setup(Game& g, plat::Instance& self);

// A sound heard from a point of the world: full up to the listener, silent from 700 px on
// (three times as steep), as every hit and hurt sound of a battle.
void scr_sound_at(Game& g, plat::SoundId sound, double x, double y, double gain, double pitch, int priority = 0);
// A sound heard the same wherever the listener stands.
void scr_sound(Game& g, plat::SoundId sound, double pitch);

template <class F>
void each_point_in_circle(plat::Random& rnd, double x, double y, double r, double n, F&& f) {
  const int tries = particle_count(n);
  for (int k = 0; k < tries; ++k) {
    const double dx = rnd.random_range(-r, r), dy = rnd.random_range(-r, r);
    if (dx * dx + dy * dy <= r * r) f(x + dx, y + dy);
  }
}
