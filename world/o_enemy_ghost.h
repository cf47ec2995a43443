#pragma once
// A member of a ghost swarm: it flies in a straight line across the view and carries a hitbox
// (an o_enemy) that takes the hits and draws its look at half alpha. It ends when the hitbox
// is gone, killed or lost outside the view.
#include <string>

#include "core/object_types.h"
#include "platform/instance.h"

class o_enemy_ghost : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_enemy_ghost;

  // What the hitbox takes at the deferred set-up.
  double _hp_max = 100;
  double _hp = 100;
  double _hp_prev = 100;
  double _dmg = 1;  // hp taken from the character per frame in reach
  double _speed = 0;  // px per frame
  double _speed_delta = 1;  // the hitbox's: 1, 0.75 slowed, 0 stopped
  double _scale = 1;
  double _dist_to_attack = 8;
  double _exp_amount = 1;
  double _shoot = 0;
  double _shoot_cd = 0;
  std::string _shoot_type;
  plat::SpriteId _mask_sprt_0 = plat::no_sprite;
  plat::SpriteId _mask_sprt_1 = plat::no_sprite;
  plat::InstanceId _dmg_area_0 = plat::noone;  // its hitbox
  double _walk_in = 0;  // frames left to come within the widened view after its push-out

  void create(Game& g) override;
  void deferred(Game& g) override;
  void begin_step(Game& g) override;
  void step(Game& g) override;
};
