/*
 * Keeps each beam fixed to the player and has it hurt enemies under its sprite, with one table row
 * per weapon supplying its numbers. Creation finds the row and rolls the random factors, and each
 * step then follows the whip or the ray path according to the row's kind. Both paths size the
 * sprite, run the shared upkeep, turn, move to the player and only then test for hits. The list of
 * enemies already hurt is emptied on a timer, which is what lets a beam that stays on an enemy
 * hurt it again.
 */
#include "weapons/persistent/beams.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

enum class Kind { whip, ray };

}  // namespace

struct BeamRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  Kind kind;
  // One lash is 180 degrees of phase, so at a speed factor of 1 a rate of 180 gives a lash of one
  // second and 270 one of two thirds of a second.
  double lash;       // a whip's lash rate, degrees of phase per second
  Range thickness;   // a whip's thickness factor at each new lash
  int shed;          // s per step into the ground-level system
  Trail trail;
  double alpha;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kHitPeriod = 0.25;  // s, then / R at each re-arming
constexpr Range kFirstFactor{0.7, 1.3};
constexpr Range kLashFactor{0.5, 1.5};
constexpr double kTurn = 22.5;      // degrees per second at a factor of 1, not scaled by game speed
constexpr double kSweep = 18;       // degrees per second at a factor of 1
constexpr double kRayLength = 10;   // x s
constexpr double kRayBase = 8;      // px from the player along the ray
constexpr double kSparkX = 4, kSparkY = 2;

// Fills in what all rows share, so a row gives only its number, base damage and, where it differs,
// its cap.
constexpr PersistentWeapon beam(int row, double base, Cap cap = Cap::weapon_count) {
  return {row, base, cap, true, DamageRefresh::every_step_dmg_up};
}

// One weapon a row:
//   type, sprite, {row, base damage, cap}, kind, lash rate (degrees/s), new-lash thickness factor,
//   particles (s per step), trail {n, alpha}, alpha, enemy shots, light
constexpr std::array kBeams = {
    BeamRow{obj::o_dmg_area_14, spr::s_dmg_area_14_0, beam(14, 270), Kind::whip, 180, {0.7, 1.3},  // Asabikeshiinh
            pt::pt_tentacles_0, {7, 0.4}, 0.5, Shots::blocked, kDark},
    BeamRow{obj::o_dmg_area_92, spr::s_dmg_area_92_0, beam(92, 65, Cap::thrice), Kind::whip, 270, {0.5, 1.5},  // Krampus horn
            pt::pt_tentacles_1, {7, 0.4}, 0.5, Shots::blocked, kDark},
    BeamRow{obj::o_dmg_area_63, spr::s_dmg_area_63_0, beam(63, 150), Kind::ray, 0, {},  // Light ray
            pt::pt_sun_glaive_0, {15, 0.2}, 1, Shots::blocked, kDark},
};

const BeamRow& row_of(plat::TypeId type) { return family_row(std::span<const BeamRow>(kBeams), type); }

double draw_in(Game& g, Range r) { return g.rt.random.random_range(r.lo, r.hi); }
double side(Game& g) { return g.rt.random.irandom(1) == 0 ? -1 : 1; }

// The box has no extent, so the particle appears exactly at the point.
void spark(Game& g, int system, double x, double y, int type) {
  scr_pt_burst_box(g, system, {x, y, x, y}, type, 1);
}

}  // namespace

WeaponFacts Beam::facts(plat::TypeId kind) { return row_facts(std::span<const BeamRow>(kBeams), kind); }

// The result may leave the range 0 to 360, so the caller wraps it. From 350 toward 10 with a step
// of 0.75, the difference is -340, below -180, so the angle goes up to 350.75 and on through 360
// rather than back the long way.
double whip_turn(double angle, double bearing, double a) {
  const double d = bearing - angle;
  if (!(std::abs(d) > a)) return angle;
  const bool up = (d > 0 && d <= 180) || d < -180;
  return angle + (up ? a : -a);
}

void Beam::create(Game& g) {
  const BeamRow& r = *(row_ = &row_of(object_index));
  const int n = persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  image_alpha = r.alpha;
  image_angle = 0;
  const double s = weapon_size(g, r.persistent.row);
  const double ratio = cooldown_ratio(g, r.persistent.row);
  _angle_delta = draw_in(g, kFirstFactor) * ratio;
  if (r.kind == Kind::whip) {
    image_index = static_cast<double>(g.rt.random.irandom(99));
    _direction = 0;
    image_xscale = s;
    // At phase 0 the whip has no size; the step derives both scales from the phase.
    image_yscale = 0;
    _scale = 0;
    _scale_delta = draw_in(g, kFirstFactor) * ratio;
    _scale_delta_y = side(g);
  } else {
    image_index = 0;
    // Holds the ray's sweep sign for its whole life: step_ray reads it back for the mirroring and
    // for the direction of rotation.
    image_xscale_delta = parity_sign(n);
    image_xscale = kRayLength * s;
    image_yscale = -s * image_xscale_delta;
  }
  persistent_setup(g, *this, r.persistent);
  // 7.5 steps at 30 a second. This first period is not divided by the cooldown ratio; later ones
  // are.
  _alarm_max[kHitListTimer] = _alarm[kHitListTimer] = kHitPeriod * 30;
}

