#include "weapons/fired/bouncing_falls.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

constexpr double kStartAbove = 32;  // px above the view's top edge
constexpr double kFirstFall = 10;   // px per frame
constexpr double kGravity = 1.0 / 3;
constexpr Trail kTrail{10, 0.4};

// What a landing throws up within its circle: n x |s| dust particles; or n x |s| points, each
// one dust and one gold particle at the same horizontal offset.
enum class Burst { dust, dust_and_gold };

// How it looks as it falls, and what it is when it lands.
struct Look {
  int frames = 1;        // looks to choose from, one drawn at creation
  int mark = 1;          // the frame of its landing mark
  bool mark_fades = true;  // the mark fades in with the fall, or is opaque from the start
  plat::Colour blend = plat::c_white;  // of the falling thing and its trail
  Glow glow{};           // round the falling thing, under its trail
};

// A size it may come in: its sprite, base damage, the landing hit's radius (x s) and dust.
struct Size {
  plat::SpriteId sprite;
  double base_damage;
  double radius;
  double burst_n;
};

}  // namespace

struct BouncingFallRow {
  plat::TypeId type;
  FiredWeapon fired;      // its life until the landing; the base damage of its usual size
  Size usual;
  Size rare;              // drawn with chance 1 / (rare_odds + 1); rare_odds 0: never
  int rare_odds;
  Burst burst;
  double life_after;      // s it lies after the landing
  bool vanishes;          // gone from sight on landing
  Look look;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr plat::Colour kLightGrey = 12632256;

// One weapon a row, over two lines:
//   type, {row, base damage, life until landing (s), chain delay (s)},
//   usual size {sprite, base damage, hit radius x s, burst n x |s|}, rare size, rare odds (1 in n + 1),
//   burst, life after landing (s), vanishes on landing,
//   look {looks, mark frame, mark fades, blend, glow {diameter x s, colour, alpha}}, enemy shots, light
// The landing hit meets the enemies' boxes; the hammer's meets their masks, which are the
// rectangles of their boxes while weapons hit.
constexpr std::array kBouncingFalls = {
    BouncingFallRow{obj::o_dmg_area_7, {7, 1100, 5, 0.97}, {spr::s_dmg_area_7_0, 1100, 16, 25}, {}, 0, Burst::dust,
                    2, false, {1, 1, true}, Shots::pass, kDark},  // Scandinavian hammer
    BouncingFallRow{obj::o_dmg_area_51, {51, 950, 5, 0.97}, {spr::s_dmg_area_51_0, 950, 22, 35}, {}, 0, Burst::dust,
                    2, false, {1, 1, true}, Shots::pass, kDark},  // Anchor
    BouncingFallRow{obj::o_dmg_area_56, {56, 1200, 5, 0.97}, {spr::s_dmg_area_56_0, 1200, 16, 25}, {}, 0, Burst::dust,
                    2, false, {3, 3, true, kLightGrey}, Shots::pass, kDark},  // Gravestone
    BouncingFallRow{obj::o_dmg_area_68, {68, 750, 5, 0.97}, {spr::s_dmg_area_68_0, 750, 16, 16},
                    {spr::s_dmg_area_68_1, 2500, 64, 160}, 5, Burst::dust, 1, true, {1, 1, true, kLightGrey},
                    Shots::pass, kDark},  // Strange red cube
    BouncingFallRow{obj::o_dmg_area_82, {82, 650, 5, 0.42}, {spr::s_dmg_area_82_0, 650, 12, 5}, {}, 0,
                    Burst::dust_and_gold, 1, true, {1, 1, false, kLightGrey, {32, tint::yellow, 0.2}}, Shots::pass,
                    kDark},  // Rain of gold
};

const BouncingFallRow& row_of(plat::TypeId type) {
  return family_row(std::span<const BouncingFallRow>(kBouncingFalls), type);
}

}  // namespace

