#include "weapons/fired/spirals_rockets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// n x s particles of a type a step (the count times the weapon's size).
struct Emit {
  int type;
  double n;
};

}  // namespace

// ---- the rows ------------------------------------------------------------------------------------
// Each weapon of the family is one algorithm; its numbers are its row.

struct SpiralRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  double turn;       // degrees per second x spin factor x s
  Range spin;        // the spin factor
  double grow;       // px per second, outward
  Emit flight;       // in its bounding box
  Shots shots;
  WeaponLight light;
};

struct RocketRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  double spread;     // the point: the jittered nearest enemy, moved up to this on each axis
  double top_speed;  // px per second, +- top_jitter
  double top_jitter;
  Range radius;      // the burst, x s
  double wobble_turn;  // degrees a step, while the world runs
  double wobble;       // px sideways at most
  Emit sparks;       // a step, within 2 px, untinted, while not spent
  Emit burst[2];     // over the burst's disc, in its colour
  double after_s;    // what is left of its life once burst
  Trail trail;
  Glow glow;         // after the burst, its alpha times the life left in seconds
  Shots shots;
  WeaponLight light;  // flying and burst diameters, its own hook
};

struct WaveRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  Aim aim;
  double speed;      // px per second
  Emit beside;       // 0 to side x s away, square to its flight
  Emit ahead;        // 0 to reach x s ahead, then 0 to side x s to a side
  double side, reach;
  Shots shots;
  WeaponLight light;
};

struct ShellRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  int quills;
  int batch_lo, batch_hi;  // quills a step
  double spread;           // px about the player, on each axis
  Shots shots;
  WeaponLight light;
};

struct QuillRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;  // its life before the factor; no chain
  Range life;         // the life factor
  double speed;       // px per second x the speed factor
  Range speed_factor;
  double fade;        // alpha = fade x the life fraction, at most 1
  Trail trail;
  Shots shots;
  WeaponLight light;
};

namespace {

void rocket_holes(const plat::Instance& source, const LightSource& row, LightHoles& out);

// The Fireworks' seven colours, in order: red, orange, yellow, green, cyan, blue, purple.
constexpr std::array<plat::Colour, 7> kRocketColours = {
    tint::red, colour_rgb(255, 140, 0), tint::yellow, tint::green, tint::cyan, 16711680, 8388736};

// Hurricane manuscript:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, turn (deg/s), spin factor,
//   grow (px/s), flight particles {type, n x s}, enemy shots, light
constexpr SpiralRow kHurricane{obj::o_dmg_area_36, spr::s_dmg_area_36_0, {36, 800, 5, 0.5}, 360, {0.7, 1.3}, 8,
                               {pt::pt_white_0, 3}, Shots::blocked, kDark};

// Fireworks:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, spread (px), top speed (px/s) +-,
//   burst radius x s, wobble (deg a step, px), sparks {type, n x s}, burst {type, n x s} x 2,
//   life after the burst (s), trail, glow {diameter x s, colour (its own), alpha x s left},
//   enemy shots, light (32 x s flying, 96 x s burst)
constexpr RocketRow kFireworks{obj::o_dmg_area_45, spr::s_dmg_area_45_0, {45, 300, 7, 0.5}, 8, 160, 25, {28, 36},
                               12, 3, {pt::pt_fireworks_0, 2}, {{pt::pt_fireworks_0, 115}, {pt::pt_fireworks_1, 115}},
                               1, {7, 0.4}, {128, plat::c_white, 0.3}, Shots::blocked,
                               {32, HoleSize::scaled, HoleStrength::full, rocket_holes}};
constexpr double kRocketBurstHole = 96;

// Trident of Poseidon:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, aim, speed (px/s),
//   water beside {type, n x s}, water ahead {type, n x s}, side x s, reach x s, enemy shots, light
constexpr WaveRow kTrident{obj::o_dmg_area_50, spr::s_dmg_area_50_0, {50, 700, 3, 0.5}, Aim::jittered_nearest, 32,
                           {pt::pt_water_0, 15}, {pt::pt_water_1, 5}, 16, 8, Shots::blocked, kDark};

// Bristle shell and its quill:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, quills, batch, spread (px),
//   enemy shots, light
//   type, sprite, {row, base damage, life (s), chain}, life factor, speed (px/s), speed factor,
//   fade, trail, enemy shots, light
constexpr ShellRow kBristleShell{obj::o_dmg_area_78, spr::s_dmg_area_78_0, {78, 0, 1, 0.5}, 24, 4, 9, 2,
                                 Shots::pass, kDark};
constexpr QuillRow kQuill{obj::o_dmg_area_78_1, spr::s_dmg_area_78_1, {78, 200, 0.5, kNoChain}, {0.8, 1.2}, 200,
                          {0.8, 1.2}, 4, {7, 0.4}, Shots::blocked, kDark};

template <class Row>
WeaponFacts one_row_facts(const Row& r, plat::TypeId kind) {
  return row_facts(std::span<const Row>(&r, 1), kind);
}

double uniform(Game& g, Range r) { return g.rt.random.random_range(r.lo, r.hi); }

// A flying rocket shines 32 x s wide, a burst one 96 x s.
void rocket_holes(const plat::Instance& source, const LightSource& row, LightHoles& out) {
  const auto& r = static_cast<const Rocket&>(source);
  const double d = r.exploded() ? kRocketBurstHole : row.diameter;
  out.push_back({r.x, r.y, d * std::abs(r.image_xscale), 1});
}

}  // namespace

