#include "world/o_enemy_ghost.h"

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/scr_alarm.h"
#include "platform/math.h"
#include "world/enemy_ai.h"
#include "world/o_enemy.h"
#include "world/o_player.h"

void o_enemy_ghost::create(Game& g) {
  // The ghost shows only through its hitbox. Until the spawner gives it its kind, it wears a
  // ghost's look, so its hitbox has a mask from the start: each member of a swarm is pushed out
  // of the hitboxes still waiting at the swarm's point, and the swarm leaves it as a small fan.
  visible = false;
  sprite_index = spr::s_enemy_7;
  const o_player* player = g.rt.first<o_player>();
  _speed = 2 * (player ? player->_speed : o_player::kBaseSpeed) * g.buff[buff_speed];
  _walk_in = kWalkInFrames;  // the spawner pushes it out of the crowd, maybe past the margin

  auto& hitbox = g.rt.create<o_enemy>(x, y, depth);
  hitbox.sprite_index = hitbox._mask_sprt_0 = hitbox._mask_sprt_1 = sprite_index;
  hitbox._parent = id;
  hitbox._is_dmg_area = 1;
  hitbox.image_speed = 0;  // a ghost keeps its first frame
  _dmg_area_0 = hitbox.id;
}

void o_enemy_ghost::deferred(Game& g) {
  auto* hitbox = g.rt.find<o_enemy>(_dmg_area_0);
  if (!hitbox) return;
  hitbox->_dmg = _dmg;
  hitbox->_hp = hitbox->_hp_max = hitbox->_hp_prev = _hp_max;
  hitbox->sprite_index = sprite_index;
  hitbox->image_alpha = 0.5;
  hitbox->_mask_sprt_0 = _mask_sprt_0;
  hitbox->_mask_sprt_1 = _mask_sprt_1;
  hitbox->_is_dmg_area = 1;
  hitbox->_scale = _scale;
  hitbox->_speed = 0;
  hitbox->_exp_amount = _exp_amount;
}

// The hitbox's timers and looks, as the enemy pass gives them to regular enemies.
void o_enemy_ghost::begin_step(Game& g) {
  auto* hitbox = g.rt.find<o_enemy>(_dmg_area_0);
  if (!hitbox) return;
  scr_alarm_count(g, hitbox->_alarm);
  enemy_hit_flash_look(*hitbox);
  if (!hitbox->slowed() && !hitbox->stopped()) {
    hitbox->_speed_delta = 1;
  } else if (hitbox->stopped()) {
    hitbox->image_blend = kTintStopped;
    hitbox->_speed_delta = 0;
  } else {
    hitbox->image_blend = kTintSlowed;
    hitbox->_speed_delta = 0.75;
  }
}

void o_enemy_ghost::step(Game& g) {
  auto* hitbox = g.rt.find<o_enemy>(_dmg_area_0);

  // 1. Contact damage, every frame in reach unless stopped.
  o_player* player = g.rt.first<o_player>();
  if (!num_eq(g.game_speed, 0) && player && hitbox && !hitbox->stopped() &&
      num_le(plat::point_distance(x, y, player->x, player->y), _dist_to_attack * _scale))
    player->_hp -= hitbox->_dmg;

  // 2. Straight on along its direction; the hitbox rides along until the ghost leaves the view.
  if (hitbox) {
    _speed_delta = hitbox->_speed_delta;
    speed = _speed * g.game_speed * _speed_delta;
    hitbox->x = x;
    hitbox->y = y;
    if (enemy_strayed(g, x, y, _walk_in)) hitbox->instance_destroy();  // alive: no reward
    return;
  }

  // 3. Killed or removed: the ghost goes too.
  instance_destroy();
}
