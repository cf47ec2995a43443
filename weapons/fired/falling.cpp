#include "weapons/fired/falling.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/fired/lobbed_throws.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// How a thing falls: straight down onto its point, stopping dead (drop); along a slanting line
// at a steady speed, stopping short of its point (slant); or tumbling through the whole view
// (tumble).
enum class Fall { drop, slant, tumble };

// Particles: n x s squared (fire stream) or n x |s| of up to two types.
struct Sparks {
  std::array<int, 2> types{-1, -1};
  double n = 0;
};

constexpr int kMarkFrame = 1;  // the meteorite's and the star's mark on the ground
constexpr double kLandedLife = 1;  // s left after the landing

// The light of a falling meteorite or star: full while it falls, fading over its last second.
void landing_light(const plat::Instance& source, const LightSource& row, LightHoles& out) {
  const auto& f = static_cast<const Falling&>(source);
  const double strength = f.landed() ? f._alarm[kLifeTimer] / 30 : 1;
  if (strength > 0) out.push_back({f.x, f.y, row.diameter * std::abs(f._image_xscale), strength});
}

}  // namespace

struct FallingRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  Fall fall;
  Range speed;       // px per second
  double above;      // px above the view's top where it starts
  Jitter box;        // about the character, for the enemy it falls on
  double beside;     // the star starts up to this far beside its enemy
  double spread;     // the landing point or column, up to this far from the enemy
  double hit_r;      // x s: the landing hit's circle
  Glow glow;         // diameter x |s|
  Sparks flight;     // while it falls
  Sparks landing;    // at the landing, over the hit's circle
  Trail trail;
  Shots shots;
  WeaponLight light;
};

namespace {

// One weapon a row, over three lines:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, fall, speed (px/s), start above the
//   view (px), jitter box, start beside the enemy (px), landing spread (px), hit radius x s,
//   glow {diameter x |s|, colour, alpha}, flight particles, landing particles, trail, enemy shots, light
constexpr std::array kFalling = {
    FallingRow{obj::o_dmg_area_18, spr::s_dmg_area_18_0, {18, 1000, 5, 0.5}, Fall::drop, {300, 300}, 32, kAimJitter, 0,
               0, 16, {32, tint::red, 0.2}, {{pt::pt_fire_0, -1}, 5}, {{pt::pt_explosion_0, -1}, 45}, {0, 0},
               Shots::pass, {64, HoleSize::scaled, HoleStrength::full, landing_light}},  // Meteorite
    FallingRow{obj::o_dmg_area_84, spr::s_dmg_area_84_0, {84, 600, 5, 0.42}, Fall::slant, {450, 450}, 32, kAimJitter,
               100, 4, 8, {32, plat::c_white, 0.2}, {{pt::pt_white_0, -1}, 1}, {{pt::pt_white_0, pt::pt_rainbow_0}, 5},
               {10, 0.4}, Shots::pass, {32, HoleSize::scaled, HoleStrength::full, landing_light}},  // Starfall
    FallingRow{obj::o_dmg_area_77, spr::s_dmg_area_77_0, {77, 600, 3, 0.97}, Fall::tumble, {40, 70}, 16, {50, 70}, 0,
               4, 0, {}, {}, {}, {7, 0.4}, Shots::blocked, kDark},  // Bottomless chest
};

const FallingRow& row_of(plat::TypeId type) { return family_row(std::span<const FallingRow>(kFalling), type); }

// The meteorite falls 300 px/s faster every second; the star keeps its speed.
constexpr double kDropGravity = 1.0 / 3;
constexpr double kItemDriftDeg = 3;  // a chest item falls within this of straight down

// n points of the disc of radius r about (x, y), the x offset uniform across it and each type's
// y offset drawn apart within the chord there: one particle of each type at each.
void burst_in_chords(Game& g, int system, double x, double y, double r, const Sparks& s, double n) {
  plat::Random& rnd = g.rt.random;
  for (int k = particle_count(n); k > 0; --k) {
    const double dx = rnd.random_range(-r, r);
    const double h = std::sqrt(std::max(0.0, r * r - dx * dx));
    for (int type : s.types)
      if (type >= 0) scr_pt_burst(g, system, x + dx, y + (h > 0 ? rnd.random_range(-h, h) : 0), type, 1);
  }
}

}  // namespace

WeaponFacts Falling::facts(plat::TypeId kind) { return row_facts(std::span<const FallingRow>(kFalling), kind); }

