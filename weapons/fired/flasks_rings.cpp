#include "weapons/fired/flasks_rings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/fired/ground_zone.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// n x s tries a step in the disc of r x s about the zone, one particle of the type at each kept.
struct DiscBurst {
  int type = -1;
  double n = 0, r = 0;
};

}  // namespace

struct FlaskRow {
  plat::TypeId type;
  plat::SpriteId sprite;  // frame 0 the flask, frame 1 its landing mark
  FiredWeapon fired;
  double above;           // px above the view's top edge it starts
  double fall_speed;      // px per frame at the start
  double gravity;         // px per frame per frame
  double radius;          // x s: the pool
  double tick;            // s
  DiscBurst pool;         // into the lower shared system, once landed
  plat::Colour colour;    // the pool and its glow
  double glow;            // diameter x s
  double alpha;           // pool and glow, x the life fraction
  double depth;           // once landed
  Shots shots;
  WeaponLight light;
};

struct EruptionRingRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;      // its life is the damage phase
  double settle;          // s after the damage phase
  double radius;          // x s
  double tick;            // s
  double fade;            // alpha = fade x the damage phase's remaining fraction, at most 1
  DiscBurst jet, spray;   // into its own system, in the damage phase
  Glow glow;              // the whole life long, under the sprite (diameter 0: none)
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kPoolDepth = 10100000;  // under the actors and the floor effects

// One weapon a row:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, start above the view (px),
//   fall speed (px/frame), gravity (px/frame^2), pool radius x s, tick (s), pool particles
//   {type, tries x s, in r x s}, colour, glow diameter x s, alpha x life, landed depth,
//   enemy shots, light
constexpr std::array kFlasks = {
    // Vial of poison
    FlaskRow{obj::o_dmg_area_11, spr::s_dmg_area_11_0, {11, 450, 7.5, 0.97}, 32, 10, 10.0 / 30, 16, 0.5,
             {pt::pt_poison_0, 1, 16}, tint::green, 96, 0.3, kPoolDepth, Shots::pass, kDark},
    // Holy water
    FlaskRow{obj::o_dmg_area_21, spr::s_dmg_area_21_0, {21, 420, 7.5, 0.97}, 32, 10, 10.0 / 30, 16, 0.5,
             {pt::pt_water_0, 1, 16}, tint::cyan, 96, 0.3, kPoolDepth, Shots::pass, kDark},
};

// One weapon a row:
//   type, sprite, {row, base damage, damage phase (s), chain delay (s)}, settling (s),
//   hit radius x s, tick (s), fade, jet and spray {type, tries x s, in r x s},
//   glow {diameter x s, colour, alpha}, enemy shots, light
constexpr std::array kRings = {
    // Geyser ring
    EruptionRingRow{obj::o_dmg_area_65, spr::s_dmg_area_65_0, {65, 1200, 7.5, 0.97}, 3, 12, 0.5, 10,
            {pt::pt_geyser_0, 2, 5}, {pt::pt_geyser_1, 1, 9}, {}, Shots::pass, kDark},
    // Volcano ring
    EruptionRingRow{obj::o_dmg_area_66, spr::s_dmg_area_66_0, {66, 900, 7.5, 0.97}, 3, 18, 0.5, 10,
            {pt::pt_volcano_0, 2, 8}, {pt::pt_volcano_1, 1, 14}, {64, tint::yellow, 0.2}, Shots::pass,
            {96, HoleSize::scaled, HoleStrength::full}},
};

const FlaskRow& flask_row(plat::TypeId type) { return family_row(std::span<const FlaskRow>(kFlasks), type); }
const EruptionRingRow& ring_row(plat::TypeId type) { return family_row(std::span<const EruptionRingRow>(kRings), type); }

}  // namespace

WeaponFacts Flask::facts(plat::TypeId kind) { return row_facts(std::span<const FlaskRow>(kFlasks), kind); }
WeaponFacts EruptionRing::facts(plat::TypeId kind) { return row_facts(std::span<const EruptionRingRow>(kRings), kind); }

