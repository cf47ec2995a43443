/*
 * Gives a boss a separate enemy instance to take its hits, and steers bosses in flight. Creation
 * fills the hitbox's hit points, arming sets them again, and following moves it to the boss. The
 * last two look it up by id on each call, because it may be gone by then. Steering carries bearing
 * and slowness in MegaFlight from one call to the next. Recording a defeat and showing its popup
 * are separate calls.
 */
#include "world/scr_mega.h"

#include <cmath>

#include "core/game.h"
#include "interface/hud_text.h"
#include "interface/window_popup.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_dmg_area_bonus.h"
#include "world/o_enemy.h"

namespace {

constexpr double kMegaScale = 3;

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

o_enemy& scr_mega_hitbox_create(Game& g, plat::Instance& boss, plat::SpriteId look, plat::SpriteId mask,
                                double hp_max, double exp_amount) {
  auto& hitbox = g.rt.create<o_enemy>(boss.x, boss.y, boss.depth);
  hitbox.sprite_index = look;
  hitbox._mask_sprt_0 = hitbox._mask_sprt_1 = mask;
  hitbox._mega = 1;
  hitbox._is_dmg_area = 1;
  hitbox._scale = kMegaScale;
  hitbox._parent = boss.id;
  hitbox._exp_amount = exp_amount;
  // Not the enemy defaults: 100 hp and open to the killing waves would let one strong hit in
  // the boss's first frame beat it, flag, popup and all.
  hitbox._hp = hitbox._hp_max = hitbox._hp_prev = hp_max;
  hitbox._dmg = 0;
  hitbox._is_dmg_bonus = 0;
  return hitbox;
}

void scr_mega_hitbox_arm(Game& g, plat::InstanceId id, double hp_max, double dmg) {
  auto* hitbox = g.rt.find<o_enemy>(id);
  if (!hitbox) return;
  hitbox->_dmg = dmg;
  // All three values are set together, so a later call would refill a damaged hitbox.
  hitbox->_hp = hitbox->_hp_max = hitbox->_hp_prev = hp_max;
  hitbox->_is_dmg_bonus = 0;
}

o_enemy* scr_mega_hitbox_follow(Game& g, const plat::Instance& boss, plat::InstanceId id, double depth) {
  auto* hitbox = g.rt.find<o_enemy>(id);
  if (!hitbox) return nullptr;
  hitbox->x = boss.x;
  hitbox->y = boss.y;
  hitbox->depth = depth;
  g.rt.collision->moved(*hitbox);
  return hitbox;
}

void scr_mega_steer(Game& g, plat::Instance& self, MegaFlight& f, double cruise_speed, double aim_x, double aim_y) {
  // Half the angle is used so that off grows from 0 on course to 1 when facing away; the full
  // angle's sine would be 0 at both. The bearing is still the previous call's.
  const double off = std::fabs(plat::dsin((self.direction - f._direction) / 2));
  // On course the target is 1.1; facing away with a koef of 0.1 it is about 0.54.
  const double target = 1.1 - std::pow(f._slowness_koef * off, 0.25);
  // A fixed step towards the target, not a blend.
  const double step = f._slowness_new_koef / 30;
  if (f._slowness < target) f._slowness += step;
  else if (f._slowness > target) f._slowness -= step;

  self.speed = cruise_speed * f._slowness * g.game_speed;
  f._direction = plat::point_direction(self.x, self.y, aim_x, aim_y);
  // At the default delta and game speed 1, a slowness of 0.6 turns 4.8 degrees a step.
  double turn = f._direction_delta / 30 * (1 - f._slowness) * g.game_speed;
  // Comparing half the angle with the whole turn snaps to the bearing from within twice the turn,
  // here 9.6 degrees.
  if (std::fabs(plat::dsin((self.direction - f._direction) / 2)) < std::fabs(plat::dsin(turn))) {
    self.direction = f._direction;
    turn = 0;
  }
  // A sine of exactly 0 would give sign() no side to turn to. After a snap turn is 0, so this
  // small offset stays.
  if (plat::dsin(self.direction - f._direction) == 0) self.direction += 0.01;
  // Heading 50 with bearing 10 has a positive sine, so a turn of 4.8 gives 45.2.
  self.direction -= sign(plat::dsin(self.direction - f._direction)) * turn;
  self.direction = plat::wrap_degrees(self.direction);
}

void scr_mega_beaten(Game& g, const plat::Instance& boss, int slot) {
  // slot must be a valid index of mega_array.
  g.mega_array[static_cast<std::size_t>(slot)].beaten = 1;
  g.rt.create<o_dmg_area_bonus>(boss.x, boss.y, boss.depth);
}

void scr_mega_popup(Game& g, plat::SpriteId own_image, int title_row) {
  scr_hud_popup_open(g, own_image, 0, ui_text(g, title_row), "", "");
}
