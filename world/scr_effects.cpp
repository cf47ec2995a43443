#include "world/scr_effects.h"

#include "core/game.h"
#include "platform/audio.h"
#include "platform/particles.h"

namespace {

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

void scr_sound_at(Game& g, plat::SoundId sound, double x, double y, double gain, double pitch, int priority) {
  if (!g.rt.audio) return;
  const plat::SoundPlace place{.x = x, .y = y, .z = 0, .reference = 0, .maximum = 700, .factor = 3};
  g.rt.audio->play_at(sound, place, {.gain = gain, .pitch = pitch, .loop = false, .priority = priority});
}

void scr_sound(Game& g, plat::SoundId sound, double pitch) {
  if (g.rt.audio) g.rt.audio->play(sound, {.gain = 1, .pitch = pitch, .loop = false, .priority = 0});
}
