#include "weapons/persistent/uroboros.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

struct UroborosRow {
  plat::TypeId type;
  plat::TypeId segment;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  double orbit;      // degrees per second at a pace factor of 1
  Range pace;        // the pace factor, times the cooldown ratio of its draw
  Range radius;      // px, the whole range x |s|
  double entries;    // x |s|, its whole part
  double spacing;    // px x s^2 / R
  double taper, scale_taper, bend_k, bend_cap;
  Glow glow;         // diameter x |s|, on the head and every segment
  Trail trail;
  int shed;          // a particle type, the whole part of weapon count / 2 a step
  Shots shots;
  WeaponLight light;
};

// The whole row:
//   type, segment type, sprite, {row, base damage, cap, chain, damage refresh},
//   orbit (degrees/s), pace, radius (px x |s|), entries (x |s|), spacing (px x s^2 / R),
//   spacing taper, scale taper, bend divisor, bend cap, glow, trail, particles, enemy shots, light
constexpr UroborosRow kUroboros{
    obj::o_dmg_area_57, obj::o_dmg_area_57_1, spr::s_dmg_area_57_0,
    {57, 500, Cap::weapon_count, true, DamageRefresh::every_step_dmg_up},
    60, {0.7, 1.3}, {16, 32}, 12, 3,
    1, 0.5, 2, 125, {32, tint::red, 0.1}, {3, 0.4}, pt::pt_tatsu_0, Shots::blocked, kDark};

constexpr double kHitPeriod = 2;    // s, then / R at each re-arming
constexpr double kDrift = 0.1;      // px per end step toward the new radius, also while the world stands
constexpr double kShedSpread = 8;   // px x size

}  // namespace

WeaponFacts Uroboros::facts(plat::TypeId kind) {
  return row_facts(std::span<const UroborosRow>(&kUroboros, 1), kind);
}
WeaponFacts UroborosSegment::facts(plat::TypeId) { return {kUroboros.shots, kUroboros.light}; }

// A new pace (with the cooldown ratio of this moment) and a new radius to drift to.
void Uroboros::draw_orbit(Game& g) {
  const UroborosRow& r = kUroboros;
  const double s = std::abs(persistent_scale(g, r.persistent));
  _angle_delta = g.rt.random.random_range(r.pace.lo, r.pace.hi) * cooldown_ratio(g, r.persistent.row);
  _radius_new = g.rt.random.random_range(r.radius.lo * s, r.radius.hi * s);
}

void Uroboros::create(Game& g) {
  const UroborosRow& r = kUroboros;
  const int n = persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = 0;
  image_xscale_delta = parity_sign(n);
  const double s = persistent_scale(g, r.persistent);
  image_xscale = image_xscale_delta * s;
  image_yscale = std::abs(s);
  _image_angle = 0;
  _radius = 0;
  const double size = std::abs(s);
  _radius_new = g.rt.random.random_range(r.radius.lo * size, r.radius.hi * size);
  _angle_delta = g.rt.random.random_range(r.pace.lo, r.pace.hi) * cooldown_ratio(g, r.persistent.row);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = kHitPeriod * 30;
  _alarm[kHitListTimer] = _alarm_max[kHitListTimer];
  body_.start(*this);
}

void Uroboros::end_step(Game& g) {
  const UroborosRow& r = kUroboros;
  const int row = r.persistent.row;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  const double s = persistent_scale(g, r.persistent);
  const double sign = image_xscale_delta;
  image_xscale = sign * s;
  image_yscale = std::abs(s);
  image_angle = _image_angle + 90;
  direction = _image_angle + 90 * sign;

  for (int k = 0, n = weapon_count(g, row) / 2; k < n; ++k) {
    double px = 0, py = 0;
    body_.random_point(g, kShedSpread * s, px, py);
    scr_pt_burst(g, kParticlesAbove, px, py, r.shed, 1);
  }
  const double ratio = cooldown_ratio(g, row);
  if (g.game_speed != 0 && !truth(_dest)) {
    const int length = static_cast<int>(std::floor(r.entries * std::abs(s)));
    const BodyLinks links{r.spacing * s * s / ratio, r.taper, r.bend_k, r.bend_cap};
    body_.step(x, y, direction, length, links, [&](double px, double py) {
      return g.rt.instance_create(px, py, piece_depth(depth, body_.size()), r.segment).id;
    });
  }
  body_.dress(g, *this, _dmg, {r.scale_taper, 0, 1, BodyFrames::tail});

  _image_angle += r.orbit / 30 * _angle_delta * sign * g.game_speed;
  if (_image_angle >= 360 || _image_angle <= -360) {
    _image_angle = 0;
    _list_enemy_done.clear();  // a new turn: the head may hit again
    if (g.rt.random.irandom(1) == 0) draw_orbit(g);
  }
  if (std::abs(_radius - _radius_new) > kDrift) _radius += _radius < _radius_new ? kDrift : -kDrift;
  if (const plat::Instance* player = g.rt.first<o_player>()) {
    x = player->x + _radius * plat::dcos(_image_angle);
    y = player->y - _radius * plat::dsin(_image_angle);
  }
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
    body_.forget_hits(g);
  }
  body_.hit(g, *this);
}

void Uroboros::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  draw_glow(g, x, y, kUroboros.glow, std::abs(image_xscale));
  scr_move_draw_trace(g, *this, kUroboros.trail.n, kUroboros.trail.a);
  draw_self();
}

void UroborosSegment::create(Game& g) {
  BodySegment::create(g);
  sprite_index = kUroboros.sprite;
  image_index = 1;
  set_kind(SegmentKind::plain);
}

void UroborosSegment::draw(Game& g) {
  draw_glow(g, x, y, kUroboros.glow, std::abs(image_xscale));
  scr_move_draw_trace(g, *this, kUroboros.trail.n, kUroboros.trail.a);
  draw_self();
}
