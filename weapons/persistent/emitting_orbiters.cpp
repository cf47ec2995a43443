#include "weapons/persistent/emitting_orbiters.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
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

// How a carrier's sprite shows its frames.
enum class Frames { first_still, random_still, animated };

// When a carrier first emits: at a random part of its period, or after the whole of it.
enum class FirstEmit { random_part, whole_period };

// Where a carrier sheds its particles: in its box, or along the bottom edge of its box.
enum class ShedAt { box, bottom };

// What the carrier does with its new companion.
enum class Hand {
  none,
  parent,       // the companion follows it
  parent_key,   // ... and starts beyond the enemy it aims at, as far from it as the carrier
};

struct CarrierShed {
  int type = -1;
  double n = 0;  // x |s| per step
  ShedAt at = ShedAt::box;
};

}  // namespace

struct EmitterRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  double k;            // size factor; 0: the beat's pulse factor instead
  Frames frames;
  bool hit_list_by_ratio;
  double period;       // s between companions, before the cooldown ratio
  FirstEmit first;
  bool next_random;    // re-armed with a factor of 0.9 to 1.1
  bool pace_by_ratio;  // the pace drawn at create times the cooldown ratio
  Range radius;        // px, not scaled by the size
  double drift;        // px per second toward the new radius, also while the world stands
  double pulse;        // the beat's height at each companion; 0: no beat
  Glow glow;           // diameter x |s|
  CarrierShed shed;
  plat::TypeId companion;
  Hand hand;
  Shots shots;
  WeaponLight light;
};

struct OrbiterBoltRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;  // its carrier's row
  double launch, speed;         // px per second at create and at every step
  bool bounces;                 // in the view, hit by contact (its list emptied when it touches nothing)
  Glow glow;                    // diameter x |s|
  Trail trail;                  // n 0: none, and its sprite is not drawn
  int shed;
  double shed_n;                // x s^2 per step
  Shots shots;
  WeaponLight light;
};

struct OrbiterKeyRow {
  plat::TypeId type;
  PersistentWeapon persistent;
  Shots shots;
  WeaponLight light;
};

struct OrbiterRingRow {
  plat::TypeId type;
  PersistentWeapon persistent;
  double stop;  // s
  plat::Colour colour;
  int shed;     // particles inside the disc, -1: none
  Shots shots;
  WeaponLight light;
};

