/*
 * Turns requests for particles, glows and sounds into platform calls, and holds a few placement
 * helpers for things standing in the world. The burst functions first reduce a fractional count to
 * a whole one, then choose points, and all end in scr_pt_burst or scr_pt_burst_box. Those two
 * resolve the slot and type name to platform ids and drop the request when either is not ready.
 * Sounds are likewise dropped when there is no audio.
 */
#include "world/scr_effects.h"

#include <algorithm>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "world/o_player.h"

namespace {

constexpr double kFarAway = 10000;

// The system and type behind the names, or false while o_pt has not made them.
bool particle_target(Game& g, int system, int type, plat::ParticleSystemId& sys, plat::ParticleTypeId& pt_id) {
  // The range tests come before the array reads below, which index _ps and pt_type directly. The
  // ids are filled in even when the existence check then fails, so use them only on true.
  if (!g.rt.particles || system < 0 || system > 1 || type < 0 || type >= pt::count) return false;
  sys = g._ps[static_cast<std::size_t>(system)];
  pt_id = g.pt_type[static_cast<std::size_t>(type)];
  return g.rt.particles->system_exists(sys) && g.rt.particles->type_exists(pt_id);
}

}  // namespace

void scr_pt_burst(Game& g, int system, double x, double y, int type, int n, plat::Colour tint) {
  plat::ParticleSystemId sys;
  plat::ParticleTypeId pt_id;
  if (n > 0 && particle_target(g, system, type, sys, pt_id)) g.rt.particles->burst(sys, x, y, pt_id, n, tint);
}

void scr_pt_burst_box(Game& g, int system, const plat::Box& box, int type, int n, plat::Colour tint) {
  plat::ParticleSystemId sys;
  plat::ParticleTypeId pt_id;
  if (n > 0 && particle_target(g, system, type, sys, pt_id))
    g.rt.particles->burst_area(sys, box.left, box.top, box.right, box.bottom, pt_id, n, tint);
}

// A count of 2.9 gives 2 and 0.5 gives 0. Negative values and NaN fail the test and never reach
// the cast.
int particle_count(double n) { return n > 0 ? static_cast<int>(n) : 0; }

void burst_in_box(Game& g, int system, const plat::Instance& self, int type, double n, plat::Colour tint) {
  const int count = particle_count(n);
  if (count == 0) return;
  plat::Box box = g.rt.collision->bbox(self);
  // An instance without a box still bursts, with every particle at its own position.
  if (box.empty()) box = {self.x, self.y, self.x, self.y};
  scr_pt_burst_box(g, system, box, type, count, tint);
}

void burst_in_disc(Game& g, int system, double x, double y, double r, int type, double n, plat::Colour tint) {
  const int count = particle_count(n);
  plat::Random& rnd = g.rt.random;
  for (int k = 0; k < count; ++k) {
    const double dx = rnd.random_range(-r, r);
    // Half the chord's height at dx: r = 10 and dx = 6 give 8. The max keeps a rounding error at
    // the rim from reaching sqrt as a negative number.
    const double h = std::sqrt(std::max(0.0, r * r - dx * dx));
    const double dy = h > 0 ? rnd.random_range(-h, h) : 0;
    scr_pt_burst(g, system, x + dx, y + dy, type, 1, tint);
  }
}

void burst_square_in_circle(Game& g, int system, double x, double y, double r, int type, double n,
                            plat::Colour tint) {
  // Here n counts tries, not particles: the circle fills about 79 % of its square, so 100 tries
  // give some 79 particles on average. Use burst_in_disc for an exact count.
  each_point_in_circle(g.rt.random, x, y, r, n,
                       [&](double px, double py) { scr_pt_burst(g, system, px, py, type, 1, tint); });
}

void draw_glow(Game& g, double x, double y, double diameter, plat::Colour colour, double alpha) {
  // A missing width would divide by zero below. For a sprite 64 px wide, a diameter of 32 gives a
  // scale of 0.5.
  const int w = g.rt.sprites.get(spr::s_light_0).width();
  if (w <= 0 || alpha <= 0) return;
  const double scale = diameter / w;
  g.rt.canvas->sprite(spr::s_light_0, 0, x, y, scale, scale, 0, colour, alpha);
}

void draw_glow(Game& g, double x, double y, const Glow& glow, double scale, double alpha_factor) {
  draw_glow(g, x, y, glow.diameter * scale, glow.colour, glow.alpha * alpha_factor);
}

bool scr_far_from_player(Game& g, const plat::Instance& self) {
  const o_player* p = g.rt.first<o_player>();
  // Without a character there is nothing to be far from, so nothing is removed.
  if (!p) return false;
  const plat::Box b = g.rt.collision->bbox(self);
  if (b.empty()) return plat::point_distance(self.x, self.y, p->x, p->y) > kFarAway;
  // The gap to the box on each axis, 0 while the character is within its span: p->x = 10 and
  // b.left = 30 give 20.
  const double dx = p->x < b.left ? b.left - p->x : (p->x > b.right ? p->x - b.right : 0);
  const double dy = p->y < b.top ? b.top - p->y : (p->y > b.bottom ? p->y - b.bottom : 0);
  return std::hypot(dx, dy) > kFarAway;
}

void scr_place_on_ground(Game& g, plat::Instance& self) {
  g.rt.collision->push_out_of_solids(self, static_cast<double>(g.rt.random.irandom(360)), 128);
}

void scr_resident_setup(Game& g, plat::Instance& self) {
  self.image_speed = 0.25;
  scr_place_on_ground(g, self);
  // Set after the push, which may have changed y.
  self.depth = -self.y;
}

void scr_sound_at(Game& g, plat::SoundId sound, double x, double y, double gain, double pitch, int priority) {
  if (!g.rt.audio) return;
  const plat::SoundPlace place{.x = x, .y = y, .z = 0, .reference = 0, .maximum = 700, .factor = 3};
  g.rt.audio->play_at(sound, place, {.gain = gain, .pitch = pitch, .loop = false, .priority = priority});
}

void scr_sound(Game& g, plat::SoundId sound, double pitch) {
  if (g.rt.audio) g.rt.audio->play(sound, {.gain = 1, .pitch = pitch, .loop = false, .priority = 0});
}