WeaponFacts SpiralPage::facts(plat::TypeId kind) { return one_row_facts(kHurricane, kind); }
WeaponFacts Rocket::facts(plat::TypeId kind) { return one_row_facts(kFireworks, kind); }
WeaponFacts Wave::facts(plat::TypeId kind) { return one_row_facts(kTrident, kind); }
WeaponFacts QuillShell::facts(plat::TypeId kind) { return one_row_facts(kBristleShell, kind); }
WeaponFacts Quill::facts(plat::TypeId kind) { return one_row_facts(kQuill, kind); }

// ---- the Hurricane manuscript ----------------------------------------------------------------------

void SpiralPage::create(Game& g) {
  const SpiralRow& r = kHurricane;
  sprite_index = r.sprite;
  image_speed = 0;
  image_xscale_delta = g.rt.random.irandom(1) == 0 ? -1 : 1;
  speed = 0;  // its step places it
  fired_setup(g, *this, r.fired);
  image_xscale *= image_xscale_delta;
  _x0 = x;
  _y0 = y;
  _image_angle = 0;
  _radius = 0;
  _angle_delta = uniform(g, r.spin);
}

void SpiralPage::step(Game& g) {
  const SpiralRow& r = kHurricane;
  scr_alarm_count(g, _alarm);
  burst_in_box(g, kParticlesAbove, *this, r.flight.type, r.flight.n * std::abs(image_xscale));
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  // The signed scale turns it its own way, faster the larger it is.
  _image_angle += r.turn * _angle_delta * image_xscale / 30 * g.game_speed;
  if (_image_angle >= 360 || _image_angle <= -360) {
    _image_angle = 0;
    _list_enemy_done.clear();  // a new turn: every enemy may be hit again
  }
  _radius += r.grow / 30 * g.game_speed;
  x = _x0 + plat::lengthdir_x(_radius, _image_angle);
  y = _y0 + plat::lengthdir_y(_radius, _image_angle);
  g.rt.collision->moved(*this);
  manual_hit_sprite(g, *this);
}

// ---- the Fireworks -------------------------------------------------------------------------------

plat::Colour Rocket::colour() const { return kRocketColours[static_cast<std::size_t>(_c_id) % kRocketColours.size()]; }

void Rocket::create(Game& g) {
  const RocketRow& r = kFireworks;
  sprite_index = r.sprite;
  image_speed = 0;
  image_alpha = 1;
  const WorldPoint to = target_placement(g, r.spread);
  _x_end = to.x;
  _y_end = to.y;
  fired_setup(g, *this, r.fired);
  plat::Random& rnd = g.rt.random;
  _speed_max = r.top_speed + rnd.random_range(-r.top_jitter, r.top_jitter);
  _radius = uniform(g, r.radius);
  _c_id = static_cast<int>(rnd.irandom(static_cast<double>(kRocketColours.size()) - 1));
  _body_angle = rnd.random(360);
  _explode = 0;
  speed = 0;
  direction = image_angle = plat::point_direction(x, y, _x_end, _y_end);
}

void Rocket::step(Game& g) {
  const RocketRow& r = kFireworks;
  scr_alarm_count(g, _alarm);
  depth = -y;
  // Its speed is a per-frame speed of its own, not scaled by game_speed: it flies on in a pause.
  direction = plat::point_direction(x, y, _x_end, _y_end);
  if (plat::point_distance(x, y, _x_end, _y_end) <= speed) {
    speed = 0;
    _explode = 1;
  } else if (!exploded()) {
    const double top = _speed_max / 30;
    if (speed < top) speed += top / 30;  // full speed after one second
    if (g.game_speed != 0) {
      _body_angle = plat::wrap_degrees(_body_angle + r.wobble_turn);
      x += r.wobble * plat::dcos(_body_angle);
    }
  }
  image_angle = direction;
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  if (_dmg == 0) return;  // spent
  const double s = image_xscale;
  plat::Random& rnd = g.rt.random;
  for (int k = particle_count(r.sparks.n * s); k > 0; --k) {
    const double dy = rnd.random_range(-2, 2);  // y before x: seeded runs replay so
    const double dx = rnd.random_range(-2, 2);
    scr_pt_burst(g, kParticlesAbove, x + dx, y + dy, r.sparks.type, 1);
  }
  if (!exploded()) return;
  const double radius = _radius * s;
  manual_hit_circle(g, *this, radius);
  for (const Emit& e : r.burst) burst_in_disc(g, kParticlesAbove, x, y, radius, e.type, e.n * s, colour());
  _alarm[kLifeTimer] = r.after_s * 30;
  _dmg = 0;
}