void Falling::create(Game& g) {
  const FallingRow& r = *(row_ = &row_of(object_index));
  plat::Random& rnd = g.rt.random;
  sprite_index = r.sprite;
  image_speed = 0;
  fired_setup(g, *this, r.fired);
  _image_xscale = image_xscale;
  const double top = g.rt.canvas->view.y;
  if (r.fall == Fall::tumble) {
    const int frames = g.rt.sprites.frame_count(sprite_index);
    image_index = static_cast<double>(rnd.irandom(99) % (frames > 0 ? frames : 1));
  }
  const JitteredTarget t = jittered_target(g, r.box);
  _x_end = t.point.x;
  _y_end = t.point.y;
  x = _x_end;
  switch (r.fall) {
    case Fall::drop:
      if (t.enemy) x = _x_end = t.enemy->x, _y_end = t.enemy->y;
      motion_set(270, r.speed.lo / 30);
      gravity = kDropGravity;
      gravity_direction = 270;
      break;
    case Fall::slant:
      if (t.enemy) {
        _aim = t.enemy->id;
        x = t.enemy->x + rnd.random_range(-r.beside, r.beside);
        _x_end = t.enemy->x + rnd.random_range(-r.spread, r.spread);
        _y_end = t.enemy->y + rnd.random_range(-r.spread, r.spread);
      }
      _y_end = std::ceil(_y_end);
      image_alpha = 0.7;
      break;
    case Fall::tumble:
      if (t.enemy) x = t.enemy->x + rnd.random_range(-r.spread, r.spread);
      break;
  }
  y = top - r.above;
  if (r.fall == Fall::slant) {
    motion_set(plat::point_direction(x, y, _x_end, _y_end), r.speed.lo / 30);
    image_angle = direction;  // the star is drawn turned along its flight
  }
  if (r.fall == Fall::tumble) {
    // its speed is drawn before its drift: seeded runs replay in this order
    const double fall_speed = rnd.random_range(r.speed.lo, r.speed.hi) / 30;
    const double drift = rnd.random_range(-kItemDriftDeg, kItemDriftDeg);
    motion_set(270 + drift, fall_speed);
  }
}

void Falling::step(Game& g) {
  scr_alarm_count(g, _alarm);
  switch (row_->fall) {
    case Fall::drop: drop(g); break;
    case Fall::slant: slant(g); break;
    case Fall::tumble: tumble(g); break;
  }
}

// The meteorite: onto its point, where it stops dead and explodes once.
void Falling::drop(Game& g) {
  const FallingRow& r = *row_;
  depth = -y;
  if (y >= _y_end) {
    y = _y_end;
    speed = 0;
    gravity = 0;
  }
  fired_end_test(g, *this, End::life);
  fired_chain_test(g, *this);
  const double s = image_xscale;
  if (landed()) return;
  // the stream of fire along the path of its last move
  const plat::Box box = g.rt.collision->bbox(*this);
  plat::Random& rnd = g.rt.random;
  for (int k = particle_count(r.flight.n * s * s); k > 0; --k) {
    const double px = rnd.random_range(box.left, box.right), py = rnd.random_range(box.top, box.bottom);
    scr_pt_burst(g, kParticlesAbove, px, py - rnd.random(vspeed()), r.flight.types[0], 1);
  }
  if (y >= _y_end) {
    manual_hit_circle(g, *this, r.hit_r * s);
    burst_in_disc(g, kParticlesAbove, x, y, r.hit_r * s, r.landing.types[0], r.landing.n * s * s);
    _alarm[kLifeTimer] = kLandedLife * 30;
    _dmg = 0;
  }
}

// The star: along its line until the next move would pass its point, then a burst of sparks.
void Falling::slant(Game& g) {
  const FallingRow& r = *row_;
  depth = -_y_end;
  image_alpha = life_fraction(*this);
  if (plat::point_distance(x, y, _x_end, _y_end) < speed) speed = 0;
  const double s = std::abs(image_xscale);
  if (!landed()) burst_in_box(g, kParticlesAbove, *this, r.flight.types[0], r.flight.n * s);
  fired_end_test(g, *this, End::life);
  fired_chain_test(g, *this);
  if (!landed() && speed == 0) {
    manual_hit_circle(g, *this, r.hit_r * s);
    burst_in_chords(g, kParticlesBelow, x, y, r.hit_r * s, r.landing, r.landing.n * s);
    _alarm[kLifeTimer] = kLandedLife * 30;
    image_xscale = 0;
    _dmg = 0;
  }
}

// A chest item: down through the view, gaining speed and tumbling, hurting all it meets.
void Falling::tumble(Game& g) {
  fired_end_test(g, *this, End::life_or_view);
  fired_chain_test(g, *this);
  fall_and_spin(*this);
  scr_dmg_sprite(g, *this, 0, 0);
}

void Falling::draw(Game& g) {
  const FallingRow& r = *row_;
  plat::Canvas& c = *g.rt.canvas;
  const double s = image_xscale;
  switch (r.fall) {
    case Fall::drop:
      c.sprite(sprite_index, kMarkFrame, x, _y_end, s, image_yscale, 0, plat::c_white, 1);
      draw_glow(g, x, y, r.glow, std::abs(s));
      break;
    case Fall::slant:
      if (s == 0) break;  // gone with its burst
      c.sprite(sprite_index, kMarkFrame, x, _y_end, s, image_yscale, 0, plat::c_white, 1);
      draw_glow(g, x, y, r.glow, std::abs(s));
      scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
      draw_self();
      break;
    case Fall::tumble:
      scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
      draw_self();
      break;
  }
}