// ---- the falling flasks ------------------------------------------------------------------------

void Flask::create(Game& g) {
  const FlaskRow& r = *(row_ = &flask_row(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = 0;
  image_alpha = 1;
  const WorldPoint land = target_placement(g, 4);
  x = land.x;
  y = g.rt.canvas->view.y - r.above;
  _y_end = std::ceil(land.y);
  _dist_y_max = _y_end - y;
  fired_setup(g, *this, r.fired);
  _gravity = r.gravity;
  set_vspeed(r.fall_speed);
  zone_arm_tick(*this, r.tick);
}

void Flask::step(Game& g) {
  const FlaskRow& r = *row_;
  scr_alarm_count(g, _alarm);
  const double s = image_xscale;
  // The fall is its own: it goes on, and lands, while the world stands.
  if (landed()) {
    y = _y_end;
    set_vspeed(0);
    _gravity = 0;
    burst_square_in_circle(g, kParticlesBelow, x, y, r.pool.r * s, r.pool.type, r.pool.n * s);
  } else {
    set_vspeed(vspeed() + _gravity);
    depth = -_y_end;  // among the actors of the row it falls to
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  zone_tick(*this, r.tick);
  if (landed()) scr_dmg_circle(g, *this, r.radius * s, 0, 0);
}

void Flask::draw(Game& g) {
  const FlaskRow& r = *row_;
  const double s = image_xscale;
  plat::Canvas& c = *g.rt.canvas;
  if (!landed()) {
    // Its landing mark darkens in as it nears the ground.
    const double near = _dist_y_max > 0 ? 1 - std::abs(y - _y_end) / _dist_y_max : 1;
    c.sprite(sprite_index, 1, x, _y_end, s, s, 0, plat::c_white, near);
    c.sprite(sprite_index, 0, x, y, s, s, 0, plat::c_white, 1);
    return;
  }
  depth = r.depth;
  const double a = r.alpha * life_fraction(*this);
  draw_glow(g, x, y, r.glow * s, r.colour, a);
  c.circle(x, _y_end, r.radius * s, r.colour, a);
}

// ---- the eruption rings ------------------------------------------------------------------------

void EruptionRing::create(Game& g) {
  const EruptionRingRow& r = *(row_ = &ring_row(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  image_alpha = 1;
  const WorldPoint at = target_placement(g, 4);
  x = at.x;
  y = at.y;
  depth = -y;
  _ps.make(g, depth);
  fired_setup(g, *this, r.fired);
  zone_arm_tick(*this, r.tick);
  _alarm[kWholeLifeTimer] = _alarm_max[kWholeLifeTimer] = (r.fired.life_s + r.settle) * 30;
}

void EruptionRing::step(Game& g) {
  const EruptionRingRow& r = *row_;
  scr_alarm_count(g, _alarm);
  image_alpha = std::min(1.0, r.fade * life_fraction(*this));
  const double s = image_xscale;
  if (_dmg != 0) {
    plat::Random& rnd = g.rt.random;
    for (const DiscBurst& b : {r.jet, r.spray})
      each_point_in_circle(rnd, x, y, b.r * s, b.n * s, [&](double px, double py) { _ps.burst(g, px, py, b.type, 1); });
  }
  if (_alarm.ran_out(kWholeLifeTimer)) {
    _ps.free();  // its last particles go with it
    instance_destroy();
  }
  if (_alarm.ran_out(kLifeTimer)) _dmg = 0;
  fired_chain_test(g, *this);
  zone_tick(*this, r.tick);
  if (_dmg != 0) scr_dmg_circle(g, *this, r.radius * s, 0, 0);
}

void EruptionRing::draw(Game& g) {
  const EruptionRingRow& r = *row_;
  if (r.glow.diameter > 0) draw_glow(g, x, y, r.glow, image_xscale);
  draw_self();
}