void Rocket::draw(Game& g) {
  const RocketRow& r = kFireworks;
  if (!exploded()) {
    scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
    draw_self();
    return;
  }
  const Glow glow{r.glow.diameter, colour(), r.glow.alpha};
  draw_glow(g, x, y, glow, image_xscale, _alarm[kLifeTimer] / 30);
}

// ---- the Trident of Poseidon ------------------------------------------------------------------------

void Wave::create(Game& g) {
  const WaveRow& r = kTrident;
  sprite_index = r.sprite;
  image_speed = 0;
  speed = r.speed / 30;
  direction = aim_direction(g, *this, r.aim);
  image_angle = direction;
  fired_setup(g, *this, r.fired);
}

void Wave::step(Game& g) {
  const WaveRow& r = kTrident;
  scr_alarm_count(g, _alarm);
  speed = r.speed / 30 * g.game_speed;
  // Water on the ground, beside it and just ahead of it.
  const double s = image_xscale;
  plat::Random& rnd = g.rt.random;
  const auto side_of = [&] { return direction + (rnd.irandom(1) == 0 ? 90 : -90); };
  for (int k = particle_count(r.beside.n * s); k > 0; --k) {
    const double d = rnd.random(r.side * s), a = side_of();
    scr_pt_burst(g, kParticlesBelow, x + plat::lengthdir_x(d, a), y + plat::lengthdir_y(d, a), r.beside.type, 1);
  }
  for (int k = particle_count(r.ahead.n * s); k > 0; --k) {
    const double f = rnd.random(r.reach * s);
    const double d = rnd.random(r.side * s), a = side_of();
    scr_pt_burst(g, kParticlesBelow, x + plat::lengthdir_x(f, direction) + plat::lengthdir_x(d, a),
                 y + plat::lengthdir_y(f, direction) + plat::lengthdir_y(d, a), r.ahead.type, 1);
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  manual_hit_sprite(g, *this);  // never emptied: each enemy once
}

// ---- the Bristle shell and its quills ------------------------------------------------------------

void QuillShell::create(Game& g) {
  const ShellRow& r = kBristleShell;
  sprite_index = r.sprite;
  image_speed = 0;
  fired_setup(g, *this, r.fired);
  _num = 0;
}

void QuillShell::step(Game& g) {
  const ShellRow& r = kBristleShell;
  scr_alarm_count(g, _alarm);
  if (_num < r.quills) {
    plat::Random& rnd = g.rt.random;
    const plat::Instance* player = g.rt.first<o_player>();
    const double px = player ? player->x : x, py = player ? player->y : y;
    for (auto batch = rnd.irandom_range(r.batch_lo, r.batch_hi); batch > 0 && _num < r.quills; --batch) {
      const double qx = px + rnd.random_range(-r.spread, r.spread);
      const double qy = py + rnd.random_range(-r.spread, r.spread);
      g.rt.create<o_dmg_area_78_1>(qx, qy, depth);
      ++_num;
    }
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
}

void Quill::create(Game& g) {
  const QuillRow& r = kQuill;
  sprite_index = r.sprite;
  image_speed = 0;
  plat::Random& rnd = g.rt.random;
  image_index = static_cast<double>(rnd.irandom(99) % g.rt.sprites.frame_count(sprite_index));
  direction = rnd.random(360);
  image_angle = direction;
  fired_setup(g, *this, r.fired);
  _speed_delta = uniform(g, r.speed_factor);
  _alarm[kLifeTimer] = _alarm_max[kLifeTimer] = r.fired.life_s * uniform(g, r.life) * 30;
  speed = r.speed * _speed_delta / 30;
}

void Quill::step(Game& g) {
  const QuillRow& r = kQuill;
  scr_alarm_count(g, _alarm);
  speed = r.speed * _speed_delta / 30 * g.game_speed;
  image_alpha = std::min(1.0, r.fade * life_fraction(*this));
  fired_end_test(g, *this);
  scr_dmg_sprite(g, *this, 0, 0);
}

void Quill::draw(Game& g) {
  scr_move_draw_trace(g, *this, kQuill.trail.n, kQuill.trail.a);
  draw_self();
}
