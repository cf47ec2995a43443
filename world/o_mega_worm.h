#pragma once
// The Worm, the second boss (1500 s): a head and 50 body segments that wander around the
// character on random aims. The head and every segment carry a hitbox, and each of them hurts
// the character on every frame it touches. The boss's hit points are its head hitbox's; a
// segment holds a fifth of the boss's maximum, and each one broken costs the head 1 % of it.
#include <vector>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "core/scr_trace.h"
#include "platform/instance.h"
#include "world/scr_mega.h"

class o_mega_worm : public plat::Instance, public MegaFlight {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_worm;

  // One entry of the body: 0 the head (the Worm itself), 1 to 50 the segments.
  struct BodyEntry {
    double x = 0, y = 0, angle = 0;
    plat::InstanceId segment = plat::noone;  // its o_mega_worm_body look
    double alive = 1;                        // 0 once its loss was charged to the head
  };

  double _hp_max = 100, _hp = 100, _hp_prev = 100;  // written by the spawner after create
  double _dmg = 1;  // per frame of contact of the head (segments: times the phase factor)
  Alarms _alarm, _alarm_max;  // slot 0: retarget
  double _speed_base_max = 210.0 / 30;
  double _speed = _speed_base_max;  // also the spacing of the segments
  double _scale = 3;
  double _exp_amount = 500;
  double _dist_to_attack = 28;
  double _body_count = 50;
  std::vector<BodyEntry> _body;
  std::vector<plat::InstanceId> _dmg_area;  // 0 the head hitbox, i the hitbox of segment i
  double _aim_x = 0, _aim_y = 0;  // the world's origin, where the run began
  TraceBody _trace_body;

  void create(Game& g) override;
  void deferred(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
  void destroy(Game& g) override;

  // The set-up of the head hitbox, also run by the spawner as soon as it has written the numbers.
  void arm_hitbox(Game& g);

 private:
  void contact_damage(Game& g);
  void grow_and_bend(Game& g);
  void place_segments(Game& g);
};
