/*
 * Runs one cast of chain lightning from launch to the end of its life. Create starts the chain and
 * a damage timer; each step counts the alarms, then hands the current damage to the chain search.
 * Zero damage marks the window as closed and stops the drawing, while the link lights read the
 * chain without checking it.
 */
#include "weapons/fired/chain_staff.h"

#include <cmath>

#include "core/game.h"
#include "weapons/fired/fired_weapon.h"
#include "world/o_player.h"
#include "world/particle_types.h"

namespace {

constexpr FiredWeapon kStaff{.row = 38, .base_damage = 1500, .life_s = 1, .chain_s = 0.47};
constexpr ChainRule kRule{.first_jitter = kAimJitter, .links_per_size = 10};
constexpr double kWindow = 0.3;  // s: it hurts and shows only this long
constexpr ChainLook kLook{.glow_width = 48,
                          .glow_colour = plat::c_white,
                          .glow_alpha = 0.2,
                          .bolt = {plat::c_white, pt::pt_white_0}};
constexpr double kLightWidth = 96, kLightStrength = 0.5;

// A light at every link, where its target was last seen, for the staff's whole life.
void link_lights(const plat::Instance& source, const LightSource&, LightHoles& out) {
  chain_light_holes(static_cast<const ChainStaff&>(source)._chain, kLightWidth, kLightStrength, out);
}

}  // namespace

WeaponFacts ChainStaff::facts(plat::TypeId) {
  return {Shots::pass, {.diameter = kLightWidth, .size = HoleSize::fixed, .holes = &link_lights}};
}

void ChainStaff::create(Game& g) {
  image_speed = 0;
  fired_setup(g, *this, kStaff);
  depth = -y;
  // Takes the creation point, so it must run before x and y move onto the player.
  chain_begin(g, _chain, kRule, x, y);
  if (const auto* player = g.rt.first<o_player>()) {
    x = player->x;
    y = player->y;
  }
  // 0.3 s x 30 gives 9 on the alarm.
  _alarm_max[kHitListTimer] = _alarm[kHitListTimer] = kWindow * 30;  // slot 2 is the damage window
}

void ChainStaff::step(Game& g) {
  scr_alarm_count(g, _alarm);
  fired_end_test(g, *this);
  // Comes before the search, so the step that closes the window already searches with zero damage.
  if (_alarm.ran_out(kHitListTimer)) _dmg = 0;
  fired_chain_test(g, *this);
  chain_search(g, _chain, kRule, std::abs(image_xscale), _dmg);
}

void ChainStaff::draw(Game& g) {
  if (_dmg == 0) return;
  const auto* player = g.rt.first<o_player>();
  // Read afresh each draw, so the origin follows the player; without one, the staff's own position
  // serves.
  const double px = player ? player->x : x, py = player ? player->y : y;
  chain_draw(g, _chain, kLook, std::abs(image_xscale), life_fraction(*this), px, py);
}
