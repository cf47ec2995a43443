#pragma once
// The skeleton every fired weapon shares. A fired weapon is made by the firing loop at each
// firing, lives a fixed time and ends; with a weapon count above 1 each instance makes the next
// one at the player after its chain delay, so one firing yields _count_max instances.
//
// A fired weapon's handlers read as the skeleton's steps, in this order:
//   create: animation, start motion and aim, then fired_setup (scale, damage, chain counters,
//           timers, hit list), then its own fields;
//   step:   scr_alarm_count, motion (speed x game_speed), fired_end_test, fired_chain_test,
//           particles, hits.
// The damage per hit is fixed at creation: upgrades reach the instances fired afterwards.
#include "weapons/weapon_object.h"
#include "weapons/weapon_rules.h"

class Game;

// What a fired weapon states about itself: the skeleton's columns of its family row.
struct FiredWeapon {
  int row;             // its row of weapon_array (for a companion, its parent weapon's)
  double base_damage;  // B: _dmg_base = B x _dmg_up
  double life_s;       // the life timer's load
  double chain_s;      // the chain timer's load; kNoChain: parked from creation
  double k = 1;        // size factor: instance scale s = k x weapon size
};

// Longer than any fired weapon lives: a parked chain timer never runs out.
inline constexpr double kNoChain = 9999;

// Creation steps 3 to 5: the instance scale s on both axes, _dmg_base and _dmg, _count and
// _count_max at 0, the chain and life timers, an empty hit list.
void fired_setup(Game& g, WeaponObject& w, const FiredWeapon& f);

// The start a flying shot takes from its row: its still sprite, its opacity, its speed and aim,
// then the skeleton's set-up. The row names its `sprite`, `alpha`, `speed` (px per second),
// `aim` and `fired` columns.
template <class Row>
void fired_launch(Game& g, WeaponObject& w, const Row& r) {
  w.sprite_index = r.sprite;
  w.image_speed = 0;
  w.image_alpha = r.alpha;
  w.speed = r.speed / 30;
  w.direction = aim_direction(g, w, r.aim);
  w.image_angle = w.direction;
  fired_setup(g, w, r.fired);
}

// The end rules a family row names.
enum class End {
  life,          // when its life timer has run out
  life_or_view,  // also when it lies outside the view grown by 64 px
};

// The end test by the row's rule. The removal takes effect when the step finishes, so the rest
// of the step still runs. True when it ends.
bool fired_end_test(Game& g, WeaponObject& w, End rule = End::life);

// The chain test: once the chain timer runs out it is parked, _count rises, and while _count is
// below _count_max a copy of the same type is made at the copy point (at the creator's depth)
// with the creator's _count and _count_max. Returns the copy, or nullptr.
WeaponObject* fired_chain_test(Game& g, WeaponObject& w, CopyPoint at = kAtPlayer);

// A manual hit loop over the circle of radius r about the weapon (enemies' bounding boxes): each
// enemy met that is not in the hit list takes _dmg and the hit flash and joins the list. The
// list is never emptied here, not even when the circle meets nobody.
void manual_hit_circle(Game& g, WeaponObject& w, double r);
// The same over the enemies whose masks overlap the weapon's own.
void manual_hit_sprite(Game& g, WeaponObject& w);

// The life fraction: 1 at creation, 0 at the end.
double life_fraction(const WeaponObject& w);
