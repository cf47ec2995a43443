#pragma once
// The battle world's share of the globals: the run flags the character sets by touch, the chest
// points, and the two shared particle systems with the particle types (made by o_pt).
#include <array>

#include "platform/particles.h"
#include "world/particle_types.h"

struct WorldGlobals {
  // Non-player characters met in this run, set by the character's touches; cleared at every
  // room entry by the interface.
  double _trade = 0;  // the trader was touched: its window opens
  double _astrolog = 0;  // an astrologer was touched: its window opens
  double _musician = 0, _velna = 0, _programmer = 0, _photographer = 0, _guide = 0;
  double _chest = 0;  // level-up windows owed by opened chests

  // The two shared particle systems: 0 above every actor, 1 below. No system until made.
  std::array<plat::ParticleSystemId, 2> _ps{plat::no_particle_system, plat::no_particle_system};
  // The particle type of every name of world/particle_types.h; none until made.
  std::array<plat::ParticleTypeId, pt::count> pt_type = [] {
    std::array<plat::ParticleTypeId, pt::count> a{};
    a.fill(plat::no_particle_type);
    return a;
  }();
};