struct CameraFlashRow {
  plat::TypeId type;
  PersistentWeapon persistent;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kOrbit = 45;             // degrees per second at a pace factor of 1
constexpr Range kPace{0.5, 1.5};
constexpr double kHitPeriod = 0.5;        // s
constexpr Range kFirstPart{0.1, 1};       // x the period
constexpr Range kNextFactor{0.9, 1.1};
constexpr double kRadiusGap = 0.1;        // px: closer than this, the radius stops drifting
constexpr Trail kTrail{7, 0.4};
constexpr double kCompanionLife = 0.3;    // s: rings and the flash
constexpr double kBoltLife = 3, kKeyLife = 3;
constexpr double kKeySpeed = 160;
constexpr int kKeyFrames = 6;             // the last two are golden
constexpr Glow kKeyGlow{24, plat::c_white, 0.15};
constexpr double kRingRadius = 32;        // x s
constexpr double kRingAlpha = 0.15;
constexpr double kRingShed = 0.3;         // tries per px of radius, times the life left
constexpr double kFlashRadius = 32, kFlashGlow = 96, kFlashGlowAlpha = 0.7, kFlashShed = 3;
constexpr double kFlashAlpha = 0.3;
constexpr double kFlashDepth = -10000002;
constexpr plat::Colour kGreen = 1166471;  // red 135, green 204, blue 17
constexpr plat::Colour kGrey = 8421504;

constexpr PersistentWeapon carrier(int row, double base) {
  return {row, base, Cap::weapon_count, false, DamageRefresh::every_step};
}
// A companion is under no cap (its cap column is never tested) and keeps its damage.
constexpr PersistentWeapon companion(int row, double base) { return {row, base, Cap::one, false, DamageRefresh::none}; }

// One carrier a row, over three lines:
//   type, sprite, {row, base damage}, size factor (0: the beat), frames, hit list / R,
//   companion period (s), first companion, next ones 0.9 to 1.1, pace x R at create, radius (px), drift (px/s),
//   beat, glow {diameter x |s|, colour, alpha}, particles {type, n x |s|, where}, companion, hand, shots, light
constexpr std::array kCarriers = {
    EmitterRow{obj::o_dmg_area_72, spr::s_dmg_area_72_0, carrier(72, 80), 0.9, Frames::first_still, false,  // Demon summon scroll
               4, FirstEmit::random_part, true, true, {16, 128}, 3,
               0, {64, tint::yellow, 0.3}, {pt::pt_cipher_1, 3}, obj::o_dmg_area_72_1, Hand::none, Shots::blocked,
               WeaponLight{64}},
    EmitterRow{obj::o_dmg_area_80, spr::s_dmg_area_80_0, carrier(80, 80), 0.8, Frames::random_still, true,  // Lock of thouthends keys
               3, FirstEmit::whole_period, false, false, {16, 128}, 3,
               0, {48, plat::c_white, 0.2}, {}, obj::o_dmg_area_80_1, Hand::parent_key, Shots::blocked, kDark},
    EmitterRow{obj::o_dmg_area_81, spr::s_dmg_area_81_0, carrier(81, 80), 0, Frames::random_still, true,  // Heart of The Danko
               1, FirstEmit::random_part, true, false, {16, 96}, 6,
               1.25, {64, tint::red, 0.2}, {}, obj::o_dmg_area_81_1, Hand::parent, Shots::blocked, kDark},
    EmitterRow{obj::o_dmg_area_99, spr::s_dmg_area_99_0, carrier(99, 80), 1, Frames::animated, false,  // Brain in jar
               3, FirstEmit::random_part, true, true, {16, 64}, 3,
               0, {48, kGreen, 0.3}, {pt::pt_brain_0, 3, ShedAt::bottom}, obj::o_dmg_area_99_1, Hand::none,
               Shots::blocked, kDark},
    EmitterRow{obj::o_dmg_area_100, spr::s_dmg_area_100_0, carrier(100, 150), 0.85, Frames::animated, false,  // Camera
               8, FirstEmit::random_part, true, true, {16, 64}, 3,
               0, {48, kGreen, 0.3}, {}, obj::o_dmg_area_100_1, Hand::none, Shots::blocked, kDark},
    EmitterRow{obj::o_dmg_area_104, spr::s_dmg_area_104_0, carrier(104, 400), 0, Frames::random_still, true,  // Sand Clock
               15, FirstEmit::random_part, true, false, {16, 96}, 6,
               1.15, {64, kGrey, 0.2}, {}, obj::o_dmg_area_104_1, Hand::parent, Shots::blocked, kDark},
};

// One bolt a row:
//   type, sprite, {carrier's row, base damage}, speed at create and in flight (px/s), bounces,
//   glow {diameter x |s|, colour, alpha}, trail (n 0: the sprite is not drawn), particles, n x s^2, shots, light
constexpr std::array kBolts = {
    OrbiterBoltRow{obj::o_dmg_area_72_1, spr::s_dmg_area_72_1, companion(72, 600), 90, 160, false,  // demon bolt
            {64, tint::cyan, 0.2}, {0, 0}, pt::pt_cipher_0, 2, Shots::pass, WeaponLight{32}},
    OrbiterBoltRow{obj::o_dmg_area_99_1, spr::s_dmg_area_99_1, companion(99, 360), 260, 260, true,  // brain bolt
            {32, kGreen, 0.2}, {11, 0.7}, pt::pt_brain_1, 3, Shots::blocked, WeaponLight{32}},
};
//   type, {carrier's row, base damage}, shots, light
constexpr std::array kKeys = {OrbiterKeyRow{obj::o_dmg_area_80_1, companion(80, 1000), Shots::blocked, kDark}};
//   type, {carrier's row, base damage}, stop (s), colour, particles, shots, light
constexpr std::array kRings = {
    OrbiterRingRow{obj::o_dmg_area_81_1, companion(81, 700), 0, plat::c_white, -1, Shots::blocked, kDark},   // heart ring
    OrbiterRingRow{obj::o_dmg_area_104_1, companion(104, 0), 1, kGrey, pt::pt_white_0, Shots::pass, kDark},  // time-stop ring
};
//   type, {carrier's row, base damage}, shots, light. The flash stops nothing: its stop sets no timer.
constexpr std::array kFlashes = {
    CameraFlashRow{obj::o_dmg_area_100_1, companion(100, 150), Shots::blocked, WeaponLight{32}}};

template <class Row, std::size_t N>
const Row& find_row(const std::array<Row, N>& rows, plat::TypeId type) {
  return family_row(std::span<const Row>(rows), type);
}

double draw_in(Game& g, Range r) { return g.rt.random.random_range(r.lo, r.hi); }

// A companion's common start: its carrier's size and damage, fixed, its life and an empty list.
void companion_setup(Game& g, PersistentWeaponObject& w, const PersistentWeapon& p, double life_s) {
  w.image_speed = 0;
  const double s = persistent_scale(g, p);
  w.image_xscale = w.image_yscale = s;
  persistent_setup(g, w, p);
  w._alarm_max[kLifeTimer] = w._alarm[kLifeTimer] = life_s * 30;
}

}  // namespace

