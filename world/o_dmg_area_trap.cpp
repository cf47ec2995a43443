/*
 * Drives a white killing wave through the shared create, step and draw functions; the constant
 * kind passed to step and draw sets its look and effect.
 */
#include "world/o_dmg_area_trap.h"

#include "world/scr_area_wave.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {
constexpr AreaWaveKind kWave = {plat::c_white, pt::pt_lifepower_0, pt::pt_lifepower_0, WaveEffect::kill};
}  // namespace

void o_dmg_area_trap::create(Game& g) { scr_area_wave_create(g, *this); }

void o_dmg_area_trap::step(Game& g) { scr_area_wave_step(g, *this, kWave); }

void o_dmg_area_trap::draw(Game& g) { scr_area_wave_draw(g, *this, kWave); }