WeaponFacts BouncingFall::facts(plat::TypeId kind) {
  return row_facts(std::span<const BouncingFallRow>(kBouncingFalls), kind);
}

double landing_mark_alpha(double y, double y_end, double fall_height) {
  if (num_eq(fall_height, 0)) return 1;
  return 1 - std::fabs(y - y_end) / fall_height;
}

void BouncingFall::create(Game& g) {
  const BouncingFallRow& r = *(row_ = &row_of(object_index));
  image_speed = 0;
  // 1. to 4. Over an enemy near the character (or the jittered point), from above the view.
  const WorldPoint at = target_placement(g);
  x = at.x;
  y = g.rt.canvas->view.y - kStartAbove;
  _y_end = std::ceil(at.y);
  _dist_y_max = std::fabs(y - _y_end);
  depth = -_y_end;
  // Its size, then its look.
  const bool rare = r.rare_odds > 0 && g.rt.random.irandom(r.rare_odds) == 0;
  const Size& size = rare ? r.rare : r.usual;
  sprite_index = size.sprite;
  _dmg_radius = size.radius;
  _part_num_0 = size.burst_n;
  image_index = r.look.frames > 1 ? static_cast<double>(g.rt.random.irandom(r.look.frames - 1)) : 0;
  image_blend = r.look.blend;
  // 5.
  _vspeed = kFirstFall;
  _gravity = kGravity;
  FiredWeapon fired = r.fired;
  fired.base_damage = size.base_damage;
  fired_setup(g, *this, fired);
}

void BouncingFall::step(Game& g) {
  scr_alarm_count(g, _alarm);
  depth = -_y_end;
  // Its own fall, not the world's: neither the speed nor the gravity waits for game_speed.
  if (num_ge(y, _y_end)) {
    y = _y_end;
    _vspeed = std::fabs(_vspeed) > _gravity ? -std::floor(_vspeed / 3) : 0;
  } else {
    _vspeed += _gravity;
  }
  y += _vspeed;
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  if (_dmg != 0 && num_ge(y, _y_end)) land(g);
}

// Centred where this step's fall ended, up to one step below the landing row.
void BouncingFall::land(Game& g) {
  const BouncingFallRow& r = *row_;
  const double s = image_xscale, as = std::fabs(s), radius = _dmg_radius * s;
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_circle(x, y, radius, obj::o_enemy, found);
  if (!found.empty()) dmg_apply(g, found, _dmg, _list_enemy_done, 0, 0);
  if (r.burst == Burst::dust) {
    burst_in_disc(g, kParticlesBelow, x, y, radius, pt::pt_dust_0, _part_num_0 * as);
  } else {
    plat::Random& rnd = g.rt.random;
    const int points = particle_count(_part_num_0 * as);
    for (int k = 0; k < points; ++k) {
      const double dx = rnd.random_range(-radius, radius);
      const double h = std::sqrt(std::max(0.0, radius * radius - dx * dx));
      scr_pt_burst(g, kParticlesBelow, x + dx, y + rnd.random_range(-h, h), pt::pt_dust_0, 1);
      scr_pt_burst(g, kParticlesBelow, x + dx, y + rnd.random_range(-h, h), pt::pt_gold_0, 1);
    }
  }
  _alarm[kLifeTimer] = r.life_after * 30;
  _dmg = 0;
  if (r.vanishes) image_xscale = 0;
}

void BouncingFall::draw(Game& g) {
  if (image_xscale == 0) return;
  const Look& look = row_->look;
  const double s = image_xscale;
  const double mark = look.mark_fades ? landing_mark_alpha(y, _y_end, _dist_y_max) : 1;
  g.rt.canvas->sprite(sprite_index, look.mark, x, _y_end, s, image_yscale, 0, plat::c_white, mark);
  if (look.glow.diameter > 0) draw_glow(g, x, y, look.glow, s);
  scr_move_draw_trace(g, *this, kTrail.n, kTrail.a);
  draw_self();
}
