/*
 * Grows a disc that acts on an enemy at most once and draws it as a fading circle with dust.
 * Create must run first, since it sets the life and the growth target. Each step works with the
 * radius stored by the step before and then stores a larger one. Draw reads the radius the step
 * just used from image_xscale, so the circle shown matches the area tested for hits.
 */
#include "world/scr_area_wave.h"

#include <algorithm>

#include "core/game.h"
#include "core/numbers.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_enemy.h"
#include "world/scr_effects.h"

namespace {

double life_left(const AreaWave& w) { return w._alarm[0] / kWaveLife; }

void reach(o_enemy& e, WaveEffect effect) {
  switch (effect) {
    case WaveEffect::kill:
      // Giants and the bosses' hitboxes only flash.
      if (truth(e._is_dmg_bonus)) e._hp = 0;
      e._alarm[kHitFlash] = o_enemy::kHitFlashFrames;
      break;
    case WaveEffect::slow:
      e._alarm[kSlow] = kWaveHoldFrames;  // exactly 8 s, also over a longer slow
      break;
    case WaveEffect::stop:
      e._alarm[kStop] = kWaveHoldFrames;
      break;
  }
}

}  // namespace

void area_wave_create(Game& g, plat::Instance& self, AreaWave& w) {
  self.image_xscale = self.image_yscale = 0;
  w._xscale = 0;
  const plat::View& v = g.rt.canvas->view;
  w._radius = 50 + plat::point_distance(self.x, self.y, v.x, v.y);
  w._alarm_max[0] = kWaveLife;
  w._alarm[0] = kWaveLife;
  w._list_enemy_done.clear();
}

void area_wave_step(Game& g, plat::Instance& self, AreaWave& w, const AreaWaveKind& kind) {
  // 1.
  scr_alarm_count(g, w._alarm);
  // 2.
  const double r = w._xscale;
  self.image_xscale = self.image_yscale = r;
  // Growth goes into _xscale after r was taken, so the first step acts with radius 0. A _radius of
  // 450 adds 20 px a step at game speed 1.
  w._xscale += w._radius / kWaveLife * g.game_speed;
  // 3. Dust over the disc, thinning as the wave fades.
  plat::Random& rnd = g.rt.random;
  // With r = 200 and half the life left this gives 10 tries; points outside the disc are dropped,
  // so fewer particles may appear.
  const long long tries = whole_part(0.1 * r * life_left(w));
  for (long long k = 0; k < tries; ++k) {
    const double dx = rnd.random_range(-r, r), dy = rnd.random_range(-r, r);
    if (dx * dx + dy * dy >= r * r) continue;
    const int type = kind.particle_0 == kind.particle_1 || rnd.irandom(1) == 0 ? kind.particle_0 : kind.particle_1;
    scr_pt_burst(g, kParticlesBelow, self.x + dx, self.y + dy, type, 1);
  }
  // 4. Its last step still acts.
  const bool ends = w._alarm.ran_out(0);
  // 5. Every enemy at most once, also one that leaves the disc and comes back.
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  found.clear();
  g.rt.collision->boxes_in_circle(self.x, self.y, r, obj::o_enemy, found);
  for (plat::Instance* i : found) {
    if (!i->live() || std::find(w._list_enemy_done.begin(), w._list_enemy_done.end(), i->id) != w._list_enemy_done.end()) continue;
    reach(static_cast<o_enemy&>(*i), kind.effect);
    w._list_enemy_done.push_back(i->id);
  }
  // The list is shared through Game, so it is emptied again to keep no instance pointers past this
  // step.
  found.clear();
  if (ends) self.instance_destroy();
}

void area_wave_draw(Game& g, plat::Instance& self, const AreaWave& w, const AreaWaveKind& kind) {
  g.rt.canvas->circle(self.x, self.y, self.image_xscale, kind.colour, 0.3 * life_left(w));
}
