#include "world/o_mega_worm.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "interface/hud_text.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_enemy.h"
#include "world/o_mega_worm_body.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"
#include "world/scr_mega.h"

namespace {

constexpr double kRetargetSpread = 256;
constexpr double kSpacing = 1.3;  // segments lie this many times the cruise speed apart

}  // namespace

void o_mega_worm::create(Game& g) {
  depth = -10000000;
  // Its own image, for the trail; the head is drawn by its hitbox.
  sprite_index = spr::s_mega_1_0;
  image_xscale = image_yscale = _scale;
  _alarm[0] = _alarm_max[0] = 5 * 30;
  _body.push_back({x, y, direction});
  o_enemy& head = scr_mega_hitbox_create(g, *this, spr::s_mega_1_0, spr::s_mega_1_2, _hp_max, _exp_amount);
  head._dist_to_attack = _dist_to_attack;
  _dmg_area.push_back(head.id);
}

void o_mega_worm::deferred(Game& g) { arm_hitbox(g); }

// Unlike the Observer's, the Worm's hitboxes carry its contact damage themselves.
void o_mega_worm::arm_hitbox(Game& g) {
  scr_mega_hitbox_arm(g, _dmg_area[0], _hp_max, _dmg);
  if (auto* head = g.rt.find<o_enemy>(_dmg_area[0])) head->_dist_to_attack = _dist_to_attack;
}

void o_mega_worm::step(Game& g) {
  const o_player* player = g.rt.first<o_player>();

  // 1.
  scr_alarm_count(g, _alarm);

  // 2. Phase 2: harder, faster, tinted.
  if (scr_mega_phase(*this, 1.25)) {
    image_blend = kMegaPhase2Blend;
    if (auto* head = g.rt.find<o_enemy>(_dmg_area[0])) head->image_blend = kMegaPhase2Blend;
    for (std::size_t i = 1; i < _body.size(); ++i)
      if (auto* look = g.rt.find<o_mega_worm_body>(_body[i].segment)) look->image_blend = kMegaPhase2Blend;
    _speed = _speed_base_max * _stage_koef_speed;
  }

  // 3. Arrived: a new aim at once.
  if (num_le(plat::point_distance(x, y, _aim_x, _aim_y), speed)) _alarm[0] = 0;

  // 4.
  if (_alarm.ran_out(0) && player) {
    plat::Random& rnd = g.rt.random;
    _alarm[0] = rnd.random_range(0.7, 1.3) * _alarm_max[0] / _stage_koef_alarm;
    _aim_x = player->x + rnd.random_range(-kRetargetSpread, kRetargetSpread);
    _aim_y = player->y + rnd.random_range(-kRetargetSpread, kRetargetSpread);
    _slowness_koef = rnd.random_range(0.1, 1);
    _slowness_new_koef = rnd.random_range(0.1, 1);
  }

  // 5.
  if (!num_eq(g.game_speed, 0)) contact_damage(g);

  // 6. The phase does not touch the turn rate.
  scr_mega_steer(g, *this, *this, _speed, _aim_x, _aim_y);
  image_angle = direction;

  // 7. The head rides one depth step in front; without it the Worm is beaten.
  o_enemy* head = scr_mega_hitbox_follow(g, *this, _dmg_area[0], depth - 1);
  if (!head) {
    instance_destroy();
    return;
  }
  head->image_angle = direction;
  head->image_xscale = _scale;
  _hp = head->_hp;

  // 8.
  if (!num_eq(g.game_speed, 0)) grow_and_bend(g);

  // 9. Also while the world stands.
  place_segments(g);
}

// Every part that touches the character hurts it on every running frame; touching several adds up.
void o_mega_worm::contact_damage(Game& g) {
  o_player* player = g.rt.first<o_player>();
  if (!player) return;
  for (plat::InstanceId id : _dmg_area) {
    const auto* hitbox = g.rt.find<o_enemy>(id);
    if (hitbox && num_le(plat::point_distance(hitbox->x, hitbox->y, player->x, player->y), hitbox->_dist_to_attack))
      player->_hp -= hitbox->_dmg;
  }
}

