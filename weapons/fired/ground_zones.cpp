#include "weapons/fired/ground_zones.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/weapon_table.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/fired/ground_zone.h"
#include "weapons/weapon_rules.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// What a zone is: its shape decides how it grows, turns and looks.
enum class Zone {
  ring,       // a disc that spreads from nothing to 16 x s over its first second
  runes,      // a circle of eight symbols that turns for its whole life
  spores,     // sprouts over its first second, and bites only once grown
  tentacles,  // rise once, then sway; fade over the last fifth of the life
  clone,      // the player's pose of the moment, black, fading over the second half
};

}  // namespace

struct GroundZoneRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  Range chain;     // s: a chain delay drawn from this range instead (hi 0: the fixed one)
  Zone zone;
  bool actor;      // depth -y among the actors, else the row's spawn depth
  bool mirrored;   // mirrored with chance 1/2
  double radius;   // x |s|: what it hits (a ring: its growing radius instead)
  bool manual;     // its own hit loop, the list emptied by the tick alone
  double tick;     // s
  double slow;     // s
  double turn;     // degrees per second x s
  Glow glow;       // alpha times the life fraction (a ring's diameter also times its growth)
  plat::Colour disc;
  double disc_alpha;  // times the life fraction; 0: no disc
  std::array<int, 2> particles;  // one type, or two chosen between at every try; -1: none
  double tries;                  // x |s| per step, over the hit circle
  double fade;                   // alpha = fade x life fraction; 0: opaque
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kRingRadius = 16;     // x s
constexpr double kRuneRadius = 24;     // x s: where the symbols stand
constexpr double kTentacleFps = 8;
constexpr int kTentacleLoopEnd = 7, kTentacleLoopStart = 4;
constexpr std::array<int, 2> kNone{-1, -1};

// The light of the Ring of fire grows with the disc and fades with its life.
void ring_light(const plat::Instance& source, const LightSource& row, LightHoles& out) {
  const auto& ring = static_cast<const GroundZone&>(source);
  if (!(ring._radius_max > 0) || !(ring._alarm_max[kLifeTimer] > 0)) return;
  LightHole h = light_hole(source, row);
  h.diameter *= ring._radius / ring._radius_max;
  h.strength = ring._alarm[kLifeTimer] / ring._alarm_max[kLifeTimer];
  out.push_back(h);
}

// type, sprite, {row, base damage, life (s), chain delay (s)}, chain range (s), zone, actor depth,
// mirrored, radius, manual hits, tick (s), slow (s), turn, glow {diameter, colour, alpha}, disc,
// disc alpha, particles, tries, fade, enemy shots, light
constexpr std::array kGroundZones = {
    GroundZoneRow{obj::o_dmg_area_22, plat::no_sprite, {22, 225, 7.5, 0.97}, {}, Zone::ring, false, false, kRingRadius,
                  false, 0.5, 0, 0, {64, tint::yellow, 0.2}, tint::yellow, 0.1, {pt::pt_fire_1, -1}, 1, 0, Shots::pass,
                  {64, HoleSize::scaled, HoleStrength::full, &ring_light}},
    GroundZoneRow{obj::o_dmg_area_23, plat::no_sprite, {23, 90, 10, 0.97}, {}, Zone::ring, false, false, kRingRadius,
                  false, 0.5, 4, 0, {64, tint::cyan, 0.1}, tint::cyan, 0.1, {pt::pt_star_0, pt::pt_star_1}, 4, 0, Shots::pass, kDark},
    GroundZoneRow{obj::o_dmg_area_48, spr::s_dmg_area_48_0, {48, 210, 7.5, 0.97}, {}, Zone::runes, false, false, 24,
                  false, 0.5, 4, 18, {128, tint::blue, 0.3}, tint::cyan, 0.1, kNone, 0, 0, Shots::pass, kDark},
    GroundZoneRow{obj::o_dmg_area_49, spr::s_dmg_area_49_0, {49, 405, 7.5, 0.97}, {}, Zone::runes, false, false, 24,
                  false, 0.5, 0, -24, {128, tint::red, 0.3}, tint::red, 0.1, kNone, 0, 0, Shots::pass, kDark},
    GroundZoneRow{obj::o_dmg_area_71, spr::s_dmg_area_71_0, {71, 150, 6, 0.97}, {}, Zone::spores, true, false, 16,
                  false, 0.25, 0, 0, {32, tint::red, 0.3}, tint::red, 0.05, {pt::pt_spore_0, -1}, 1, 0, Shots::pass, kDark},
    GroundZoneRow{obj::o_dmg_area_6, spr::s_dmg_area_6_0, {6, 100, 2.5, 0.5}, {}, Zone::tentacles, true, true, 12,
                  false, 0.5, 0, 0, {}, 0, 0, kNone, 0, 5, Shots::blocked, kDark},
    GroundZoneRow{obj::o_dmg_area_58, plat::no_sprite, {58, 200, 12.5, 1}, {0.8, 1.1}, Zone::clone, true, false, 8,
                  true, 0.5, 0, 0, {}, 0, 0, {pt::pt_lifepower_0, pt::pt_lifepower_1}, 1, 2, Shots::blocked, kDark},
};

const GroundZoneRow& row_of(plat::TypeId type) {
  return family_row(std::span<const GroundZoneRow>(kGroundZones), type);
}

}  // namespace

