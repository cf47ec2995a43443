/*
 * Settles on the ground in a chest look, then waits for the character's touch to unlock its
 * weapon, play a sound and vanish.
 */
#include "world/o_chest_weapon.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/unlock_rules.h"
#include "platform/collision.h"
#include "world/scr_effects.h"

void o_chest_weapon::create(Game& g) {
  sprite_index = spr::s_chest_0;
  image_index = 4;
  image_speed = 0;
  scr_place_on_ground(g, *this);
}

void o_chest_weapon::step(Game& g) {
  // 1.
  if (_weapon < 0) {
    instance_destroy();
    // Destroying does not leave this function: without the return, a touch could still pass -1 to
    // scr_weapon_open.
    return;
  }
  // 2.
  depth = -y;
  // 3.
  if (g.rt.collision->meeting(*this, x, y, obj::o_player)) {
    scr_weapon_open(g, _weapon);
    scr_sound(g, snd::snd_chest_0, 1);
    instance_destroy();
  }
}

void o_chest_weapon::draw(Game& g) {
  draw_glow(g, x, y, 32 * std::fabs(image_xscale), colour_rgb(255, 140, 0), 0.35);
  draw_self();
}
