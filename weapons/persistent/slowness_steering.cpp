/*
 * Turns a hunter's heading error into a speed and a turn, one step at a time. The error sets a
 * goal slowness, the slowness creeps toward it, and that one value then drives both speed and turn
 * step in opposite senses. State lives in the caller's SlownessSteering, so steering_start must
 * run before the first steer_with_slowness.
 */
#include "weapons/persistent/slowness_steering.h"

#include <cmath>

#include "core/game.h"
#include "platform/math.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/o_player.h"

namespace {

constexpr double kDeadZone = 0.025;  // |sin(error / 2)|: about 2.87 degrees

double sign_of(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

double slowness_goal(double koef, double heading_error) {
  return 1 - std::pow(koef * std::fabs(plat::dsin(heading_error / 2)), 0.25);
}

double slowness_approach(double slowness, double goal, double koef_per_second) {
  if (slowness == goal) return slowness;
  return slowness + sign_of(goal - slowness) * koef_per_second / 30;
}

double steer_turn_step(double direction_delta, double slowness, double game_speed) {
  // At 540 degrees per second, slowness 0.5 and game speed 1 this is 18 x 0.5 = 9 degrees.
  return direction_delta / 30 * (1 - slowness) * game_speed;
}

double steer_turn(SteerTurn kind, double direction, double bearing, double step) {
  const double off = std::fabs(plat::dsin((direction - bearing) / 2));
  const double side = plat::dsin(direction - bearing);
  switch (kind) {
    case SteerTurn::standard:
      // Half the error is compared with the step: at a step of 9, an error of 15 holds (7.5 < 9)
      // while 20 turns.
      if (off < std::fabs(plat::dsin(step))) step = 0;
      direction -= sign_of(side) * step;
      break;
    case SteerTurn::dead_zone:
      if (off > kDeadZone) direction += side > 0 ? -step : step;
      break;
  }
  return plat::wrap_degrees(direction);
}

void steering_start(Game& g, plat::Instance& self, SlownessSteering& s) {
  const o_enemy* first = aim_random_enemy(g);
  s._aim = first ? first->id : plat::noone;
  const plat::Instance* player = g.rt.first<o_player>();
  s._aim_x = player ? player->x : self.x;
  s._aim_y = player ? player->y : self.y;
  // Matches the heading of 0, so the first step sees no error and its goal is 1.
  s._direction = 0;
  self.speed = 0;
  self.direction = 0;
}

void steer_with_slowness(Game& g, plat::Instance& self, SlownessSteering& s, double cooldown_ratio,
                         SteerTurn kind, HitList& hits) {
  // 1. Aim; a vanished aim is replaced in the same step.
  if (const plat::Instance* aim = g.rt.find(s._aim)) {
    s._aim_x = aim->x;
    s._aim_y = aim->y;
  } else {
    // This step still steers at the player; the new aim's position is first read in the next one.
    const plat::Instance* player = g.rt.first<o_player>();
    s._aim_x = player ? player->x : self.x;
    s._aim_y = player ? player->y : self.y;
    const o_enemy* next = jittered_nearest_enemy(g, kAimJitter);
    s._aim = next ? next->id : plat::noone;
    if (next) {
      s._slowness_new_koef = g.rt.random.random_range(0.1, 1);
      s._direction_delta = g.rt.random.random_range(90 * cooldown_ratio, 540);
    }
    hits.clear();
  }
  // 2-3. Goal against the previous step's bearing, and the approach.
  s._slowness_new = slowness_goal(s._slowness_koef, self.direction - s._direction);
  s._slowness = slowness_approach(s._slowness, s._slowness_new, s._slowness_new_koef);
  // 4-5. Speed and bearing.
  self.speed = s._speed_base_max * s._slowness * cooldown_ratio * g.game_speed;
  // Stored after the goal was taken, so the next step's goal measures against this bearing.
  s._direction = plat::point_direction(self.x, self.y, s._aim_x, s._aim_y);
  // 6-8. Turn.
  self.direction = steer_turn(kind, self.direction, s._direction,
                              steer_turn_step(s._direction_delta, s._slowness, g.game_speed));
}
