#include "weapons/fired/aimed_shots.h"

#include <array>

#include "assets/names.h"
#include "core/game.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

// One shot a line. A shot with a glow shows only the glow (its sprite is its mask); the others
// draw their trail and sprite.
struct AimedShotRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  Aim aim;
  CopyPoint copies;
  End end;
  double speed;  // px per second
  double spin;   // degrees per second the drawn angle turns
  double turn;   // the flight turns at a steady rate drawn from -turn..turn degrees per second
  double alpha;
  Trail trail;
  Glow glow;     // alpha times the shot's own
  int particle;  // pt_..., or -1: n x s per step in its bounding box
  double particles;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr Trail kTrail{7, 0.4};

// type, sprite, {row, base damage, life (s), chain delay (s), k}, aim, copies, end, speed, spin,
// turn, alpha, trail, glow {diameter, colour, alpha}, particle, per step, enemy shots, light
constexpr std::array kAimedShots = {
    AimedShotRow{obj::o_dmg_area_10, spr::s_dmg_area_10_0, {10, 600, 3, 0.5}, Aim::jittered_nearest, kAtPlayer,
                 End::life_or_view, 160, 0, 0, 1, kTrail, {}, -1, 0, Shots::blocked, kDark},
    AimedShotRow{obj::o_dmg_area_44, spr::s_dmg_area_44_0, {44, 600, 3, 0.5}, Aim::jittered_nearest, kAtPlayer,
                 End::life_or_view, 160, 360, 0, 1, kTrail, {}, -1, 0, Shots::blocked, kDark},
    AimedShotRow{obj::o_dmg_area_27, spr::s_dmg_area_27_0, {27, 450, 3, 0.47, 1.25}, Aim::player_facing, {8},
                 End::life_or_view, 320, 0, 0, 1, kTrail, {}, -1, 0, Shots::blocked, kDark},
    AimedShotRow{obj::o_dmg_area_61, spr::s_dmg_area_61_0, {61, 550, 3, 0.47}, Aim::player_facing, {8},
                 End::life_or_view, 320, 0, 0, 1, kTrail, {}, -1, 0, Shots::blocked, kDark},
    AimedShotRow{obj::o_dmg_area_87, spr::s_dmg_area_87_0, {87, 200, 3, 0.5, 0.5}, Aim::jittered_nearest, kAtPlayer,
                 End::life, 160, 0, 55, 0.3, {}, {64, tint::yellow, 0.3}, pt::pt_fire_2, 4, Shots::pass, {64}},
};

const AimedShotRow& row_of(plat::TypeId type) { return family_row(std::span<const AimedShotRow>(kAimedShots), type); }

}  // namespace

WeaponFacts AimedShot::facts(plat::TypeId kind) {
  return row_facts(std::span<const AimedShotRow>(kAimedShots), kind);
}

void AimedShot::create(Game& g) {
  const AimedShotRow& r = *(row_ = &row_of(object_index));
  fired_launch(g, *this, r);
  if (r.turn > 0) _dir_delta = g.rt.random.random_range(-r.turn, r.turn);
}

void AimedShot::step(Game& g) {
  const AimedShotRow& r = *row_;
  scr_alarm_count(g, _alarm);
  speed = r.speed / 30 * g.game_speed;
  image_angle += r.spin / 30 * g.game_speed;
  direction += _dir_delta / 30 * g.game_speed;
  fired_end_test(g, *this, r.end);
  fired_chain_test(g, *this, r.copies);
  if (r.particle >= 0) burst_in_box(g, kParticlesAbove, *this, r.particle, r.particles * image_xscale);
  scr_dmg_sprite(g, *this, 0, 0);
}

void AimedShot::draw(Game& g) {
  const AimedShotRow& r = *row_;
  if (r.glow.diameter > 0) {
    draw_glow(g, x, y, r.glow, image_xscale, image_alpha);
    return;
  }
  scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
  draw_self();
}
