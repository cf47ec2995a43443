#pragma once
// Everything weapons can hit: every regular enemy with its big and Giant variants, the copies a
// rune summons, and the hitboxes that ghosts and bosses carry to take hits in their place.
// Enemies do not walk by themselves: the spawner's enemy pass moves them and lets them attack.
// An enemy wears its hit sprite (a rectangle mask) from its step to its end step, while the
// weapons test their hits, and its own sprite the rest of the frame.
#include <string>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

// The four timer slots of an enemy.
enum EnemyTimer : int {
  kHitFlash = 0,  // squashed and light grey for 0.3 s after every hit
  kSlow = 1,      // half speed (a ghost three quarters), teal, half animation rate
  kStop = 2,      // no direct step, no animation, no attack; a Giant keeps walking
  kShot = 3,      // a shooter waits for its next shot
};

// Time a newcomer has to come within the view widened by 64 px, in frames of world time. A crowd
// made at one point beyond the view pushes its members apart, some of them past that margin; they
// are not taken for strays until they have walked in once or this time has run out.
inline constexpr double kWalkInFrames = 300;

// Whether an enemy or a ghost at (x, y) has strayed from the view for good: it lies outside the
// view widened by 64 px, and it has been inside once or its walk_in time (frames) has run out.
// Counts walk_in down while it stays outside and clears it once it is inside.
bool enemy_strayed(Game& g, double x, double y, double& walk_in);

class o_enemy : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_enemy;
  static constexpr double kHitFlashFrames = 9;

  double _hp_max = 100;
  double _hp = 100;
  double _hp_prev = 100;  // _hp at the previous end step, for the damage number
  double _dmg = 1;        // melee: hp taken from the character per frame in reach; shooter: per shot
  Alarms _alarm, _alarm_max;
  double _speed = 0;        // px per frame
  double _speed_delta = 1;  // 1, 0.5 slowed, 0 stopped
  double _scale = 1;        // 1 regular, 1.5 big, 2 Giant
  double _image_yscale = 1;  // the hit flash squash, 0.7 to 1
  double _exp_amount = 1;
  double _big = 0;
  double _boss = 0;         // a Giant
  double _mega = 0;         // a boss's main hitbox
  double _is_dmg_area = 0;  // a hitbox: its owner places and removes it
  double _is_dmg_bonus = 1;  // the killing area waves kill it outright
  double _dist_to_attack = 8;  // reach in px, times _scale
  double _shoot = 0;
  double _shoot_cd = 0;  // s between shots
  std::string _shoot_type;
  plat::SpriteId _mask_sprt_0 = plat::no_sprite;  // its own look and mask
  plat::SpriteId _mask_sprt_1 = plat::no_sprite;  // its hit sprite
  plat::InstanceId _parent = plat::noone;         // a hitbox's owner
  double _walk_in = 0;  // frames left to come within the widened view after its last push-out

  void create(Game& g) override;
  void deferred(Game& g) override;
  void step(Game& g) override;
  void end_step(Game& g) override;
  void draw(Game& g) override;
  void draw_end(Game& g) override;
  void destroy(Game& g) override;

  bool giant() const;
  bool stopped() const { return !_alarm.ran_out(kStop); }
  bool slowed() const { return !_alarm.ran_out(kSlow); }
  bool flashing() const { return !_alarm.ran_out(kHitFlash); }

 private:
  void push_out(Game& g);
  void kill_rewards(Game& g);
};
