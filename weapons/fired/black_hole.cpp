#include "weapons/fired/black_hole.h"

#include <array>
#include <cmath>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/fired/ground_zone.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

struct BlackHoleRow {
  plat::TypeId type;
  FiredWeapon fired;
  double tick;         // s between two emptyings of the hit list
  double core;         // x s
  double pull;         // x s: the pull radius R
  double enemy_pull;   // px per frame at the centre, falling to 0 at R
  double shot_pull;    // the same for enemy shots
  double walk_rate;    // frames per second of a pulled enemy's walk
  double motes;        // x s tries a step, within the core
  Shots shots;
  WeaponLight light;
};

namespace {

//   type, {row, base damage, life (s), chain delay (s)}, tick (s), core x s, pull radius x s,
//   enemy pull (px/frame), shot pull (px/frame), pulled walk (frames/s), motes x s, enemy shots, light
constexpr std::array kBlackHoles = {
    BlackHoleRow{obj::o_dmg_area_39, {39, 15, 12.5, 0.5}, 0.25, 16, 32, 0.5, 3.5, 8, 1, Shots::pass, kDark},
};
constexpr const BlackHoleRow& kHole = kBlackHoles[0];

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

bool blocked(Game& g, const plat::Instance& e, double x, double y) {
  return g.rt.collision->meeting(e, x, y, obj::o_enemy) || g.rt.collision->meeting(e, x, y, obj::o_wall);
}

}  // namespace

WeaponFacts BlackHole::facts(plat::TypeId kind) { return row_facts(std::span<const BlackHoleRow>(kBlackHoles), kind); }

double BlackHole::core_radius() const { return kHole.core * image_xscale; }
double BlackHole::pull_radius() const { return kHole.pull * image_xscale; }
double BlackHole::disc_radius() const { return kHole.core * image_xscale * life_fraction(*this); }

void BlackHole::create(Game& g) {
  image_alpha = 1;
  image_speed = 0;
  const WorldPoint at = target_placement(g);
  x = at.x;
  y = at.y;
  fired_setup(g, *this, kHole.fired);
  zone_arm_tick(*this, kHole.tick);
}

void BlackHole::begin_step(Game& g) {
  scr_alarm_count(g, _alarm);
  const double s = image_xscale;
  each_point_in_circle(g.rt.random, x, y, core_radius(), kHole.motes * s, [&](double px, double py) {
    const int type = g.rt.random.irandom(1) == 0 ? pt::pt_lifepower_0 : pt::pt_lifepower_1;
    scr_pt_burst(g, kParticlesBelow, px, py, type, 1);
  });
  fired_end_test(g, *this, End::life);
  fired_chain_test(g, *this);
  zone_tick(*this, kHole.tick);
  manual_hit_circle(g, *this, core_radius());
  pull_enemies(g);
  swallow_shots(g);
}

// Each enemy the pull circle meets moves toward the centre by p = 0.5 (1 - d / R) px a frame
// (a little outward when only its box reaches into the circle), straight when its mask is free
// there, else along x, else along y, else not at all; the grid sees it at once where it went.
void BlackHole::pull_enemies(Game& g) {
  const double R = pull_radius();
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_circle(x, y, R, obj::o_enemy, found);
  for (plat::Instance* i : found) {
    if (!i->live()) continue;
    auto& e = static_cast<o_enemy&>(*i);
    e.image_speed = kHole.walk_rate / 30;
    const double d = plat::point_distance(e.x, e.y, x, y);
    if (d == 0) continue;
    const double p = kHole.enemy_pull * (1 - d / R) * g.game_speed;
    if (p == 0) continue;
    const double dx = (x - e.x) / d * p, dy = (y - e.y) / d * p;
    const double ax = p * sign(x - e.x), ay = p * sign(y - e.y);
    if (!blocked(g, e, e.x + dx, e.y + dy)) {
      e.x += dx;
      e.y += dy;
    } else if (std::abs(e.x - x) > 1 && !blocked(g, e, e.x + ax, e.y)) {
      e.x += ax;
    } else if (std::abs(e.y - y) > 1 && !blocked(g, e, e.x, e.y + ay)) {
      e.y += ay;
    } else {
      continue;
    }
    g.rt.collision->moved(e);
  }
}

// Shots inside the disc are swallowed; the others in the pull circle are drawn toward the
// centre seven times harder than the enemies, through everything.
void BlackHole::swallow_shots(Game& g) {
  const double R = pull_radius(), disc = disc_radius();
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_circle(x, y, R, obj::o_dmg_area_enemy, found);
  for (plat::Instance* shot : found) {
    if (!shot->live()) continue;
    const double d = plat::point_distance(shot->x, shot->y, x, y);
    if (d < disc) {
      shot->instance_destroy();
      continue;
    }
    if (d == 0) continue;
    const double p = kHole.shot_pull * (1 - d / R) * g.game_speed;
    shot->x += (x - shot->x) / d * p;
    shot->y += (y - shot->y) / d * p;
    g.rt.collision->moved(*shot);
  }
}

void BlackHole::draw(Game& g) { g.rt.canvas->circle(x, y, disc_radius(), 0, 1); }
