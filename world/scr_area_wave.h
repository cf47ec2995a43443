#pragma once
// The area waves: a disc that grows from its centre over the whole view in 0.75 s of world time
// and acts once on every enemy its radius reaches. The white and black waves kill ordinary
// enemies outright and make every enemy flash; the freeze wave slows and the time-stop wave
// stops every enemy it reaches for 8 s. While the world stands a wave keeps its radius but
// still acts on what is inside it.
//
// An object type that is a wave takes its fields from AreaWave, and calls scr_area_wave_create
// in its create, scr_area_wave_step(g, *this, kind) in its step and scr_area_wave_draw(g, *this,
// kind) in its draw.
#include "core/scr_alarm.h"
#include "core/scr_dmg.h"
#include "platform/types.h"

class Game;
namespace plat {
class Instance;
}

enum class WaveEffect { kill, slow, stop };

struct AreaWaveKind {
  plat::Colour colour;
  int particle_0, particle_1;  // the dust: one of the two drawn per particle (the same for one)
  WaveEffect effect;
};

inline constexpr double kWaveLife = 22.5;    // frames: 0.75 s
inline constexpr double kWaveHoldFrames = 240;  // the freeze and time-stop waves: 8 s

// The fields of a wave.
struct AreaWave {
  double _xscale = 0;  // the radius for the next step (image_xscale holds the current one)
  double _radius = 0;  // the growth target: 50 px more than the centre's distance to the view's
                       // top-left corner
  Alarms _alarm, _alarm_max;  // slot 0: the life
  HitList _list_enemy_done;   // the enemies already reached, never emptied
};

void area_wave_create(Game& g, plat::Instance& self, AreaWave& w);
void area_wave_step(Game& g, plat::Instance& self, AreaWave& w, const AreaWaveKind& kind);
void area_wave_draw(Game& g, plat::Instance& self, const AreaWave& w, const AreaWaveKind& kind);

template <class Self>
void scr_area_wave_create(Game& g, Self& self) {
  area_wave_create(g, self, self);
}
template <class Self>
void scr_area_wave_step(Game& g, Self& self, const AreaWaveKind& kind) {
  area_wave_step(g, self, self, kind);
}
template <class Self>
void scr_area_wave_draw(Game& g, Self& self, const AreaWaveKind& kind) {
  area_wave_draw(g, self, self, kind);
}
