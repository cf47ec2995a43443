#include "world/enemy_ai.h"

#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "core/scr_alarm.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_dmg_area_enemy.h"
#include "world/o_enemy.h"
#include "world/o_enemy_ghost.h"
#include "world/o_mega_cultist.h"
#include "world/o_player.h"

namespace {

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

bool blocked(Game& g, const o_enemy& e, double x, double y) {
  return g.rt.collision->meeting(e, x, y, obj::o_enemy) || g.rt.collision->meeting(e, x, y, obj::o_wall);
}

// A boss's hitbox stands still in the pass: only its timers run and its hit flash squashes it.
void boss_hitbox_pass(Game& g, o_enemy& hitbox, const plat::Instance* boss) {
  scr_alarm_count(g, hitbox._alarm);
  hitbox._image_yscale =
      hitbox.flashing() ? 1 - 0.3 * (hitbox._alarm[kHitFlash] / o_enemy::kHitFlashFrames) : 1;
  if (boss && boss->object_index == obj::o_mega_cultist) hitbox.image_speed = 0.125;
}

// Timers, look and speed factor of a regular enemy or Giant, then its step or attack.
void regular_pass(Game& g, o_enemy& e, o_player* player) {
  scr_alarm_count(g, e._alarm);
  enemy_hit_flash_look(e);

  // A quarter of a frame per frame at 15 px per second and scale 1, in real frames.
  const double walk_rate = 0.25 * (e._speed * 30 / 15) / e._scale;
  if ((!e.slowed() && !e.stopped()) || e.giant()) {
    e._speed_delta = 1;
    e.image_speed = walk_rate;
  } else if (e.stopped()) {
    e.image_blend = kTintStopped;
    e._speed_delta = 0;
    e.image_speed = 0;
  } else {
    e.image_blend = kTintSlowed;
    e._speed_delta = 0.5;
    e.image_speed = walk_rate / 2;
  }

  if (num_eq(g.game_speed, 0) || !player) return;
  if (num_gt(plat::point_distance(e.x, e.y, player->x, player->y), e._dist_to_attack * e._scale))
    enemy_step_toward(g, e, player->x, player->y);
  else
    enemy_attack(g, e, *player);
}

}  // namespace

void enemy_hit_flash_look(o_enemy& e) {
  if (!e.flashing()) {
    e._image_yscale = 1;
    e.image_blend = plat::c_white;
  } else {
    e._image_yscale = 1 - 0.3 * (e._alarm[kHitFlash] / o_enemy::kHitFlashFrames);
    e.image_blend = kTintHit;
  }
}

void enemy_step_toward(Game& g, o_enemy& e, double tx, double ty) {
  const double dx = tx - e.x, dy = ty - e.y;
  const double d = std::hypot(dx, dy);
  if (d <= 0) return;
  // A product, never a quotient of the factors: a stopped enemy's direct step is (0, 0).
  const double f = e._speed * e._speed_delta * g.game_speed / d;
  const double sx = dx * f, sy = dy * f;
  if (!blocked(g, e, e.x + sx, e.y + sy)) {
    e.x += sx;
    e.y += sy;
    return;
  }
  // Around an obstacle: a full step along one axis, whatever slows the enemy.
  if (std::fabs(dx) > 1 && !blocked(g, e, e.x + e._speed * sign(dx), e.y)) {
    e.x += e._speed * sign(dx);
    return;
  }
  if (std::fabs(dy) > 1 && !blocked(g, e, e.x, e.y + e._speed * sign(dy))) e.y += e._speed * sign(dy);
}

void enemy_attack(Game& g, o_enemy& e, o_player& player) {
  e.speed = 0;
  e.image_speed = 0;
  e.image_index = 0;
  if (e.stopped()) return;
  if (!truth(e._shoot)) {
    player._hp -= e._dmg;  // every frame in reach
    return;
  }
  if (!e._alarm.ran_out(kShot)) return;
  e._alarm[kShot] = e._shoot_cd * 30;
  auto& shot = g.rt.create<o_dmg_area_enemy>(e.x, e.y, e.depth);
  shot._dmg = e._dmg;
  shot._type = e._shoot_type;
}

void enemy_pass(Game& g, std::vector<o_enemy*>& out_of_play) {
  // Bosses' and ghosts' hitboxes neither move nor block the others' steps. A ghost counts its
  // hitbox's timers itself.
  out_of_play.clear();
  g.rt.each<o_enemy>([&](o_enemy& e) {
    if (!truth(e._is_dmg_area)) return;
    const plat::Instance* owner = g.rt.find_any(e._parent);
    if (!owner || owner->object_index != obj::o_enemy_ghost) boss_hitbox_pass(g, e, owner);
    out_of_play.push_back(&e);
  });
  for (o_enemy* e : out_of_play) g.rt.deactivate(*e);

  o_player* player = g.rt.first<o_player>();
  g.rt.each<o_enemy>([&](o_enemy& e) { regular_pass(g, e, player); });

  for (o_enemy* e : out_of_play) g.rt.activate(*e);
}
