#include "weapons/persistent/voodoo_doll.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

struct VoodooRow {
  plat::TypeId type, head, bolt;
  plat::SpriteId sprite, head_sprite, bolt_sprite;
  PersistentWeapon persistent;  // the doll
  PersistentWeapon shot;        // its heads' bolts, on the doll's row
  double top_speed;             // px per frame, before the cooldown ratio
  double spin;                  // degrees per second, the doll about itself
  double ring_turn;             // degrees per second
  Range ring_share;             // of the ring radius, a head's own for the doll's life
  double hit_period;            // s, then / R at each re-arming
  double animation;             // the doll's, of its sprite's own rate
  double head_turn;             // degrees per second
  double volley;                // s between a head's bolts
  Range first_volley, next_volley;  // x the volley (the next ones / R)
  double bolt_speed;            // px per second
  double bolt_life;             // s
  double bolt_alpha;
  Glow bolt_glow;               // diameter x |s|
  double bolt_shed;             // pt_white_0 tinted as the glow, x |s| a step, in its box
  Trail trail, bolt_trail;      // the doll's and the heads', the bolts'
  Shots shots;
  WeaponLight light;
};

constexpr plat::Colour kDarkRed = colour_rgb(127, 14, 19);

// The whole row:
//   doll, head and bolt types, their sprites, {row, base damage, cap, chain, damage refresh} of
//   the doll and of the bolts, top speed (px/frame x R), spin and ring turn (degrees/s), ring
//   share, hit-list period (s), animation, head turn (degrees/s), volley (s), first and next
//   volley factors, bolt speed (px/s), life (s), alpha, glow, particles, trails, shots, light
constexpr VoodooRow kDoll{
    obj::o_dmg_area_109, obj::o_dmg_area_109_1, obj::o_dmg_area_109_2,
    spr::s_dmg_area_109_0, spr::s_dmg_area_109_1, spr::s_dmg_area_109_2,
    {109, 500, Cap::one, true, DamageRefresh::every_step_dmg_up},
    {109, 360, Cap::one, false, DamageRefresh::none},
    3, 24, 40, {0.7, 1}, 1, 0.25, 360, 2, {0.1, 1}, {0.9, 1.1},
    260, 2, 0.3, {32, kDarkRed, 0.2}, 3, {7, 0.4}, {11, 0.7}, Shots::pass, kDark};

double draw_in(Game& g, Range r) { return g.rt.random.random_range(r.lo, r.hi); }

double sign_of(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// A head's turn toward its bearing by up to `step` degrees: within about twice the step it
// snaps onto the bearing, and a step of 0 (the world stands) turns nothing.
double head_turn(double facing, double bearing, double step) {
  const double off = std::fabs(plat::dsin((facing - bearing) / 2));
  if (off < std::fabs(plat::dsin(step))) return bearing;
  return plat::wrap_degrees(facing - sign_of(plat::dsin(facing - bearing)) * step);
}

}  // namespace

WeaponFacts VoodooDoll::facts(plat::TypeId) { return {kDoll.shots, kDoll.light}; }
WeaponFacts TurretHead::facts(plat::TypeId) { return {kDoll.shots, kDoll.light}; }
WeaponFacts DollBolt::facts(plat::TypeId) { return {kDoll.shots, kDoll.light}; }

// ---- the doll ----------------------------------------------------------------------------------

void VoodooDoll::create(Game& g) {
  const VoodooRow& r = kDoll;
  persistent_cap_test(g, *this, r.persistent);
  steering_start(g, *this, *this);
  sprite_index = r.sprite;
  image_speed = r.animation;
  const double s = persistent_scale(g, r.persistent);
  image_xscale = s;
  image_yscale = std::abs(s);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = _alarm[kHitListTimer] = r.hit_period * 30;
  _speed_base_max = r.top_speed;
  _rot = 0;
  _heads_seed = static_cast<int>(g.rt.random.irandom(999));
  _heads_array.clear();
}

void VoodooDoll::step(Game& g) {
  const VoodooRow& r = kDoll;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  const double s = persistent_scale(g, r.persistent);
  image_xscale = s;
  image_yscale = std::abs(s);

  const double ratio = cooldown_ratio(g, r.persistent.row);
  steer_with_slowness(g, *this, *this, ratio, SteerTurn::standard, _list_enemy_done);
  image_angle += r.spin / 30 * g.game_speed;
  _rot += r.ring_turn / 30 * g.game_speed;
  if (_rot >= 360) _rot = 0;

  // A head for every weapon count; none is ever taken away. A refused doll makes none.
  const std::size_t n = truth(_dest) ? 0 : static_cast<std::size_t>(weapon_count(g, r.persistent.row));
  while (_heads_array.size() < n) {
    auto& head = static_cast<TurretHead&>(g.rt.instance_create(x, y, depth - 1, r.head));
    head._parent = id;
    _heads_array.push_back(head.id);
  }
  place_heads(g);

  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
  }
  scr_dmg_sprite(g, *this, 0, 0);
}

