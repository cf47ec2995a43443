#pragma once
// The Observer, the first boss (900 s): a floating eye that charges through the character to a
// point just beyond them, then drifts around them until the next charge, hurting on contact in
// both states, with a fan of tentacle chains swaying behind it. Below half its hit points it
// charges faster, harder and twice as often and grows seven tentacles instead of three.
// Its hit points live in its hitbox (world/scr_mega.h), which also draws its body.
#include <string>
#include <vector>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "core/scr_trace.h"
#include "platform/instance.h"
#include "world/scr_mega.h"

class o_mega_observer : public plat::Instance, public MegaFlight {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_observer;

  // The timer slots.
  enum Timer : int { kCharge = 0, kContact = 1, kWander = 2 };
  struct Point {
    double x = 0, y = 0;
  };

  double _hp_max = 100, _hp = 100, _hp_prev = 100;  // written by the spawner after create
  double _dmg = 1;                                  // a charge hit; a wait hit is half of it
  Alarms _alarm, _alarm_max;
  double _speed_base_max = 0;
  double _speed = 0;  // cruise speed, from the base up to 3x (4.5x in phase 2)
  double _scale = 3;
  double _exp_amount = 500;
  std::string _wtd = "wait";  // or "attack0", charging
  double _aim_x = 0, _aim_y = 0;
  double _body_count = 3;
  double _body_count_peace = 6;
  std::vector<std::vector<Point>> _body;  // the tentacle chains; entry 0 sits at the boss
  plat::InstanceId _dmg_area_0 = plat::noone;
  TraceBody _trace_body;

  void create(Game& g) override;
  void deferred(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
  void destroy(Game& g) override;

  // The set-up of the hitbox, also run by the spawner as soon as it has written the numbers.
  void arm_hitbox(Game& g);

 private:
  void contact_hit(Game& g, double dmg);
  void tentacles();
};
