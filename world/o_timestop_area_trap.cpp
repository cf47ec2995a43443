/*
 * Hands each event to the shared area-wave routines with this instance's state and one constant
 * description: a grey wave, white particles and the stop effect.
 */
#include "world/o_timestop_area_trap.h"

#include "world/scr_area_wave.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {
constexpr AreaWaveKind kWave = {colour_rgb(128, 128, 128), pt::pt_white_0, pt::pt_white_0, WaveEffect::stop};
}  // namespace

void o_timestop_area_trap::create(Game& g) { scr_area_wave_create(g, *this); }

void o_timestop_area_trap::step(Game& g) { scr_area_wave_step(g, *this, kWave); }

void o_timestop_area_trap::draw(Game& g) { scr_area_wave_draw(g, *this, kWave); }