WeaponFacts EmittingOrbiter::facts(plat::TypeId kind) { return row_facts(std::span<const EmitterRow>(kCarriers), kind); }
WeaponFacts OrbiterBolt::facts(plat::TypeId kind) { return row_facts(std::span<const OrbiterBoltRow>(kBolts), kind); }
WeaponFacts OrbiterKey::facts(plat::TypeId kind) { return row_facts(std::span<const OrbiterKeyRow>(kKeys), kind); }
WeaponFacts OrbiterRing::facts(plat::TypeId kind) { return row_facts(std::span<const OrbiterRingRow>(kRings), kind); }
WeaponFacts CameraFlash::facts(plat::TypeId kind) { return row_facts(std::span<const CameraFlashRow>(kFlashes), kind); }

// ---- the carriers ----------------------------------------------------------------------------

void EmittingOrbiter::create(Game& g) {
  const EmitterRow& r = *(row_ = &find_row(kCarriers, object_index));
  const int n = persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = r.frames == Frames::animated ? 0.25 : 0;
  image_index = r.frames == Frames::random_still ? static_cast<double>(g.rt.random.irandom(99)) : 0;
  image_xscale_delta = parity_sign(n);
  _xscale = 1;
  const double s = weapon_size(g, r.persistent.row) * (r.pulse > 0 ? _xscale : r.k);
  image_xscale = image_yscale = s;
  _radius = 0;
  _radius_new = draw_in(g, r.radius);
  _image_angle = 0;
  const double ratio = cooldown_ratio(g, r.persistent.row);
  _angle_delta = draw_in(g, kPace) * (r.pace_by_ratio ? ratio : 1);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = _alarm[kHitListTimer] = kHitPeriod * 30;
  _alarm_max[kCompanionTimer] = r.period * 30;
  _alarm[kCompanionTimer] =
      (r.first == FirstEmit::random_part ? draw_in(g, kFirstPart) : 1) * _alarm_max[kCompanionTimer];
}