void VoodooDoll::place_heads(Game& g) {
  const VoodooRow& r = kDoll;
  const double l = static_cast<double>(_heads_array.size());
  const double radius = _heads_radius * std::abs(image_xscale);
  heads_random_.set_seed(_heads_seed);
  for (std::size_t i = 0; i < _heads_array.size(); ++i) {
    const double share = heads_random_.random_range(r.ring_share.lo, r.ring_share.hi);
    plat::Instance* head = g.rt.find(_heads_array[i]);
    if (!head) continue;
    const double angle = _rot + 360 / l * static_cast<double>(i);
    head->x = x + radius * share * plat::dcos(angle);
    head->y = y - radius * share * plat::dsin(angle);
  }
}

void VoodooDoll::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  scr_move_draw_trace(g, *this, kDoll.trail.n, kDoll.trail.a);
  draw_self();
}

// ---- a turret head ------------------------------------------------------------------------------

void TurretHead::create(Game& g) {
  const VoodooRow& r = kDoll;
  const o_enemy* first = aim_random_enemy(g);
  _aim = first ? first->id : plat::noone;
  sprite_index = r.head_sprite;
  image_speed = 1;  // at the sprite's own rate
  image_angle = 0;
  image_xscale = image_yscale = std::abs(persistent_scale(g, r.persistent));
  persistent_setup(g, *this, r.shot);
  _alarm_max[kLifeTimer] = r.volley * 30;  // slot 0 is its volley timer: a head never ends
  _alarm[kLifeTimer] = draw_in(g, r.first_volley) * _alarm_max[kLifeTimer];
}

void TurretHead::step(Game& g) {
  if (!g.rt.exists(_parent)) {  // its doll is gone, and so is the head
    instance_destroy();
    return;
  }
  const VoodooRow& r = kDoll;
  scr_alarm_count(g, _alarm);
  image_xscale = image_yscale = std::abs(persistent_scale(g, r.persistent));

  if (_alarm.ran_out(kLifeTimer)) {
    _alarm[kLifeTimer] = draw_in(g, r.next_volley) * _alarm_max[kLifeTimer] / cooldown_ratio(g, r.persistent.row);
    g.rt.instance_create(x, y, depth, r.bolt).direction = image_angle;
  }
  if (const plat::Instance* aim = g.rt.find(_aim)) {
    _direction = plat::point_direction(x, y, aim->x, aim->y);
    image_angle = head_turn(image_angle, _direction, r.head_turn / 30 * g.game_speed);
  } else {
    const o_enemy* next = jittered_nearest_enemy(g, kAimJitter);
    _aim = next ? next->id : plat::noone;
  }
}

void TurretHead::draw(Game& g) {
  scr_move_draw_trace(g, *this, kDoll.trail.n, kDoll.trail.a);
  draw_self();
}

// ---- a bolt -------------------------------------------------------------------------------------

void DollBolt::create(Game& g) {
  const VoodooRow& r = kDoll;
  sprite_index = r.bolt_sprite;
  image_speed = 0;
  image_alpha = r.bolt_alpha;
  speed = r.bolt_speed / 30;
  image_xscale = image_yscale = persistent_scale(g, r.shot);
  persistent_setup(g, *this, r.shot);
  _alarm_max[kLifeTimer] = _alarm[kLifeTimer] = r.bolt_life * 30;
}

void DollBolt::end_step(Game& g) {
  const VoodooRow& r = kDoll;
  scr_alarm_count(g, _alarm);
  speed = r.bolt_speed / 30 * g.game_speed;
  image_angle = direction;
  fired_end_test(g, *this, End::life_or_view);
  burst_in_box(g, kParticlesAbove, *this, pt::pt_white_0, r.bolt_shed * std::abs(image_xscale), r.bolt_glow.colour);
  scr_dmg_sprite(g, *this, 0, 0);
}

void DollBolt::draw(Game& g) {
  draw_glow(g, x, y, kDoll.bolt_glow, std::abs(image_xscale));
  scr_move_draw_trace(g, *this, kDoll.bolt_trail.n, kDoll.bolt_trail.a);
  draw_self();
}
