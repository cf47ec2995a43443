#include "weapons/fired/swirling_blades.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

enum class Flight {
  arc,    // at an enemy near the character, slowing to a stop as its life runs out, turning and spinning
  glide,  // along the character's facing, losing a tenth of its speed every frame, bending gently
};

// Its frame at creation: a uniform one of n (0: frame 0; 100: drawn from 0 to 99, the sprite
// taking it modulo its frame count).
struct Frames {
  int n;
};

// The arc's rates, times the blade's own factors: speed (px/s, also times the life fraction),
// turning and spin (degrees per second).
struct Arc {
  double speed, turn, spin;
};

// A note's glide: its start speed (px/s), the spread about the character's facing and the
// range of its bend over its life (degrees), the share of speed it keeps each frame.
struct Glide {
  double speed = 0, spread = 0, bend = 0, keep = 1;
};

// How it draws: its opacity is `alpha` x the life fraction (saturating at 1); a glow under it
// (its colour the card's); its trail, drawn with frame `trail_frame` (-1: its own frame).
struct Draw {
  double alpha = 1;
  Glow glow{};
  Trail trail{0, 0};
  int trail_frame = -1;
};

// Particles of its flight: n x s of a type per step in its bounding box, each tinted with one
// of the rainbow's colours.
struct Sparks {
  int type = -1;
  double n = 0;
};

}  // namespace

struct SwirlingBladeRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  Flight flight;
  Frames frames;
  Arc arc;
  Glide glide;
  Draw draw;
  Sparks sparks;
  CopyPoint copies;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr Range kFactor{0.7, 1.3};  // the speed and turning factors

// The glaive's seven sparkle colours: red, orange, yellow, green, cyan, blue, purple.
constexpr std::array<plat::Colour, 7> kRainbow = {
    255, colour_rgb(255, 140, 0), 65535, 32768, 16776960, 16711680, 8388736,
};

// One weapon a row, over three lines:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, flight, frames,
//   arc {speed (px/s), turn (deg/s), spin (deg/s)}, glide {speed (px/s), spread, bend (deg), speed kept},
//   draw {alpha x f, glow {diameter x s, -, alpha}, trail {n, a}, trail frame}, sparks {type, n x s},
//   copies, enemy shots, light
constexpr std::array kSwirlingBlades = {
    SwirlingBladeRow{obj::o_dmg_area_0, spr::s_dmg_area_0_0, {0, 420, 0.7, 0.5}, Flight::arc, {4}, {240, 200, 480},
                     {}, {1, {}, {21, 0.5}}, {}, kAtPlayer, Shots::blocked, kDark},  // Phantom sword
    SwirlingBladeRow{obj::o_dmg_area_79, spr::s_dmg_area_79_0, {79, 320, 3, 0.5}, Flight::arc, {4}, {240, 135, 720},
                     {}, {9, {28, 0, 0.2}, {7, 0.4}}, {}, kAtPlayer, Shots::blocked, kDark},  // Card deck
    SwirlingBladeRow{obj::o_dmg_area_85, spr::s_dmg_area_85_0, {85, 700, 2, 0.5}, Flight::arc, {0}, {240, 200, 780},
                     {}, {1, {}, {30, 0.5}, 1}, {pt::pt_white_0, 1}, kAtPlayer, Shots::blocked,
                     {32, HoleSize::scaled, HoleStrength::image_alpha}},  // Rainbow glaive
    SwirlingBladeRow{obj::o_dmg_area_86, spr::s_dmg_area_86_0, {86, 500, 2, 0.47}, Flight::glide, {100}, {},
                     {320, 15, 90, 0.9}, {1, {}, {7, 0.4}}, {}, CopyPoint{8}, Shots::blocked, kDark},  // Musical instrument
};

const SwirlingBladeRow& row_of(plat::TypeId type) {
  return family_row(std::span<const SwirlingBladeRow>(kSwirlingBlades), type);
}

}  // namespace

WeaponFacts SwirlingBlade::facts(plat::TypeId kind) {
  return row_facts(std::span<const SwirlingBladeRow>(kSwirlingBlades), kind);
}

bool note_mirrored(double direction) {
  const double d = plat::wrap_degrees(direction);
  return d > 90 && d < 270;
}

void SwirlingBlade::create(Game& g) {
  const SwirlingBladeRow& r = *(row_ = &row_of(object_index));
  plat::Random& rnd = g.rt.random;
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = r.frames.n > 1 ? static_cast<double>(rnd.irandom(r.frames.n - 1)) : 0;
  if (r.flight == Flight::arc) {
    direction = aim_direction(g, *this, Aim::jittered_nearest);
    image_angle = direction;
    fired_setup(g, *this, r.fired);
    _speed_delta = rnd.random_range(kFactor.lo, kFactor.hi);
    const double sign = rnd.irandom(1) == 0 ? 1 : -1;
    _dir_delta = sign * rnd.random_range(kFactor.lo, kFactor.hi);
    speed = r.arc.speed * _speed_delta / 30;
    _col = image_index < 2 ? tint::red : plat::c_black;  // the card's suit colour
    return;
  }
  // A note: thrown along the facing at the world's pace of this moment, never turned.
  speed = r.glide.speed / 30 * g.game_speed;
  direction = aim_player_facing(g) + rnd.random_range(-r.glide.spread, r.glide.spread);
  image_angle = 0;
  fired_setup(g, *this, r.fired);
  if (note_mirrored(direction)) image_xscale = -image_xscale;
  _angle_delta = rnd.random_range(-r.glide.bend, r.glide.bend);
}

void SwirlingBlade::step(Game& g) {
  const SwirlingBladeRow& r = *row_;
  scr_alarm_count(g, _alarm);
  const double f = life_fraction(*this);
  if (r.flight == Flight::arc) {
    speed = r.arc.speed * _speed_delta * f / 30 * g.game_speed;
    direction += _dir_delta * r.arc.turn / 30 * g.game_speed;
    image_angle += _dir_delta * r.arc.spin / 30 * g.game_speed;
  } else {
    speed *= r.glide.keep;  // every frame: a paused note glides on and slows
    direction += _angle_delta / _alarm_max[kLifeTimer] * g.game_speed;
  }
  image_alpha = r.draw.alpha * f;  // drawn opaque above 1: a card saturates, and so does its trail
  if (r.sparks.type >= 0) {
    const int n = particle_count(r.sparks.n * image_xscale);
    for (int k = 0; k < n; ++k) {
      const plat::Colour tint = kRainbow[static_cast<std::size_t>(g.rt.random.irandom(kRainbow.size() - 1))];
      burst_in_box(g, kParticlesAbove, *this, r.sparks.type, 1, tint);
    }
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this, r.copies);
  scr_dmg_sprite(g, *this, 0, 0);
}

void SwirlingBlade::draw(Game& g) {
  const Draw& d = row_->draw;
  if (d.glow.diameter > 0) draw_glow(g, x, y, {d.glow.diameter, _col, d.glow.alpha}, std::fabs(image_xscale));
  const double own_frame = image_index;
  if (d.trail_frame >= 0) image_index = d.trail_frame;
  scr_move_draw_trace(g, *this, d.trail.n, d.trail.a);
  image_index = d.trail_frame >= 0 ? 0 : own_frame;
  draw_self();
}
