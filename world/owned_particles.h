#pragma once
// A particle system of an instance's own (beside the two shared ones): made with it, and freed
// with it whichever way it goes: at its end, or when it is removed with its room without running
// a handler. The owner is a field of the instance, so freeing follows the instance's lifetime.
#include "platform/particles.h"
#include "platform/types.h"

class Game;

class OwnedParticleSystem {
 public:
  OwnedParticleSystem() = default;
  ~OwnedParticleSystem() { free(); }
  OwnedParticleSystem(const OwnedParticleSystem&) = delete;
  OwnedParticleSystem& operator=(const OwnedParticleSystem&) = delete;

  // A new system at a depth (any earlier one is freed first).
  void make(Game& g, double depth);
  // Frees the system with every particle in it; nothing when there is none.
  void free();
  bool exists() const;
  plat::ParticleSystemId id() const { return id_; }
  // n particles of a named type (pt::...) at a point.
  void burst(Game& g, double x, double y, int type, int n, plat::Colour tint = plat::c_white);

 private:
  plat::Particles* particles_ = nullptr;
  plat::ParticleSystemId id_ = plat::no_particle_system;
};
