#include "weapons/fired/splitting_shots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// The seven colours a cycling shot runs through: red, orange, yellow, green, cyan, blue, purple.
constexpr std::array<plat::Colour, 7> kSpectrum = {colour_rgb(255, 0, 0),   colour_rgb(255, 140, 0),
                                                   colour_rgb(255, 255, 0), colour_rgb(0, 128, 0),
                                                   colour_rgb(0, 255, 255), colour_rgb(0, 0, 255),
                                                   colour_rgb(128, 0, 128)};

// What a shot leaves ahead of it each step: n x s particles, each somewhere along the stretch it
// covers in one frame, in its current colour (type -1: none).
struct Sparkle {
  int type = -1;
  double n = 0;
};

}  // namespace

struct SplitShotRow {
  plat::TypeId type;
  plat::SpriteId sprite;  // drawn, or only its mask
  FiredWeapon fired;
  double speed;     // px per second
  int generations;  // splits left in a fired shot
  double cycle;     // colour index per second; 0: one fixed colour
  Sparkle sparkle;
  Glow glow;        // a cycling shot's glow takes its current colour
  Trail trail;      // n 0: none
  bool drawn;       // its sprite shows
  Shots shots;
  WeaponLight light;
};

namespace {

// One weapon a row:
//   type, sprite, {row, base damage, life (s), chain delay (s), size factor}, speed (px/s),
//   generations, colour cycle (/s), particles {type, n x s}, glow {diameter x s, colour, alpha},
//   trail, sprite drawn, enemy shots, light
constexpr std::array kSplittingShots = {
    // Triangular prism
    SplitShotRow{obj::o_dmg_area_31, spr::s_dmg_area_31_0, {31, 600, 2, 0.5, 1}, 160, 4, 6, {pt::pt_rainbow_1, 3},
                 {64, plat::c_white, 0.2}, {0, 0}, false, Shots::blocked, {32, HoleSize::scaled, HoleStrength::full}},
    // Midas coin
    SplitShotRow{obj::o_dmg_area_76, spr::s_dmg_area_76_0, {76, 1200, 2, 0.5, 0.75}, 120, 4, 0, {},
                 {32, tint::yellow, 0.2}, {7, 0.4}, true, Shots::blocked, kDark},
};

const SplitShotRow& row_of(plat::TypeId type) {
  return family_row(std::span<const SplitShotRow>(kSplittingShots), type);
}

// Toward a random enemy; any way at all when there is none.
double aim_at_random_enemy(Game& g, const plat::Instance& from) {
  if (const o_enemy* e = aim_random_enemy(g)) return plat::point_direction(from.x, from.y, e->x, e->y);
  return g.rt.random.random(360);
}

}  // namespace

WeaponFacts SplitShot::facts(plat::TypeId kind) {
  return row_facts(std::span<const SplitShotRow>(kSplittingShots), kind);
}

// The index grows 0.2 a frame: read through the number tolerance, each colour shows 5 frames.
int SplitShot::colour_index() const { return static_cast<int>(floor_whole(_c_id)); }

plat::Colour SplitShot::colour() const {
  const auto k = static_cast<std::size_t>(colour_index());
  return kSpectrum[k < kSpectrum.size() ? k : 0];
}

void SplitShot::create(Game& g) {
  const SplitShotRow& r = *(row_ = &row_of(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  speed = r.speed / 30;
  direction = aim_at_random_enemy(g, *this);
  image_angle = direction;
  fired_setup(g, *this, r.fired);
  _numb = r.generations;
  _c_id = 0;
}

void SplitShot::step(Game& g) {
  const SplitShotRow& r = *row_;
  scr_alarm_count(g, _alarm);
  speed = r.speed / 30 * g.game_speed;
  if (r.cycle > 0) {
    _c_id += r.cycle / 30 * g.game_speed;
    if (_c_id >= kSpectrum.size()) _c_id = 0;  // back to the first colour, not to the fraction past it
  }
  if (r.sparkle.type >= 0) {
    plat::Random& rnd = g.rt.random;
    for (int k = particle_count(r.sparkle.n * image_xscale); k > 0; --k) {
      const double d = rnd.random(speed);
      scr_pt_burst(g, kParticlesAbove, x + plat::lengthdir_x(d, direction), y + plat::lengthdir_y(d, direction),
                   r.sparkle.type, 1, colour());
    }
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);  // a copy makes its own create: a full set of generations
  if (!spent()) split_hit(g);
}

// The first enemy met that none of its line has hurt takes the hit; the shot splits there (while
// generations are left) and is spent.
void SplitShot::split_hit(Game& g) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->all_meeting(*this, x, y, obj::o_enemy, found);
  plat::Instance* first = nullptr;
  for (plat::Instance* inst : found) {
    if (!inst->live() || std::ranges::find(_list_enemy_done, inst->id) != _list_enemy_done.end()) continue;
    first = inst;
    break;
  }
  if (!first) return;
  found.assign(1, first);
  dmg_apply(g, found, _dmg, _list_enemy_done, 0, 0);
  if (_numb > 0)
    for (int k = 0; k < 2; ++k) {
      auto& child = static_cast<SplitShot&>(g.rt.instance_create(x, y, depth, object_index));
      child._count = 0;
      child._count_max = 0;
      child._numb = _numb - 1;
      child._c_id = _c_id;
      child._list_enemy_done = _list_enemy_done;  // its own copy: it outlives or outruns its parent
    }
  image_xscale = 0;
  _dmg = 0;
}

void SplitShot::draw(Game& g) {
  const SplitShotRow& r = *row_;
  if (image_xscale == 0) return;  // spent: nothing shows
  Glow glow = r.glow;
  if (r.cycle > 0) glow.colour = colour();
  draw_glow(g, x, y, glow, std::abs(image_xscale));
  if (r.trail.n > 0) scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
  if (r.drawn) draw_self();
}
