/*
 * The bolt takes its heading once at creation and keeps it; each step resets its pace, runs the
 * shared end and chain tests, sheds particles, then deals its slowing hit.
 */
#include "weapons/fired/o_dmg_area_2.h"

#include "assets/names.h"
#include "core/game.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"

namespace {

constexpr FiredWeapon kIceStaff{.row = 2, .base_damage = 130, .life_s = 2, .chain_s = 0.5};
constexpr double kSpeed = 160;  // px per second
constexpr double kSlow = 4;     // s
constexpr plat::Colour kCyan = 16776960;

}  // namespace

void o_dmg_area_2::create(Game& g) {
  sprite_index = spr::s_dmg_area_2_0;
  image_speed = 0;
  speed = kSpeed / 30;
  direction = aim_jittered_nearest(g, *this);
  image_angle = direction;
  fired_setup(g, *this, kIceStaff);
}

void o_dmg_area_2::step(Game& g) {
  scr_alarm_count(g, _alarm);
  // Rebuilt from the constant so game_speed never compounds: 160 / 30 is about 5.33 px a step, 0
  // when game_speed is 0.
  speed = kSpeed / 30 * g.game_speed;
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  const double s = image_xscale;
  // Squared to keep pace with the box's area: scale 2 asks for 12 of each type.
  burst_in_box(g, kSystemAbove, *this, pt::pt_star_0, 3 * s * s);
  burst_in_box(g, kSystemAbove, *this, pt::pt_star_1, 3 * s * s);
  scr_dmg_sprite(g, *this, kSlow, 0);
}

// Only its glow shows: the sprite is its mask.
void o_dmg_area_2::draw(Game& g) { draw_glow(g, x, y, 64 * image_xscale, kCyan, 0.2); }
