/*
 * Carries a cross around the player in polar form, an angle and a radius, and tests its sprite for
 * hits. Creation fixes the turning sense and draws the first orbit; each step then advances angle
 * and radius, turns them into a position about the player and tests hits there. draw_orbit takes
 * the size from image_yscale, so the scale must be set before it is called.
 */
#include "weapons/persistent/o_dmg_area_35.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_player.h"
#include "world/particle_types.h"

namespace {

constexpr PersistentWeapon kCross{.row = 35,
                                  .base_damage = 500,
                                  .cap = Cap::weapon_count,
                                  .chain = true,
                                  .refresh = DamageRefresh::every_step_dmg_up};
constexpr double kOrbitSpeed = 180;  // degrees per second at a pace factor of 1
constexpr double kDrift = 0.1;       // px per frame, also while the world stands

}  // namespace

void o_dmg_area_35::create(Game& g) {
  const int n = persistent_cap_test(g, *this, kCross);
  sprite_index = spr::s_dmg_area_35_0;
  image_speed = 0;
  image_xscale_delta = parity_sign(n);
  const double s = persistent_scale(g, kCross);
  image_xscale = image_xscale_delta * s;
  image_yscale = s;
  _image_angle = 0;
  _radius = 0;
  draw_orbit(g);
  persistent_setup(g, *this, kCross);
}

// A new pace (with the cooldown ratio of this moment) and a new radius to drift to.
void o_dmg_area_35::draw_orbit(Game& g) {
  const double s = std::abs(image_yscale);
  // Only the outer bound grows with size: 16 to 32 px at size 1, 16 to 64 at size 2.
  _radius_new = g.rt.random.random_range(16, 32 * s);
  _angle_delta = g.rt.random.random_range(0.7, 1.3) * cooldown_ratio(g, kCross.row);
}

void o_dmg_area_35::step(Game& g) {
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, kCross);

  const double s = persistent_scale(g, kCross);
  image_xscale = image_xscale_delta * s;
  image_yscale = s;

  burst_in_box(g, kSystemAbove, *this, pt::pt_white_0, std::abs(s));
  persistent_keep_alive(*this);
  persistent_chain(g, *this, kCross);

  // At pace 1 and game speed 1 this is 180 / 30 = 6 degrees a step, so 60 steps an orbit.
  _image_angle += kOrbitSpeed * _angle_delta * image_xscale_delta * g.game_speed / 30;
  if (_image_angle >= 360 || _image_angle <= -360) {
    _image_angle = 0;
    _list_enemy_done.clear();  // a new orbit: every enemy may be hit again
    // The pace holds until a redraw, so a changed cooldown ratio shows only then.
    if (g.rt.random.irandom(1) == 0) draw_orbit(g);
  }
  // The dead band of one drift step keeps the radius from jittering about its target.
  if (std::abs(_radius - _radius_new) > kDrift) _radius += _radius < _radius_new ? kDrift : -kDrift;

  if (const plat::Instance* player = g.rt.first<o_player>()) {
    // Screen y grows downward, so subtracting the sine makes positive angles run counterclockwise.
    x = player->x + _radius * plat::dcos(_image_angle);
    y = player->y - _radius * plat::dsin(_image_angle);
  }
  scr_dmg_sprite(g, *this, 0, 0);
}

void o_dmg_area_35::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  draw_glow(g, x, y, 48 * std::abs(image_yscale), plat::c_white, 0.1);
  scr_move_draw_trace(g, *this, 7, 0.4);
  draw_self();
}
