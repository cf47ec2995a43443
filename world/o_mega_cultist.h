#pragma once
// The Cultist, the third boss (2100 s): it does not chase; it stands, and every 4 to 6 s dashes
// to a new spot near the character, circled by three books. Every 8 to 12 s, or once the
// current book's attacks are spent, it opens one of three attack books: fire pools under the
// character, a stream of poison bolts or a shower of falling stars. Below half its hit points
// its book and attack timers run twice as fast. Its hitbox (world/scr_mega.h) draws its body.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "core/scr_trace.h"
#include "platform/instance.h"

class o_mega_cultist : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_cultist;

  enum Timer : int { kBook = 0, kAttack = 1, kReposition = 2 };
  enum Book : int { kFirePools = 0, kPoisonBolts = 1, kFallingStars = 2 };

  double _hp_max = 100, _hp = 100, _hp_prev = 100;  // written by the spawner after create
  double _dmg = 1;  // of each fire-pool tick, poison bolt and falling star
  Alarms _alarm, _alarm_max;
  double _book_curr = kFirePools;
  double _book_max = 3;
  double _attack_num_max = 0;  // attacks made since the current book was picked
  double _speed_base_max = 0;  // the dash speed
  double _scale = 3;           // also its facing, as the sign of image_xscale
  double _exp_amount = 500;
  double _pos_x = 0, _pos_y = 0;  // the spot it dashes to
  double _aim_x = 0, _aim_y = 0;  // the centre of the fire pool being made
  double _stage_koef_alarm = 1;
  plat::InstanceId _dmg_area_0 = plat::noone;
  TraceBody _hitbox_trace;  // the hitbox's dash trail, kept here for it

  void create(Game& g) override;
  void deferred(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
  void destroy(Game& g) override;

  // The set-up of the hitbox, also run by the spawner as soon as it has written the numbers.
  void arm_hitbox(Game& g);

 private:
  void attack(Game& g, double px, double py);
};
