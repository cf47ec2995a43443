#pragma once
// Steering with slowness, the way the weapons' hunters move: a hunter runs fast while its
// heading points at its aim and slows while it is off, and the slower it runs the faster it
// turns, so it sweeps in arcs, overshoots, brakes and swings back onto its prey.
//
// A hunter takes the fields from SlownessSteering and runs steer_with_slowness once a step:
//   1. aim      the live aim's position; with no live aim, the player's, a new aim nearest a
//               point jittered about the player (a re-target redraws the approach rate and the
//               turn rate) and an empty hit list;
//   2. goal     slowness_goal of the heading error against the previous step's bearing;
//   3. approach a fixed step toward the goal, also while the world stands;
//   4. speed    top speed x slowness x cooldown ratio x game speed;
//   5. bearing  toward the aim point;
//   6-8. turn   steer_turn by the turn step, which is 0 while the world stands.
// The pieces are free functions too, so a hunter with other values or another order reuses them.
#include "core/scr_dmg.h"
#include "platform/types.h"

class Game;
namespace plat {
class Instance;
}

struct SlownessSteering {
  plat::InstanceId _aim = plat::noone;  // the enemy hunted
  double _aim_x = 0, _aim_y = 0;        // the point steered at in this step
  double _direction = 0;                // bearing to the aim point, from the previous step
  double _slowness = 0;                 // 0 stands still, 1 runs at full speed; never clamped
  double _slowness_new = 0;             // the goal of _slowness in this step
  double _slowness_koef = 1;            // weight of the heading error in the goal
  double _slowness_new_koef = 1;        // how fast _slowness follows its goal, per second
  double _speed_base_max = 4;           // top speed, px per frame, before the cooldown ratio
  double _direction_delta = 540;        // top turn rate, degrees per second
};

// How a hunter turns toward its bearing.
enum class SteerTurn {
  standard,   // holds its heading while the error is within about twice the turn step
  dead_zone,  // turns by the whole step until the error is within about 2.87 degrees
};

// The goal slowness for a heading error in degrees: 1 on the bearing, about 0.69 at 1 degree
// off, 0.46 at 10, 0.08 at 90 and 0 turned away.
double slowness_goal(double koef, double heading_error);

// One step of slowness toward its goal: koef_per_second / 30 at a time, so it settles within one
// step of the goal and may pass it by less than one step.
double slowness_approach(double slowness, double goal, double koef_per_second);

// The turn step of this frame, degrees: the top rate scaled by how slow the hunter runs.
double steer_turn_step(double direction_delta, double slowness, double game_speed);

// The heading after turning by up to `step` degrees the shorter way toward the bearing,
// kept in [0, 360).
double steer_turn(SteerTurn kind, double direction, double bearing, double step);

// At creation: a random enemy anywhere (or none), the aim point at the player, standing still,
// heading east.
void steering_start(Game& g, plat::Instance& self, SlownessSteering& s);

// The whole steering step, with the cooldown ratio of this moment; empties `hits` in a step
// without a live aim. Sets speed and direction; the runtime then moves the hunter.
void steer_with_slowness(Game& g, plat::Instance& self, SlownessSteering& s, double cooldown_ratio,
                         SteerTurn kind, HitList& hits);