void EmittingOrbiter::step(Game& g) {
  const EmitterRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  const double ratio = cooldown_ratio(g, r.persistent.row);

  const double s = weapon_size(g, r.persistent.row) * (r.pulse > 0 ? _xscale : r.k);
  image_xscale = image_yscale = s;
  if (r.shed.type >= 0) {
    if (r.shed.at == ShedAt::box) {
      burst_in_box(g, kParticlesAbove, *this, r.shed.type, r.shed.n * std::abs(s));
    } else {
      plat::Box edge = g.rt.collision->bbox(*this);
      edge.top = edge.bottom;
      scr_pt_burst_box(g, kParticlesAbove, edge, r.shed.type, particle_count(r.shed.n * std::abs(s)));
    }
  }
  if (r.pulse > 0 && _xscale > 1) _xscale -= ratio / 30;  // not scaled by game speed
  persistent_keep_alive(*this);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = kHitPeriod * 30 / (r.hit_list_by_ratio ? ratio : 1);
    _list_enemy_done.clear();
  }
  if (_alarm.ran_out(kCompanionTimer)) {
    if (r.pulse > 0) _xscale = r.pulse;
    _alarm[kCompanionTimer] = (r.next_random ? draw_in(g, kNextFactor) : 1) * _alarm_max[kCompanionTimer] / ratio;
    emit(g);
  }

  const double sign = image_xscale_delta;
  _image_angle += kOrbit / 30 * _angle_delta * sign * g.game_speed;
  if (_image_angle >= 360 || _image_angle <= -360) {
    _image_angle = 0;
    if (g.rt.random.irandom(1) == 0) {
      _angle_delta = draw_in(g, kPace) * ratio;
      _radius_new = draw_in(g, r.radius);
    }
  }
  if (std::abs(_radius - _radius_new) > kRadiusGap) _radius += (_radius < _radius_new ? 1 : -1) * r.drift / 30;
  if (const plat::Instance* player = g.rt.first<o_player>()) {
    x = player->x + _radius * plat::dcos(_image_angle);
    y = player->y - _radius * plat::dsin(_image_angle);
  }
  manual_hit_sprite(g, *this);
}

// The companion at the carrier, where the previous step left it. The Lock's key starts beyond
// the enemy nearest a point jittered about the player, twice as far from the lock as the enemy.
void EmittingOrbiter::emit(Game& g) {
  const EmitterRow& r = *row_;
  plat::Instance& made = g.rt.instance_create(x, y, depth, r.companion);
  if (r.hand == Hand::parent) static_cast<OrbiterRing&>(made)._parent = id;
  if (r.hand != Hand::parent_key) return;
  static_cast<OrbiterKey&>(made)._parent = id;
  if (const o_enemy* e = jittered_nearest_enemy(g, kAimJitter)) {
    made.x = x + 2 * (e->x - x);
    made.y = y + 2 * (e->y - y);
  }
}

void EmittingOrbiter::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  draw_glow(g, x, y, row_->glow, std::abs(image_xscale));
  scr_move_draw_trace(g, *this, kTrail.n, kTrail.a);
  draw_self();
}

// ---- the bolts ---------------------------------------------------------------------------------

void OrbiterBolt::create(Game& g) {
  const OrbiterBoltRow& r = *(row_ = &find_row(kBolts, object_index));
  sprite_index = r.sprite;
  companion_setup(g, *this, r.persistent, kBoltLife);
  image_alpha = 0.3;
  speed = r.launch / 30;
  direction = g.rt.random.random(360);
  if (const o_enemy* e = jittered_nearest_enemy(g, kAimJitter)) direction = plat::point_direction(x, y, e->x, e->y);
  image_angle = direction;
}

void OrbiterBolt::step(Game& g) {
  const OrbiterBoltRow& r = *row_;
  scr_alarm_count(g, _alarm);
  speed = r.speed / 30 * g.game_speed;
  if (r.bounces) {
    image_angle = direction;
    bounce_off_view(g, *this);
  }
  fired_end_test(g, *this);
  burst_in_box(g, kParticlesAbove, *this, r.shed, r.shed_n * image_xscale * image_xscale);
  if (r.bounces)
    scr_dmg_sprite(g, *this, 0, 0);
  else
    manual_hit_sprite(g, *this);
}

