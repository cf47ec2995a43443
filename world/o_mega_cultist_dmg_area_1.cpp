/*
 * Flies a bolt straight along the direction its creator sets after create, shedding fumes from its
 * collision box. It ends at the first touch of the character or when its timer runs out, whichever
 * comes first.
 */
#include "world/o_mega_cultist_dmg_area_1.h"

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {
constexpr plat::Colour kGreen = 32768;
}  // namespace

void o_mega_cultist_dmg_area_1::create(Game& g) {
  sprite_index = spr::s_mega_cultist_bolt_0;  // only its mask counts: the glow is what shows
  image_alpha = 0.3;
  _alarm[0] = _alarm_max[0] = 3 * 30;
  const o_player* player = g.rt.first<o_player>();
  const double bearing = player ? plat::point_direction(x, y, player->x, player->y) : 0;
  image_angle = bearing + g.rt.random.random_range(-3, 3);
  // The sprite and angle have just changed, so the collision data is refreshed before anything
  // tests the mask.
  g.rt.collision->moved(*this);
}

void o_mega_cultist_dmg_area_1::step(Game& g) {
  // 1.
  scr_alarm_count(g, _alarm);
  // Rewritten each step to follow game_speed: 80 / 30 px over 90 full-speed frames reaches about
  // 240 px.
  speed = _speed * g.game_speed;

  // 2.
  if (_alarm.ran_out(0)) {
    instance_destroy();
    return;
  }

  // 3.
  const plat::Box box = g.rt.collision->bbox(*this);
  scr_pt_burst_box(g, kParticlesAbove, box, pt::pt_poison_0, 2);
  scr_pt_burst_box(g, kParticlesAbove, box, pt::pt_poison_1, 2);

  // 4. It hurts once and is gone.
  if (o_player* player = g.rt.first<o_player>(); player && g.rt.collision->meets(*this, x, y, *player)) {
    player->_hp -= _dmg;
    instance_destroy();
  }
}

void o_mega_cultist_dmg_area_1::draw(Game& g) { draw_glow(g, x, y, 48, kGreen, 0.2); }
