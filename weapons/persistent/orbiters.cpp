#include "weapons/persistent/orbiters.h"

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

// The particles it sheds: n x |s| of one type per step, in its bounding box.
struct Shed {
  int type;
  double n;
};

}  // namespace

struct OrbiterRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  double orbit;  // degrees per second at a pace factor of 1
  Range pace;    // the pace factor, times the cooldown ratio of its draw
  Range radius;  // px: lo to hi x |s|
  double slow;   // s
  Glow glow;     // diameter x |s|
  Trail trail;
  Shed shed;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kDrift = 0.1;  // px per frame toward the new radius, also while the world stands

// One weapon a row, over two lines:
//   type, sprite, {row, base damage, cap, chain, damage refresh},
//   orbit (degrees/s), pace, radius (px, the top x |s|), slow (s), glow {diameter x |s|, colour, alpha},
//   trail {n, alpha}, particles {type, n x |s|}, enemy shots, light
constexpr std::array kOrbiters = {
    // Cross
    OrbiterRow{obj::o_dmg_area_35, spr::s_dmg_area_35_0, {35, 500, Cap::weapon_count, true, DamageRefresh::every_step_dmg_up},
               180, {0.7, 1.3}, {16, 32}, 0, {48, plat::c_white, 0.1}, {7, 0.4}, {pt::pt_white_0, 1}, Shots::blocked, kDark},
};

const OrbiterRow& row_of(plat::TypeId type) { return family_row(std::span<const OrbiterRow>(kOrbiters), type); }

}  // namespace

WeaponFacts Orbiter::facts(plat::TypeId kind) { return row_facts(std::span<const OrbiterRow>(kOrbiters), kind); }

void Orbiter::create(Game& g) {
  const OrbiterRow& r = *(row_ = &row_of(object_index));
  const int n = persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  image_xscale_delta = parity_sign(n);
  const double s = persistent_scale(g, r.persistent);
  image_xscale = image_xscale_delta * s;
  image_yscale = s;
  _image_angle = 0;
  _radius = 0;
  draw_orbit(g);
  persistent_setup(g, *this, r.persistent);
}

// A new pace (with the cooldown ratio of this moment) and a new radius to drift to.
void Orbiter::draw_orbit(Game& g) {
  const OrbiterRow& r = *row_;
  const double s = std::abs(image_yscale);
  _radius_new = g.rt.random.random_range(r.radius.lo, r.radius.hi * s);
  _angle_delta = g.rt.random.random_range(r.pace.lo, r.pace.hi) * cooldown_ratio(g, r.persistent.row);
}

void Orbiter::step(Game& g) {
  const OrbiterRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);

  const double s = persistent_scale(g, r.persistent);
  image_xscale = image_xscale_delta * s;
  image_yscale = s;

  burst_in_box(g, kParticlesAbove, *this, r.shed.type, r.shed.n * std::abs(s));
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);

  _image_angle += r.orbit * _angle_delta * image_xscale_delta * g.game_speed / 30;
  if (_image_angle >= 360 || _image_angle <= -360) {
    _image_angle = 0;
    _list_enemy_done.clear();  // a new orbit: every enemy may be hit again
    if (g.rt.random.irandom(1) == 0) draw_orbit(g);
  }
  if (std::abs(_radius - _radius_new) > kDrift) _radius += _radius < _radius_new ? kDrift : -kDrift;

  if (const plat::Instance* player = g.rt.first<o_player>()) {
    x = player->x + _radius * plat::dcos(_image_angle);
    y = player->y - _radius * plat::dsin(_image_angle);
  }
  scr_dmg_sprite(g, *this, r.slow, 0);
}

void Orbiter::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const OrbiterRow& r = *row_;
  draw_glow(g, x, y, r.glow, std::abs(image_yscale));
  scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
  draw_self();
}
