#include "weapons/fired/o_dmg_area_3.h"

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"

namespace {

constexpr FiredWeapon kFireStaff{.row = 3, .base_damage = 350, .life_s = 3, .chain_s = 0.5};
constexpr double kSpeed = 80;          // px per second
constexpr double kFlyingAlpha = 0.3;   // also the strength of its light hole
constexpr double kBlastRadius = 16;    // x s: what the explosion burns
constexpr double kSmokeRadius = 12;    // x s: where its explosion particles start
constexpr plat::Colour kYellow = 65535;

}  // namespace

void o_dmg_area_3::create(Game& g) {
  sprite_index = spr::s_dmg_area_3_0;
  image_speed = 0;
  image_alpha = kFlyingAlpha;
  speed = kSpeed / 30;
  direction = aim_jittered_nearest(g, *this);
  image_angle = direction;
  fired_setup(g, *this, kFireStaff);
}

void o_dmg_area_3::step(Game& g) {
  scr_alarm_count(g, _alarm);
  speed = kSpeed / 30 * g.game_speed;
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  if (spent()) return;
  const double s = image_xscale;
  burst_in_box(g, kSystemAbove, *this, pt::pt_fire_0, 3 * s * s);
  if (g.rt.collision->meeting(*this, x, y, obj::o_enemy)) explode(g);
}

// Everything within the blast is burnt once; the list is never emptied, so nothing twice.
void o_dmg_area_3::explode(Game& g) {
  const double s = image_xscale;
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_circle(x, y, kBlastRadius * s, obj::o_enemy, found);
  if (!found.empty()) dmg_apply(g, found, _dmg, _list_enemy_done, 0, 0);
  image_alpha = 0;
  burst_in_disc(g, kSystemAbove, x, y, kSmokeRadius * s, pt::pt_explosion_0, 35 * s * s);
}

// Only its glow shows: the sprite is a mask for the trigger and for blocking shots.
void o_dmg_area_3::draw(Game& g) { draw_glow(g, x, y, 64 * image_xscale, kYellow, 0.3 * image_alpha); }