void Beam::step(Game& g) {
  // The timers count down first, so the tests further on see this step's values.
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, row_->persistent);
  if (row_->kind == Kind::whip)
    step_whip(g);
  else
    step_ray(g);
}

void Beam::step_whip(Game& g) {
  const BeamRow& r = *row_;
  const double s = weapon_size(g, r.persistent.row);
  const double ratio = cooldown_ratio(g, r.persistent.row);
  // Phase 0 gives no length, 30 half, 90 the full size and 180 none again.
  image_xscale = std::abs(plat::dsin(_scale)) * s;
  // Thickness follows length, and the sign of the factor picks the side the sprite is flipped to.
  image_yscale = -image_xscale * _scale_delta_y;
  burst_in_box(g, kParticlesBelow, *this, r.shed, s);
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  if (_alarm.ran_out(kHitListTimer)) {
    _list_enemy_done.clear();
    _alarm[kHitListTimer] = kHitPeriod * 30 / ratio;
  }

  const o_player* player = g.rt.first<o_player>();
  const plat::Instance* target = player ? g.rt.collision->nearest(player->x, player->y, obj::o_enemy) : nullptr;
  _aim = target ? target->id : plat::noone;
  if (target) {
    // Turns toward the bearing stored a step ago, by 0.75 degrees at a factor of 1; the new
    // bearing is taken afterwards.
    image_angle = whip_turn(image_angle, _direction, kTurn / 30 * _angle_delta);  // also while the world stands
    _direction = plat::point_direction(x, y, target->x, target->y);
  }
  if (image_angle >= 360) image_angle -= 360;
  if (image_angle < 0) image_angle += 360;

  _scale += r.lash / 30 * _scale_delta * g.game_speed;
  if (_scale >= 180) {  // a new lash, at the target's bearing
    // Subtracting keeps the overshoot, so a phase of 183 starts the next lash at 3.
    _scale -= 180;
    // Without a target this is the last known bearing, or 0 if there has never been one.
    image_angle = _direction;
    _scale_delta = draw_in(g, kLashFactor) * ratio;
    const double sign = side(g);  // the side before the thickness: seeded runs replay so
    _scale_delta_y = sign * draw_in(g, r.thickness);
    _angle_delta = draw_in(g, kLashFactor) * ratio;
    image_index = static_cast<double>(g.rt.random.irandom(99));
  }
  if (player) {
    x = player->x;
    y = player->y;
  }
  scr_dmg_sprite(g, *this, 0, 0);
}

void Beam::step_ray(Game& g) {
  const BeamRow& r = *row_;
  const double s = weapon_size(g, r.persistent.row);
  const double sign = image_xscale_delta;
  image_xscale = kRayLength * s;
  image_yscale = -s * sign;
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  // The drawn length of the ray in pixels, so sparks are spread along all of it.
  const double reach = kRayLength * s * g.rt.sprites.get(sprite_index).width();
  for (int k = 0, n = particle_count(std::abs(s)); k < n; ++k) {
    const double d = g.rt.random.random(reach);
    spark(g, kParticlesBelow, x + plat::lengthdir_x(d, image_angle), y + plat::lengthdir_y(d, image_angle), r.shed);
  }
  if (_alarm.ran_out(kHitListTimer)) {
    _list_enemy_done.clear();
    _alarm[kHitListTimer] = kHitPeriod * 30 / cooldown_ratio(g, r.persistent.row);
  }
  image_angle += kSweep / 30 * _angle_delta * sign * g.game_speed;
  // A full turn either way restarts at exactly 0. Half the time a new speed is drawn with the
  // current cooldown ratio; otherwise the old factor stays, along with the ratio it was drawn
  // with.
  if (image_angle >= 360 || image_angle <= -360) {
    image_angle = 0;
    if (g.rt.random.irandom(1) == 0) _angle_delta = draw_in(g, kFirstFactor) * cooldown_ratio(g, r.persistent.row);
  }
  if (const o_player* player = g.rt.first<o_player>()) {
    x = player->x + plat::lengthdir_x(kRayBase, image_angle);
    y = player->y + plat::lengthdir_y(kRayBase, image_angle);
  }
  // Enemies hurt in this step are those added past this size, so it must be read after the timed
  // clearing above and before the hit test.
  const std::size_t before = _list_enemy_done.size();
  manual_hit_sprite(g, *this);
  for (std::size_t k = before; k < _list_enemy_done.size(); ++k)
    if (const plat::Instance* e = g.rt.find(_list_enemy_done[k])) {
      const double dy = g.rt.random.random_range(-kSparkY, kSparkY);  // y before x: seeded runs replay so
      const double dx = g.rt.random.random_range(-kSparkX, kSparkX);
      spark(g, kParticlesAbove, e->x + dx, e->y + dy, pt::pt_fire_1);
    }
}

void Beam::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  // The trail goes first so that the beam itself lies over it.
  scr_move_draw_trace(g, *this, row_->trail.n, row_->trail.a);
  draw_self();
}
