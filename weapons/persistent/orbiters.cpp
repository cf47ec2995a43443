#include "weapons/persistent/orbiters.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// Where the orbit angle lives and how the sprite turns.
enum class Turn {
  still,       // held in _image_angle; the sprite never turns (the Cross)
  with_orbit,  // held in the sprite angle: it turns with the orbit and snaps back to 0 with it
  along_path,  // held in _rot; the sprite points along its path (orbit angle + 90 x sign)
  spin,        // held in _rot; the sprite spins on its own, never reset
};

// The instance scales by the direction sign d, s the weapon size.
enum class Mirror {
  by_sign,          // d x s, |s|
  flipped_by_sign,  // d x s, -s
  turned_by_sign,   // d x s, d x s: the odd-numbered ones turned half a turn
  upside_by_sign,   // s, -s x d
};

// The particles it sheds per step at random points of its box: n x |s| (or n x s^2) of a type,
// and as many again of a second type when it has one.
struct Shed {
  int type = -1;
  double n = 0;
  bool squared = false;
  int second = -1;
};

}  // namespace

struct OrbiterRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  double orbit;  // degrees per second at a pace factor of 1
  Range pace;    // the pace factor, times the cooldown ratio of its draw
  Range radius;  // px, the whole range x |s|
  double slow;   // s
  Turn turn;
  double spin;   // degrees per second at a pace factor of 1 (spin only)
  Mirror mirror;
  bool random_frame;
  Glow glow;     // diameter x |s|
  Trail trail;   // n 0: none
  bool chain;    // hangs on a chain of links from the player
  Shed shed;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kDrift = 0.1;      // px per frame toward the new radius, also while the world stands
constexpr double kLinkSpacing = 4;  // px x s between the links of a chain

constexpr PersistentWeapon orbiter(int row, double base, DamageRefresh refresh, Cap cap = Cap::weapon_count) {
  return {row, base, cap, true, refresh};
}
constexpr auto kDmgUpAgain = DamageRefresh::every_step_dmg_up;
constexpr auto kEveryStep = DamageRefresh::every_step;
constexpr Trail kNoTrail{0, 0};
constexpr Trail kTrail{7, 0.4};
constexpr Range kPace{0.7, 1.3};
constexpr Range kRadius{16, 32};
constexpr WeaponLight kFlame{64};

// One weapon a row, over three lines:
//   type, sprite, {row, base damage, damage refresh, cap},
//   orbit (degrees/s), pace, radius (px x |s|), slow (s), turn, spin (degrees/s), mirror, random frame,
//   glow {diameter x |s|, colour, alpha}, trail {n, alpha}, chain, particles {type, n, x s^2, second type},
//   enemy shots, light
constexpr std::array kOrbiters = {
    OrbiterRow{obj::o_dmg_area_35, spr::s_dmg_area_35_0, orbiter(35, 500, kDmgUpAgain),  // Cross
               180, kPace, kRadius, 0, Turn::still, 0, Mirror::by_sign, false,
               {48, plat::c_white, 0.1}, kTrail, false, {pt::pt_white_0, 1}, Shots::blocked, kDark},
    OrbiterRow{obj::o_dmg_area_4, spr::s_dmg_area_4_0, orbiter(4, 190, kDmgUpAgain),  // Morning scythe
               180, kPace, kRadius, 0, Turn::along_path, 0, Mirror::upside_by_sign, false,
               {}, kTrail, false, {}, Shots::blocked, kDark},
    OrbiterRow{obj::o_dmg_area_9, spr::s_dmg_area_9_0, orbiter(9, 400, kEveryStep),  // Morgenshtern
               180, kPace, kRadius, 0, Turn::with_orbit, 0, Mirror::flipped_by_sign, false,
               {}, kTrail, true, {}, Shots::blocked, kDark},
    OrbiterRow{obj::o_dmg_area_12, spr::s_dmg_area_12_0, orbiter(12, 400, kEveryStep),  // Flame manuscript
               180, kPace, kRadius, 0, Turn::with_orbit, 0, Mirror::flipped_by_sign, false,
               {64, tint::yellow, 0.2}, kNoTrail, false, {pt::pt_fire_3, 3, true}, Shots::blocked, kFlame},
    OrbiterRow{obj::o_dmg_area_13, spr::s_dmg_area_13_0, orbiter(13, 210, kEveryStep),  // Ice manuscript
               180, kPace, kRadius, 4, Turn::with_orbit, 0, Mirror::flipped_by_sign, false,
               {64, tint::cyan, 0.2}, kNoTrail, false, {pt::pt_star_0, 3, true, pt::pt_star_1}, Shots::blocked,
               kDark},
    OrbiterRow{obj::o_dmg_area_47, spr::s_dmg_area_47_0, orbiter(47, 1300, kEveryStep),  // Sakura petals
               90, {0.5, 1.5}, {6, 48}, 0, Turn::with_orbit, 0, Mirror::flipped_by_sign, false,
               {64, tint::magenta, 0.2}, kNoTrail, false, {pt::pt_sakura_0, 3}, Shots::blocked, kDark},
    OrbiterRow{obj::o_dmg_area_52, spr::s_dmg_area_52_0, orbiter(52, 270, kDmgUpAgain),  // Witch's broom
               180, kPace, kRadius, 0, Turn::with_orbit, 0, Mirror::turned_by_sign, true,
               {}, kTrail, false, {}, Shots::blocked, kDark},
    OrbiterRow{obj::o_dmg_area_108, spr::s_dmg_area_108_0, orbiter(108, 175, kDmgUpAgain, Cap::twice),  // Reapers taunt
               140, kPace, kRadius, 0, Turn::spin, 400, Mirror::upside_by_sign, true,
               {}, kTrail, false, {}, Shots::blocked, kDark},
};

