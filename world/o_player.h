#pragma once
// The character the player steers through a battle. In its end step, after enemies, shots and
// weapons have acted and the runtime has moved it, it fires every owned weapon whose timer ran
// out, shows what it lost and gained, regenerates, walks by the keys or the mouse on a desktop,
// slides along walls, collects what it touches and dies. On touch systems the joystick of the
// interface sets _move, speed and direction during the GUI pass.
#include <vector>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "core/scr_trace.h"
#include "platform/instance.h"

class o_player : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_player;
  static constexpr double kBaseSpeed = 35.0 / 30;  // px per frame at a speed factor of 1

  Alarms _alarm;  // slot i: the firing timer of weapon i
  double _hp_base = 100;  // maximum hp before the run's factor
  double _hp_max = 100;
  double _hp = 100;
  double _hp_prev = 100;  // _hp after the previous feedback
  double _hp_reg_timer = 0;
  double _dmg_timer = 0;  // frames of red tint left after a loss
  double _move = 0;       // 1 while walking this frame
  double _speed = kBaseSpeed;
  TraceBody _trace_body;  // the afterimages under it

  void create(Game& g) override;
  void end_step(Game& g) override;
  void draw(Game& g) override;

 private:
  void fire_weapons(Game& g);
  void feedback(Game& g);
  void regenerate(Game& g);
  void desktop_controls(Game& g);
  void slide_along_walls(Game& g);
  void touches(Game& g);
  void die(Game& g);

  std::vector<plat::Instance*> touched_;  // kept between frames: a warm touch test allocates nothing
};
