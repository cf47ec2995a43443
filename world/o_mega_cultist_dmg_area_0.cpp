#include "world/o_mega_cultist_dmg_area_0.h"

#include "core/game.h"
#include "core/numbers.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {
constexpr double kLifeFrames = 5 * 30;
}  // namespace

void o_mega_cultist_dmg_area_0::create(Game&) {
  depth = 10000000;
  _alarm[kLife] = _alarm_max[kLife] = kLifeFrames;
  _alarm[kDamage] = 1;  // it burns from its first step
  _alarm_max[kDamage] = 0.5 * 30;
}

void o_mega_cultist_dmg_area_0::step(Game& g) {
  // 1.
  scr_alarm_count(g, _alarm);

  // 2. Full size after 1 s of running world.
  if (_radius < _radius_max) _radius += _radius_max / 30 * g.game_speed;

  // 3. Flames at points of the disc.
  burst_square_in_circle(g, kParticlesBelow, x, y, _radius, pt::pt_fire_1, 3);

  // 4.
  if (_alarm.ran_out(kLife)) {
    instance_destroy();
    return;
  }

  // 5. Strictly inside its current radius, at most every 0.5 s.
  o_player* player = g.rt.first<o_player>();
  if (player && _alarm.ran_out(kDamage) && num_lt(plat::point_distance(x, y, player->x, player->y), _radius)) {
    _alarm[kDamage] = _alarm_max[kDamage];
    player->_hp -= _dmg;
  }
}

void o_mega_cultist_dmg_area_0::draw(Game& g) {
  const double life = _alarm[kLife] / kLifeFrames;
  draw_glow(g, x, y, 64 * _radius / _radius_max, tint::yellow, 0.2 * life);
  g.rt.canvas->circle(x, y, _radius, tint::yellow, 0.1 * life);
}