const OrbiterRow& row_of(plat::TypeId type) { return family_row(std::span<const OrbiterRow>(kOrbiters), type); }

}  // namespace

WeaponFacts Orbiter::facts(plat::TypeId kind) { return row_facts(std::span<const OrbiterRow>(kOrbiters), kind); }

namespace {

// The field that holds the orbit angle for a way of turning.
double Orbiter::*orbit_field(Turn t) {
  switch (t) {
    case Turn::still: return &Orbiter::_image_angle;
    case Turn::with_orbit: return &plat::Instance::image_angle;
    case Turn::along_path:
    case Turn::spin: return &Orbiter::_rot;
  }
  return &Orbiter::_image_angle;
}

}  // namespace

double& Orbiter::orbit() { return this->*orbit_field(row_->turn); }
double Orbiter::orbit_angle() const { return this->*orbit_field(row_->turn); }

void Orbiter::set_scales(double s) {
  const double d = image_xscale_delta;
  switch (row_->mirror) {
    case Mirror::by_sign: image_xscale = d * s, image_yscale = std::abs(s); break;
    case Mirror::flipped_by_sign: image_xscale = d * s, image_yscale = -s; break;
    case Mirror::turned_by_sign: image_xscale = d * s, image_yscale = d * s; break;
    case Mirror::upside_by_sign: image_xscale = s, image_yscale = -s * d; break;
  }
}

void Orbiter::create(Game& g) {
  const OrbiterRow& r = *(row_ = &row_of(object_index));
  const int n = persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = r.random_frame ? static_cast<double>(g.rt.random.irandom(99)) : 0;
  image_xscale_delta = parity_sign(n);
  set_scales(persistent_scale(g, r.persistent));
  image_angle = 0;
  _image_angle = 0;
  _rot = 0;
  _radius = 0;
  draw_orbit(g);
  persistent_setup(g, *this, r.persistent);
}

// A new pace (with the cooldown ratio of this moment) and a new radius to drift to, the whole
// range of radii times the size.
void Orbiter::draw_orbit(Game& g) {
  const OrbiterRow& r = *row_;
  const double s = std::abs(persistent_scale(g, r.persistent));
  _radius_new = g.rt.random.random_range(r.radius.lo * s, r.radius.hi * s);
  _angle_delta = g.rt.random.random_range(r.pace.lo, r.pace.hi) * cooldown_ratio(g, r.persistent.row);
}

void Orbiter::step(Game& g) {
  const OrbiterRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);

  const double s = persistent_scale(g, r.persistent);
  set_scales(s);
  const double sign = image_xscale_delta;
  if (r.turn == Turn::along_path) image_angle = _rot + 90 * sign;
  if (r.turn == Turn::spin) image_angle += r.spin / 30 * _angle_delta * sign * g.game_speed;

  const double shed = r.shed.n * (r.shed.squared ? s * s : std::abs(s));
  if (r.shed.type >= 0) burst_in_box(g, kParticlesAbove, *this, r.shed.type, shed);
  if (r.shed.second >= 0) burst_in_box(g, kParticlesAbove, *this, r.shed.second, shed);
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);

  double& angle = orbit();
  angle += r.orbit * _angle_delta * sign * g.game_speed / 30;
  if (angle >= 360 || angle <= -360) {
    angle = 0;
    _list_enemy_done.clear();  // a new orbit: every enemy may be hit again
    if (g.rt.random.irandom(1) == 0) draw_orbit(g);
  }
  if (std::abs(_radius - _radius_new) > kDrift) _radius += _radius < _radius_new ? kDrift : -kDrift;

  if (const plat::Instance* player = g.rt.first<o_player>()) {
    x = player->x + _radius * plat::dcos(angle);
    y = player->y - _radius * plat::dsin(angle);
  }
  scr_dmg_sprite(g, *this, r.slow, 0);
}

int chain_link_count(double length, double size) {
  const double spacing = kLinkSpacing * size;
  if (!(spacing > 0) || !(length > 0)) return 0;
  return static_cast<int>(std::ceil(std::min(length / spacing, 1e6)));
}

// Links from the player to the ball, frames 1 and 2 by turns, turned along the chain.
void Orbiter::draw_chain(Game& g) {
  const plat::Instance* player = g.rt.first<o_player>();
  if (!player) return;
  const double s = persistent_scale(g, row_->persistent);
  const double length = plat::point_distance(player->x, player->y, x, y);
  const double a = plat::point_direction(player->x, player->y, x, y);
  const double spacing = kLinkSpacing * s;
  for (int i = 0, n = chain_link_count(length, s); i < n; ++i)
    g.rt.canvas->sprite(sprite_index, i % 2 == 0 ? 1 : 2, player->x + plat::lengthdir_x(spacing * i, a),
                        player->y + plat::lengthdir_y(spacing * i, a), s, s, a, image_blend, image_alpha);
}

void Orbiter::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const OrbiterRow& r = *row_;
  draw_glow(g, x, y, r.glow, std::abs(image_xscale));
  if (r.trail.n > 0) scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
  if (r.chain) draw_chain(g);
  draw_self();
}
