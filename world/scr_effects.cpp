#include "world/scr_effects.h"

#include <cmath>

#include "core/game.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "world/o_player.h"

namespace {

constexpr double kFarAway = 10000;

// The system and type behind the names, or false while o_pt has not made them.
bool particle_target(Game& g, int system, int type, plat::ParticleSystemId& sys, plat::ParticleTypeId& pt_id) {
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

bool scr_far_from_player(Game& g, const plat::Instance& self) {
  const o_player* p = g.rt.first<o_player>();
  if (!p) return false;
  const plat::Box b = g.rt.collision->bbox(self);
  if (b.empty()) return plat::point_distance(self.x, self.y, p->x, p->y) > kFarAway;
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
