#pragma once
// The 46 particle types of the game as one table: what every particle made from a type looks
// like over its life and how it moves. o_pt makes them once, in this order, at start-up.
#include <array>

#include "platform/particles.h"
#include "world/particle_types.h"

struct ParticleRow {
  int name;  // pt::...
  plat::ParticleType type;
};

inline constexpr std::size_t kParticleTypeCount = 46;

std::array<ParticleRow, kParticleTypeCount> particle_table();
