#pragma once
// The names of every particle type: pt::pt_fire_0 and the rest.
namespace pt {
enum : int {
#define PARTICLE_TYPE(name) name,
#include "world/particle_type_names.def"
#undef PARTICLE_TYPE
  count
};
}  // namespace pt
