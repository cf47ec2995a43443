#include "world/o_mega_observer.h"

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "interface/hud_text.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/scr_mega.h"

namespace {

constexpr double kContactReach = 20;  // px from the eye's centre
constexpr double kBehind = 64;        // a charge aims this far beyond the character
constexpr double kWanderSpread = 150;

}  // namespace

void o_mega_observer::create(Game& g) {
  depth = -10000000;
  // Its own image, for the trail; its body is drawn by the hitbox.
  sprite_index = spr::s_mega_0_0;
  image_xscale = image_yscale = _scale;
  _alarm[kCharge] = 1;
  _alarm_max[kCharge] = 5 * 30;
  _alarm[kContact] = _alarm_max[kContact] = 1 * 30;
  _alarm[kWander] = _alarm_max[kWander] = 5 * 30;
  const o_player* player = g.rt.first<o_player>();
  _speed_base_max = 2 * (player ? player->_speed : o_player::kBaseSpeed) * g.buff[buff_speed];
  _speed = _speed_base_max;
  _aim_x = x;
  _aim_y = y;
  _body.assign(3, {Point{x, y}});
  _dmg_area_0 = scr_mega_hitbox_create(g, *this, spr::s_mega_0_0, spr::s_mega_0_2, _hp_max, _exp_amount).id;
}

void o_mega_observer::deferred(Game& g) { arm_hitbox(g); }

// The Observer deals its contact damage itself: its hitbox hurts no one.
void o_mega_observer::arm_hitbox(Game& g) { scr_mega_hitbox_arm(g, _dmg_area_0, _hp_max, 0); }

void o_mega_observer::contact_hit(Game& g, double dmg) {
  o_player* player = g.rt.first<o_player>();
  if (!player || !_alarm.ran_out(kContact)) return;
  if (!num_lt(plat::point_distance(x, y, player->x, player->y), kContactReach)) return;
  _alarm[kContact] = _alarm_max[kContact] / _stage_koef_alarm;
  player->_hp -= dmg;
}

void o_mega_observer::step(Game& g) {
  const o_player* player = g.rt.first<o_player>();
  const double px = player ? player->x : x, py = player ? player->y : y;

  // 1.
  scr_alarm_count(g, _alarm);

  // 2. Phase 2: seven tentacles, grown from the boss.
  if (scr_mega_phase(*this, 1.5)) {
    _body_count = 7;
    _body_count_peace = 9;
    _body.resize(7);
    for (auto& chain : _body) {
      if (chain.empty()) chain.push_back({});
      chain[0] = {x, y};
    }
    if (auto* hitbox = g.rt.find<o_enemy>(_dmg_area_0)) hitbox->image_blend = kMegaPhase2Blend;
  }

  // 3. A charge every 5 s (2.5 s), arrived or not, at a point just behind the character.
  if (_alarm.ran_out(kCharge)) {
    _alarm[kCharge] = _alarm_max[kCharge] / _stage_koef_alarm;
    const double through = plat::point_direction(x, y, px, py);
    _aim_x = px + plat::lengthdir_x(kBehind, through);
    _aim_y = py + plat::lengthdir_y(kBehind, through);
    _wtd = "attack0";
  }

  // 4. Charging: it speeds up (in real frames) and turns hard.
  if (_wtd == "attack0") {
    _direction_delta = 5540 * _stage_koef_speed;
    if (_speed < 3 * _speed_base_max * _stage_koef_speed) _speed += 10 * _speed_base_max * _stage_koef_speed / 30;
    contact_hit(g, _dmg * _stage_koef_dmg);
    if (num_le(plat::point_distance(x, y, _aim_x, _aim_y), speed)) {
      _wtd = "wait";
      _alarm[kWander] = 0;  // a wander aim in this same step
    }
  }

  // 5. Waiting: it slows to its base speed and drifts around the character.
  if (_wtd == "wait") {
    _direction_delta = 360 * _stage_koef_speed;
    if (_speed > _speed_base_max)
      _speed -= 4 * _speed_base_max * _stage_koef_speed / 30;
    else
      _speed = _speed_base_max;
    contact_hit(g, _dmg / 2 * _stage_koef_dmg);
    if (_alarm.ran_out(kWander)) {
      _alarm[kWander] = _alarm_max[kWander];
      plat::Random& rnd = g.rt.random;
      _aim_x = px + rnd.random_range(-kWanderSpread, kWanderSpread);
      _aim_y = py + rnd.random_range(-kWanderSpread, kWanderSpread);
    }
  }

  // 6.
  scr_mega_steer(g, *this, *this, _speed, _aim_x, _aim_y);

  // 7. The hitbox rides one depth step in front; without it the boss is beaten.
  o_enemy* hitbox = scr_mega_hitbox_follow(g, *this, _dmg_area_0, depth - 1);
  if (!hitbox) {
    instance_destroy();
    return;
  }
  _hp = hitbox->_hp;

  // 8.
  if (!num_eq(g.game_speed, 0)) tentacles();
}

// Each entry repeats the path of the one before it a frame later, so the chains hang out in
// evenly spread directions and sway behind the boss's movements.
void o_mega_observer::tentacles() {
  const auto chains = static_cast<std::size_t>(_body_count);
  for (std::size_t j = 0; j < chains && j < _body.size(); ++j) {
    std::vector<Point>& chain = _body[j];
    chain[0] = {x, y};
    if (num_le(static_cast<double>(chain.size()), _body_count_peace)) chain.push_back(chain.back());
    const double n = static_cast<double>(chain.size());
    const double fan = 360.0 * static_cast<double>(j) / _body_count;
    for (std::size_t i = chain.size() - 1; i >= 1; --i) {
      const double reach = 8 * _scale * (1 - static_cast<double>(i) / n);
      chain[i] = {chain[i - 1].x + plat::lengthdir_x(reach, fan), chain[i - 1].y + plat::lengthdir_y(reach, fan)};
    }
  }
}

void o_mega_observer::draw(Game& g) {
  // The trail faces as the body does.
  if (auto* hitbox = g.rt.find<o_enemy>(_dmg_area_0)) image_xscale = hitbox->image_xscale;
  scr_move_draw_trace(g, *this, 3, 0.4);
  for (const std::vector<Point>& chain : _body) {
    const double n = static_cast<double>(chain.size());
    for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
      const double s = _scale * (1 - static_cast<double>(i) / n);
      const double angle = plat::point_direction(chain[i].x, chain[i].y, chain[i - 1].x, chain[i - 1].y);
      g.rt.canvas->sprite(spr::s_mega_0_1, 0, chain[i].x, chain[i].y, s, s, angle, image_blend, image_alpha);
    }
  }
}

void o_mega_observer::destroy(Game& g) {
  scr_mega_beaten(g, *this, 0);
  scr_mega_popup(g, spr::s_mega_0_0, text_row::observer_defeated);
}