WeaponFacts GroundZone::facts(plat::TypeId kind) {
  return row_facts(std::span<const GroundZoneRow>(kGroundZones), kind);
}

void GroundZone::create(Game& g) {
  const GroundZoneRow& r = *(row_ = &row_of(object_index));
  sprite_index = r.sprite;
  image_speed = r.zone == Zone::tentacles ? kTentacleFps / 30 : 0;
  image_alpha = 1;
  fired_setup(g, *this, r.fired);
  if (r.chain.hi > 0) _alarm[kChainTimer] = g.rt.random.random_range(r.chain.lo, r.chain.hi) * 30;
  const o_player* player = g.rt.first<o_player>();
  if (r.zone == Zone::clone) {
    if (player) {
      x = player->x;
      y = player->y;
    }
  } else {
    const WorldPoint at = target_placement(g);
    x = at.x;
    y = at.y;
  }
  if (r.mirrored && g.rt.random.irandom(1) == 0) image_xscale = -image_xscale;
  if (r.actor) depth = -y;
  zone_arm_tick(*this, r.tick);
  const double s = std::abs(image_xscale);
  switch (r.zone) {
    case Zone::ring: _radius_max = kRingRadius * s; break;
    case Zone::runes: _image_angle = g.rt.random.random(360); break;
    case Zone::clone:
      // the player's pose of this moment, held still; only its facing mirrors it, never the size
      if (player) {
        sprite_index = player->sprite_index;
        image_index = player->image_index;
        image_xscale = player->image_xscale;
      }
      image_yscale = std::abs(image_xscale);
      image_blend = plat::c_black;
      depth = hair_behind(depth);  // a character standing on its clone stays in sight
      break;
    case Zone::spores:
    case Zone::tentacles: break;
  }
}

void GroundZone::step(Game& g) {
  const GroundZoneRow& r = *row_;
  const double s = std::abs(image_xscale);
  scr_alarm_count(g, _alarm);
  if (r.fade > 0) image_alpha = r.fade * life_fraction(*this);

  // growth and turning: the rings spread and the patch sprouts in frames, also while frozen
  bool bites = true, emits = true;
  switch (r.zone) {
    case Zone::ring:
      if (num_lt(_radius, _radius_max)) _radius += _radius_max / 30;
      break;
    case Zone::runes:
      _image_angle += r.turn * s / 30 * g.game_speed;
      if (r.turn > 0 && _image_angle >= 360) _image_angle -= 360;
      if (r.turn < 0 && _image_angle <= 0) _image_angle += 360;
      break;
    case Zone::spores:
      emits = num_ge(_scale, 1);
      _scale = num_ge(_scale + 1.0 / 30, 1) || emits ? 1 : _scale + 1.0 / 30;
      bites = num_ge(_scale, 1);
      break;
    case Zone::tentacles:
    case Zone::clone: break;
  }
  const double radius = r.zone == Zone::ring ? _radius : r.radius * s;

  if (emits && r.particles[0] >= 0) {
    plat::Random& rnd = g.rt.random;
    each_point_in_circle(rnd, x, y, radius, r.tries * s, [&](double px, double py) {
      const int type = r.particles[1] < 0 || rnd.irandom(1) == 0 ? r.particles[0] : r.particles[1];
      scr_pt_burst(g, kParticlesBelow, px, py, type, 1);
    });
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  zone_tick(*this, r.tick);
  if (!bites) return;
  if (r.manual)
    manual_hit_circle(g, *this, radius);
  else
    scr_dmg_circle(g, *this, radius, r.slow, 0);
}

// The tentacles rise once (frames 0 to 3) and then sway through frames 4 to 6.
void GroundZone::end_step(Game&) {
  if (row_->zone == Zone::tentacles && image_index >= kTentacleLoopEnd) image_index = kTentacleLoopStart;
}

void GroundZone::draw(Game& g) {
  const GroundZoneRow& r = *row_;
  const double s = std::abs(image_xscale);
  const double f = life_fraction(*this);
  plat::Canvas& c = *g.rt.canvas;
  switch (r.zone) {
    case Zone::ring:
      if (_radius_max > 0) draw_glow(g, x, y, r.glow, s * _radius / _radius_max, f);
      c.circle(x, y, _radius, r.disc, r.disc_alpha * f);
      break;
    case Zone::runes: {
      draw_glow(g, x, y, r.glow, s, f);
      // frames 0 to 3 at the quarters, 2 to 5 between them
      for (int k = 0; k < 8; ++k) {
        const double a = _image_angle + 45 * k;
        const int frame = k % 2 == 0 ? k / 2 : 2 + k / 2;
        c.sprite(sprite_index, frame, x + plat::lengthdir_x(kRuneRadius * s, a), y + plat::lengthdir_y(kRuneRadius * s, a),
                 1, 1, 0, plat::c_white, 0.9 * f);
      }
      c.circle(x, y, kRuneRadius * s, r.disc, r.disc_alpha * f);
      break;
    }
    case Zone::spores:
      c.sprite(sprite_index, 0, x, y, image_xscale, image_yscale * _scale);
      if (num_ge(_scale, 1)) {
        draw_glow(g, x, y, r.glow, s, f);
        c.circle(x, y, r.radius * s, r.disc, r.disc_alpha * f);
      }
      break;
    case Zone::tentacles:
    case Zone::clone: draw_self(); break;
  }
}
