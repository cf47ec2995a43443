#include "weapons/fired/staff_bolts.h"

#include <array>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// How a bolt hits: through every enemy it passes (each once, slowed), or once, exploding at
// its first touch over a circle about it and then spent.
enum class StaffHit { pierce, explode };

// What a bolt leaves while it flies: up to two particle types, each n x s squared per step in
// its bounding box; and what its explosion throws over the disc of r x s.
struct Flight {
  std::array<int, 2> types;
  double n;
};
struct Blast {
  double radius = 0;  // x s: what it burns
  int type = -1;
  double n = 0;       // x s squared
  double r = 0;       // x s: where the particles start
};

}  // namespace

struct StaffBoltRow {
  plat::TypeId type;
  plat::SpriteId sprite;  // its mask
  FiredWeapon fired;
  Aim aim;
  End end;
  double speed;  // px per second
  double alpha;  // while flying; 0 once spent
  StaffHit hit;
  double slow;   // s
  Blast blast;
  Glow glow;     // alpha times the bolt's own
  Flight flight;
  Shots shots;
  WeaponLight light;
};

namespace {


// One weapon a row, over two lines:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, aim, end, speed (px/s), alpha,
//   hit, slow (s), blast {radius x s, particles, n x s^2, at r x s}, glow {diameter x s, colour, alpha},
//   flight {types, n x s^2}, enemy shots, light
constexpr std::array kStaffBolts = {
    // Ice staff
    StaffBoltRow{obj::o_dmg_area_2, spr::s_dmg_area_2_0, {2, 130, 2, 0.5}, Aim::jittered_nearest, End::life, 160, 1,
                 StaffHit::pierce, 4, {}, {64, tint::cyan, 0.2}, {{pt::pt_star_0, pt::pt_star_1}, 3}, Shots::blocked, kDark},
    // Fire staff
    StaffBoltRow{obj::o_dmg_area_3, spr::s_dmg_area_3_0, {3, 350, 3, 0.5}, Aim::jittered_nearest, End::life, 80, 0.3,
                 StaffHit::explode, 0, {16, pt::pt_explosion_0, 35, 12}, {64, tint::yellow, 0.3}, {{pt::pt_fire_0, -1}, 3},
                 Shots::blocked, {64, HoleSize::scaled, HoleStrength::image_alpha}},
};

const StaffBoltRow& row_of(plat::TypeId type) { return family_row(std::span<const StaffBoltRow>(kStaffBolts), type); }

}  // namespace

WeaponFacts StaffBolt::facts(plat::TypeId kind) { return row_facts(std::span<const StaffBoltRow>(kStaffBolts), kind); }

void StaffBolt::create(Game& g) {
  const StaffBoltRow& r = *(row_ = &row_of(object_index));
  fired_launch(g, *this, r);
}

void StaffBolt::step(Game& g) {
  const StaffBoltRow& r = *row_;
  scr_alarm_count(g, _alarm);
  speed = r.speed / 30 * g.game_speed;
  fired_end_test(g, *this, r.end);
  fired_chain_test(g, *this);
  if (spent()) return;
  const double s = image_xscale;
  for (int type : r.flight.types)
    if (type >= 0) burst_in_box(g, kParticlesAbove, *this, type, r.flight.n * s * s);
  switch (r.hit) {
    case StaffHit::pierce: scr_dmg_sprite(g, *this, r.slow, 0); break;
    case StaffHit::explode:
      if (g.rt.collision->meeting(*this, x, y, obj::o_enemy)) explode(g);
      break;
  }
}

// Everything within the blast is burnt once; the list is never emptied, so nothing twice.
void StaffBolt::explode(Game& g) {
  const Blast& b = row_->blast;
  const double s = image_xscale;
  manual_hit_circle(g, *this, b.radius * s);
  image_alpha = 0;
  burst_in_disc(g, kParticlesAbove, x, y, b.r * s, b.type, b.n * s * s);
}

void StaffBolt::draw(Game& g) { draw_glow(g, x, y, row_->glow, image_xscale, image_alpha); }
