#pragma once
// What the three bosses share: the hitbox through which a boss takes its hits, the steering of
// the two that fly, and the defeat.
//
// A boss hitbox is an o_enemy that the enemy pass keeps out of play: it never walks, attacks or
// strays, its owner places it every step, and a boss ends (defeated) at the first step that
// finds its hitbox gone.
#include "core/numbers.h"
#include "platform/instance.h"
#include "platform/types.h"
#include "world/scr_effects.h"

class Game;
class o_enemy;

// The hitbox of a boss, made in the boss's create handler at the boss's place and depth. It
// wears `look` until its first step and `mask` from then on, and is at once as hard to kill as
// the boss and out of reach of the killing waves: nothing can beat a boss before its set-up.
o_enemy& scr_mega_hitbox_create(Game& g, plat::Instance& boss, plat::SpriteId look, plat::SpriteId mask,
                                double hp_max, double exp_amount);
// Hands the boss's hit points and a contact damage to its hitbox, if it still exists.
void scr_mega_hitbox_arm(Game& g, plat::InstanceId hitbox, double hp_max, double dmg);
// Places the hitbox on the boss at the given depth and returns it; nullptr when it is gone.
o_enemy* scr_mega_hitbox_follow(Game& g, const plat::Instance& boss, plat::InstanceId hitbox, double depth);

// The slowness steering of the flying bosses: off course a boss slows down and turns the faster
// the slower it goes; on course it runs 10 % above its cruise speed.
// A flying boss takes these fields from MegaFlight and passes itself twice: as the instance that
// moves and as its flight.
struct MegaFlight {
  double _direction = 0;            // bearing to the aim from the previous step
  double _direction_delta = 360;    // turn-rate base, degrees per second
  double _slowness = 1;
  double _slowness_koef = 0.1;      // how much being off course slows
  double _slowness_new_koef = 0.1;  // how fast the slowness follows, per second
  double _stage_koef_dmg = 1, _stage_koef_alarm = 1, _stage_koef_speed = 1;  // see scr_mega_phase
};
void scr_mega_steer(Game& g, plat::Instance& self, MegaFlight& f, double cruise_speed, double aim_x, double aim_y);

// A boss is beaten: its flag in mega_array and a black wave from where it stood.
void scr_mega_beaten(Game& g, const plat::Instance& boss, int slot);
// The defeat popup with the boss's own image and its title row; it saves every file.
void scr_mega_popup(Game& g, plat::SpriteId own_image, int title_row);

// A boss fights its second phase below half its hit points; they never rise, so it lasts.
inline bool scr_mega_second_phase(double hp, double hp_max) { return num_lt(hp, 0.5 * hp_max); }

// The phase factors of a flying boss: 1 in its first phase; in its second twice the damage, half
// the timer periods and the given speed factor. True in the second phase.
template <class Boss>  // a MegaFlight
bool scr_mega_phase(Boss& boss, double speed_factor) {
  boss._stage_koef_dmg = boss._stage_koef_alarm = boss._stage_koef_speed = 1;
  if (!scr_mega_second_phase(boss._hp, boss._hp_max)) return false;
  boss._stage_koef_dmg = 2;
  boss._stage_koef_alarm = 2;
  boss._stage_koef_speed = speed_factor;
  return true;
}

// The boss tint of the second phase.
inline constexpr plat::Colour kMegaPhase2Blend = colour_rgb(255, 175, 175);