// The body grows by a segment per frame to 50, and each segment follows the one before it a
// frame later, closing half the angle between them.
void o_mega_worm::grow_and_bend(Game& g) {
  _body[0] = {x, y, direction, _body[0].segment, _body[0].alive};

  if (num_lt(static_cast<double>(_body.size() - 1), _body_count)) {
    const BodyEntry last = _body.back();
    auto& look = g.rt.create<o_mega_worm_body>(last.x, last.y, depth);
    auto& hitbox = g.rt.create<o_enemy>(x, y, depth);
    hitbox._hp = hitbox._hp_max = hitbox._hp_prev = _hp_max / 5;
    hitbox._dmg = _dmg * _stage_koef_dmg;
    hitbox.sprite_index = spr::s_mega_1_1;
    hitbox.image_alpha = 0;
    hitbox._mask_sprt_0 = hitbox._mask_sprt_1 = spr::s_mega_1_4;
    hitbox._mega = 0;
    hitbox._is_dmg_area = 1;
    hitbox._scale = _scale;
    hitbox._parent = id;
    hitbox._exp_amount = 0;
    hitbox._dist_to_attack = _dist_to_attack;
    hitbox._is_dmg_bonus = 0;
    _body.push_back({last.x, last.y, last.angle, look.id, 1});
    _dmg_area.push_back(hitbox.id);
  }

  // From the tail forward, so entry i - 1 still stands where it stood before this update.
  const double gap = _speed * kSpacing;
  for (std::size_t i = _body.size() - 1; i >= 1; --i) {
    BodyEntry& e = _body[i];
    const BodyEntry& ahead = _body[i - 1];
    e.angle = plat::wrap_degrees(e.angle + plat::angle_difference(ahead.angle, e.angle) / 2);
    e.x = ahead.x + plat::lengthdir_x(gap, e.angle - 180);
    e.y = ahead.y + plat::lengthdir_y(gap, e.angle - 180);
  }
}

void o_mega_worm::place_segments(Game& g) {
  for (std::size_t i = _body.size() - 1; i >= 1; --i) {
    BodyEntry& e = _body[i];
    const double heading = plat::point_direction(e.x, e.y, _body[i - 1].x, _body[i - 1].y);
    if (auto* look = g.rt.find<o_mega_worm_body>(e.segment)) {
      look->x = e.x;
      look->y = e.y;
      look->_image_xscale = look->_image_yscale = _scale;
      look->direction = heading;
      look->image_index = 2;
    }
    auto* hitbox = g.rt.find<o_enemy>(_dmg_area[i]);
    if (hitbox) {
      if (auto* look = g.rt.find<o_mega_worm_body>(e.segment)) look->image_index = 1;
      hitbox->x = e.x;
      hitbox->y = e.y;
      hitbox->image_angle = heading;
      g.rt.collision->moved(*hitbox);
    } else if (truth(e.alive)) {
      // A broken segment costs the head 1 % of the boss's maximum, once.
      e.alive = 0;
      if (auto* head = g.rt.find<o_enemy>(_dmg_area[0])) head->_hp -= _hp_max / _body_count / 2;
    }
  }
}

void o_mega_worm::draw(Game& g) { scr_move_draw_trace(g, *this, 3, 0.4); }

void o_mega_worm::destroy(Game& g) {
  scr_mega_beaten(g, *this, 1);
  // The whole body goes with the head; the hitboxes left alive give no reward. Entry 0 is the
  // Worm itself, already on its way out: destroying it again does nothing.
  for (std::size_t i = 0; i < _body.size(); ++i) {
    plat::Instance* part = i == 0 ? static_cast<plat::Instance*>(this) : g.rt.find(_body[i].segment);
    if (part) {
      plat::Box box = g.rt.collision->bbox(*part);
      if (box.empty()) box = {part->x, part->y, part->x, part->y};
      scr_pt_burst_box(g, kParticlesBelow, box, pt::pt_death_0, 5);
      g.rt.destroy(*part);
    }
    if (i < _dmg_area.size())
      if (auto* hitbox = g.rt.find<o_enemy>(_dmg_area[i])) g.rt.remove(*hitbox);
  }
  scr_mega_popup(g, spr::s_mega_1_0, text_row::worm_defeated);
}