void OrbiterBolt::draw(Game& g) {
  const OrbiterBoltRow& r = *row_;
  draw_glow(g, x, y, r.glow, std::abs(image_xscale));
  if (r.trail.n == 0) return;
  scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
  draw_self();
}

// ---- the key -----------------------------------------------------------------------------------

void OrbiterKey::create(Game& g) {
  row_ = &find_row(kKeys, object_index);
  sprite_index = spr::s_dmg_area_80_1;
  companion_setup(g, *this, row_->persistent, kKeyLife);
  image_index = static_cast<double>(g.rt.random.irandom(kKeyFrames - 1));
  _col = image_index >= kKeyFrames - 2 ? tint::yellow : plat::c_white;
  speed = kKeySpeed / 30;
  direction = g.rt.random.random(360);
  image_angle = direction;
  _parent = plat::noone;
}

void OrbiterKey::step(Game& g) {
  scr_alarm_count(g, _alarm);
  speed = kKeySpeed / 30 * g.game_speed;
  image_angle = direction;  // the heading of the previous step
  if (const plat::Instance* lock = g.rt.find(_parent)) {
    direction = plat::point_direction(x, y, lock->x, lock->y);
    if (g.rt.collision->holds_point(*lock, x, y)) _alarm[kLifeTimer] = 0;  // home
  }
  fired_end_test(g, *this);
  manual_hit_sprite(g, *this);
}

void OrbiterKey::draw(Game& g) {
  draw_glow(g, x, y, kKeyGlow.diameter * std::abs(image_xscale), _col, kKeyGlow.alpha);
  scr_move_draw_trace(g, *this, kTrail.n, kTrail.a);
  draw_self();
}

// ---- the rings ---------------------------------------------------------------------------------

void OrbiterRing::create(Game& g) {
  const OrbiterRingRow& r = *(row_ = &find_row(kRings, object_index));
  sprite_index = spr::s_dmg_area_81_1;  // its mask, scaled by the radius; never drawn
  companion_setup(g, *this, r.persistent, kCompanionLife);
  _radius = kRingRadius * image_xscale;
  _xscale = 0;
}

void OrbiterRing::step(Game& g) {
  const OrbiterRingRow& r = *row_;
  scr_alarm_count(g, _alarm);
  const double radius = _xscale;
  image_xscale = image_yscale = radius;
  if (r.shed >= 0)
    burst_square_in_circle(g, kParticlesBelow, x, y, radius, r.shed,
                           std::abs(radius) * kRingShed * life_fraction(*this));
  _xscale += _radius / 9 * g.game_speed;
  fired_end_test(g, *this);
  if (const plat::Instance* carrier = g.rt.find(_parent)) {
    x = carrier->x;
    y = carrier->y;
  }
  scr_dmg_circle(g, *this, radius, 0, r.stop);
}

void OrbiterRing::draw(Game& g) {
  g.rt.canvas->circle(x, y, image_xscale, row_->colour, kRingAlpha * life_fraction(*this));
}

// ---- the flash ---------------------------------------------------------------------------------

void CameraFlash::create(Game& g) {
  row_ = &find_row(kFlashes, object_index);
  sprite_index = spr::s_dmg_area_100_1;  // its mask; never drawn
  companion_setup(g, *this, row_->persistent, kCompanionLife);
  image_alpha = kFlashAlpha;
  depth = kFlashDepth;
}

void CameraFlash::step(Game& g) {
  scr_alarm_count(g, _alarm);
  image_alpha = life_fraction(*this);
  const double s = image_xscale;
  burst_square_in_circle(g, kParticlesBelow, x, y, kFlashRadius * s, pt::pt_white_0, kFlashShed * std::abs(s));
  fired_end_test(g, *this);
  scr_dmg_circle(g, *this, kFlashRadius * s, 0, 0);
}

void CameraFlash::draw(Game& g) {
  draw_glow(g, x, y, kFlashGlow * std::abs(image_xscale), plat::c_white, kFlashGlowAlpha * image_alpha);
}
