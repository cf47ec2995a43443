/*
 * Runs the shared area wave functions with one constant kind: black, the same particle type in
 * both slots, and the kill effect.
 */
#include "world/o_dmg_area_bonus.h"

#include "world/scr_area_wave.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {
constexpr AreaWaveKind kWave = {plat::c_black, pt::pt_lifepower_0, pt::pt_lifepower_0, WaveEffect::kill};
}  // namespace

void o_dmg_area_bonus::create(Game& g) { scr_area_wave_create(g, *this); }

void o_dmg_area_bonus::step(Game& g) { scr_area_wave_step(g, *this, kWave); }

void o_dmg_area_bonus::draw(Game& g) { scr_area_wave_draw(g, *this, kWave); }
