/*
 * Ties one particle system to its owner: make replaces any earlier one and keeps the pointer that
 * free, exists and burst all go through.
 */
#include "world/owned_particles.h"

#include "core/game.h"
#include "world/particle_types.h"

void OwnedParticleSystem::make(Game& g, double depth) {
  free();
  particles_ = g.rt.particles;
  // Without particles the id stays at the none value free has just set, and later bursts do
  // nothing.
  if (particles_) id_ = particles_->system_create(depth);
}

void OwnedParticleSystem::free() {
  if (particles_ && particles_->system_exists(id_)) particles_->system_free(id_);
  particles_ = nullptr;
  id_ = plat::no_particle_system;
}

bool OwnedParticleSystem::exists() const { return particles_ && particles_->system_exists(id_); }

void OwnedParticleSystem::burst(Game& g, double x, double y, int type, int n, plat::Colour tint) {
  if (n <= 0 || !exists() || type < 0 || type >= pt::count) return;
  const plat::ParticleTypeId pt_id = g.pt_type[static_cast<std::size_t>(type)];
  if (particles_->type_exists(pt_id)) particles_->burst(id_, x, y, pt_id, n, tint);
}
