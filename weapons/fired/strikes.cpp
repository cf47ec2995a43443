#include "weapons/fired/strikes.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/canvas.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/jagged_bolt.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// What a strike is, beyond where it stands: its look, which also picks its particles.
enum class Look { bolt, sun_column, rainbow_column, portal, ankh };

// How it hurts: the circle every step, its list never emptied (each enemy once); the circle at
// its first step only, then spent; or its mask every step, once per contact.
enum class StrikeHit { circle_each_once, circle_first_step, sprite };

enum class StrikeDepth { actor, row };  // -y among the actors, or the row's spawn depth

}  // namespace

struct StrikeRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  double spread;  // px: the strike stands this far at most from its enemy, on each axis
  StrikeDepth depth;
  bool mirrored;  // mirrored with chance 1/2
  StrikeHit hit;
  double radius;  // x |s|
  Look look;
  Glow glow;      // times the life fraction (the Ankh: times its alpha, and its growth)
  Shots shots;
  WeaponLight light;
};

namespace {

// Diary #2's seven colours, red on the left to purple on the right.
constexpr std::array<plat::Colour, 7> kRainbow = {255, colour_rgb(255, 140, 0), 65535, 32768,
                                                  16776960, 16711680, 8388736};

constexpr double kBoltAboveView = 64;  // px: where the manuscript's bolt starts
constexpr double kColumnHalf = 16;     // x s: half the width of the columns and their disc
constexpr double kAnkhGrowth = 1.0 / 6;
constexpr JaggedBolt kBolt{plat::c_white, pt::pt_white_0, false};

// type, sprite, {row, base damage, life (s), chain delay (s)}, spread, depth, mirrored, hit,
// radius, look, glow {diameter, colour, alpha}, enemy shots, light
constexpr std::array kStrikes = {
    StrikeRow{obj::o_dmg_area_5, plat::no_sprite, {5, 800, 0.3, 0.25}, 0, StrikeDepth::actor, false,
              StrikeHit::circle_each_once, 16, Look::bolt, {96, plat::c_white, 0.3}, Shots::pass, {128, HoleSize::fixed}},
    StrikeRow{obj::o_dmg_area_43, plat::no_sprite, {43, 800, 0.5, 0.4}, 4, StrikeDepth::row, false,
              StrikeHit::circle_first_step, 16, Look::sun_column, {64, tint::yellow, 0.2}, Shots::pass, {96}},
    StrikeRow{obj::o_dmg_area_70, plat::no_sprite, {70, 500, 0.5, 0.5}, 4, StrikeDepth::row, false,
              StrikeHit::circle_first_step, 16, Look::rainbow_column, {}, Shots::pass, {96}},
    StrikeRow{obj::o_dmg_area_42, spr::s_dmg_area_42_0, {42, 650, 1.5, 0.5}, 4, StrikeDepth::actor, true,
              StrikeHit::circle_first_step, 12, Look::portal, {}, Shots::pass, kDark},
    StrikeRow{obj::o_dmg_area_106, spr::s_dmg_area_106_0, {106, 1000, 1, 0.5}, 4, StrikeDepth::row, false,
              StrikeHit::sprite, 0, Look::ankh, {64, plat::c_white, 0.2}, Shots::pass, {32}},
};

const StrikeRow& row_of(plat::TypeId type) { return family_row(std::span<const StrikeRow>(kStrikes), type); }

}  // namespace

WeaponFacts Strike::facts(plat::TypeId kind) { return row_facts(std::span<const StrikeRow>(kStrikes), kind); }

