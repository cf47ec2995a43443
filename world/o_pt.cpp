/*
 * Creates, empties and frees the particle systems and types that other code reaches through g._ps
 * and g.pt_type. create fills both tables, so it has to run before anything uses their ids;
 * room_end keeps those ids valid.
 */
#include "world/o_pt.h"

#include "core/game.h"
#include "world/particle_table.h"
#include "world/scr_effects.h"

namespace {

constexpr double depth_of(int system) { return system == kParticlesAbove ? o_pt::kDepthAbove : o_pt::kDepthBelow; }

}  // namespace

void o_pt::create(Game& g) {
  plat::Particles& p = *g.rt.particles;
  // 1. The two systems at their depths.
  for (int s : {kParticlesAbove, kParticlesBelow}) g._ps[static_cast<std::size_t>(s)] = p.system_create(depth_of(s));
  // 2. The types, in the order of the table.
  for (const ParticleRow& row : particle_table())
    g.pt_type[static_cast<std::size_t>(row.name)] = p.type_create(row.type);
}

void o_pt::room_end(Game& g) {
  plat::Particles& p = *g.rt.particles;
  for (int s : {kParticlesAbove, kParticlesBelow}) {
    const plat::ParticleSystemId sys = g._ps[static_cast<std::size_t>(s)];
    p.system_clear(sys);
    // Set again so that a depth changed during the room doesn't carry over.
    p.system_depth(sys, depth_of(s));
  }
}

void o_pt::game_end(Game& g) {
  plat::Particles& p = *g.rt.particles;
  for (plat::ParticleSystemId& sys : g._ps) {
    p.system_free(sys);
    sys = plat::no_particle_system;
  }
  for (plat::ParticleTypeId& type : g.pt_type) {
    p.type_free(type);
    type = plat::no_particle_type;
  }
}