void Strike::create(Game& g) {
  const StrikeRow& r = *(row_ = &row_of(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  fired_setup(g, *this, r.fired);
  if (r.mirrored && g.rt.random.irandom(1) == 0) image_xscale = -image_xscale;
  const WorldPoint at = target_placement(g, r.spread);
  x = at.x;
  y = at.y;
  if (r.depth == StrikeDepth::actor) depth = -y;
  if (r.look == Look::ankh) image_alpha = 0;
}

void Strike::step(Game& g) {
  const StrikeRow& r = *row_;
  const double s = std::abs(image_xscale);
  scr_alarm_count(g, _alarm);
  plat::Random& rnd = g.rt.random;
  switch (r.look) {
    case Look::sun_column: {
      burst_square_in_circle(g, kParticlesBelow, x, y, kColumnHalf * s, pt::pt_fire_1, s);
      const double top = g.rt.canvas->view.y;
      for (int k = particle_count(2 * s); k > 0; --k) {
        const double px = x + rnd.random_range(-kColumnHalf * s, kColumnHalf * s);
        scr_pt_burst(g, kParticlesAbove, px, y - rnd.random(std::abs(y - top)), pt::pt_sun_glaive_0, 1);
      }
      break;
    }
    case Look::rainbow_column:
      each_point_in_circle(rnd, x, y, kColumnHalf * s, 2 * s, [&](double px, double py) {
        scr_pt_burst(g, kParticlesBelow, px, py, pt::pt_white_0, 1, kRainbow[rnd.irandom(6)]);
        scr_pt_burst(g, kParticlesBelow, px, py, pt::pt_rainbow_0, 1, kRainbow[rnd.irandom(6)]);
      });
      break;
    case Look::portal: {
      // opens to its last frame at mid-life and closes again; the whole frames of the timer
      // keep the life fraction off 1/2, so the frame stays below the count
      const double n = g.rt.sprites.frame_count(sprite_index);
      image_index = std::floor(n * (1 - std::abs(1 - 2 * life_fraction(*this))));
      break;
    }
    case Look::ankh:
      image_alpha = 1 - std::abs(1 - 2 * life_fraction(*this));
      _scale = num_ge(_scale, 1) ? 1 : _scale + kAnkhGrowth;  // counted in frames, also frozen
      burst_square_in_circle(g, kParticlesBelow, x, y, kColumnHalf * s, pt::pt_white_0, s * _scale);
      break;
    case Look::bolt: break;
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  switch (r.hit) {
    case StrikeHit::circle_each_once: manual_hit_circle(g, *this, r.radius * s); break;
    case StrikeHit::circle_first_step:
      if (_dmg != 0) {
        manual_hit_circle(g, *this, r.radius * s);
        _dmg = 0;  // spent
      }
      break;
    case StrikeHit::sprite: scr_dmg_sprite(g, *this, 0, 0); break;
  }
}

void Strike::draw(Game& g) {
  const StrikeRow& r = *row_;
  const double s = std::abs(image_xscale);
  const double f = life_fraction(*this);
  plat::Canvas& c = *g.rt.canvas;
  const double top = c.view.y;
  switch (r.look) {
    case Look::bolt:
      draw_glow(g, x, y, r.glow, s, f);
      draw_jagged_bolt(g, x, y, x, top - kBoltAboveView, kBolt);  // a new shape every frame
      break;
    case Look::sun_column:
      draw_glow(g, x, y, r.glow, s, f);
      c.circle(x, y, kColumnHalf * s, tint::yellow, 0.1 * f);
      c.rectangle(x - kColumnHalf * s, top, x + kColumnHalf * s, y, tint::yellow, 0.1 * f);
      break;
    case Look::rainbow_column: {
      const double left = x - kColumnHalf * s, band = 2 * kColumnHalf * s / kRainbow.size();
      for (std::size_t i = 0; i < kRainbow.size(); ++i)
        c.rectangle(left + i * band, top, left + (i + 1) * band, y, kRainbow[i], 0.2 * f);
      break;
    }
    case Look::portal: draw_self(); break;
    case Look::ankh:
      draw_glow(g, x, y, r.glow, s * _scale, image_alpha);
      c.sprite(sprite_index, 0, x, y, image_xscale * _scale, image_yscale * _scale, 0, plat::c_white, image_alpha);
      break;
  }
}
