#include "weapons/persistent/chasers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// How a chaser's sprite looks and moves.
enum class Look {
  random_still,     // a frame drawn at creation, never animated
  first_still,      // frame 0, never animated
  random_animated,  // a start frame drawn at creation, animated at 0.25
  first_animated,   // from frame 0, animated at 0.25
};

// How it faces: fixed, or mirrored while heading left.
enum class Facing { fixed, mirrored };

// The glow's place: on the chaser, or a third of its drawn height above it.
enum class GlowAt { centre, raised };

// The particles it sheds per step at random points of its box: n x |s|, each of one type or,
// with chance 1/2, of the second.
struct Shed {
  int type = -1;
  double n = 0;
  int second = -1;
};

constexpr plat::SpriteId kNoSprite = plat::no_sprite;

}  // namespace

struct ChaserRow {
  plat::TypeId type;
  std::array<plat::SpriteId, 3> sprites;  // one, or several to pick from at creation
  PersistentWeapon persistent;
  Look look;
  Facing facing;
  bool depth_by_y;  // walks among the actors, at depth -y
  double slow;      // s
  SteerTurn turn;
  Glow glow;        // diameter x |s|
  GlowAt glow_at;
  Shed shed;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kHitPeriod = 1;  // s, then / R at each re-arming
constexpr double kAnimated = 0.25;
constexpr Trail kTrail{7, 0.4};

constexpr PersistentWeapon chaser(int row, double base, double k = 1) {
  return {row, base, Cap::weapon_count, true, DamageRefresh::every_step_dmg_up, k};
}
constexpr std::array<plat::SpriteId, 3> one(plat::SpriteId s) { return {s, kNoSprite, kNoSprite}; }

// One weapon a row, over three lines:
//   type, sprites, {row, base damage, size factor},
//   look, facing, depth -y, slow (s), turn, glow {diameter x |s|, colour, alpha}, glow place,
//   particles {type, n x |s|, second type}, enemy shots, light
constexpr std::array kChasers = {
    ChaserRow{obj::o_dmg_area_28, one(spr::s_dmg_area_28_0), chaser(28, 700),  // Tiki mask
              Look::random_still, Facing::fixed, false, 0, SteerTurn::standard, {48, tint::green, 0.2}, GlowAt::centre,
              {pt::pt_skvern_0, 1, pt::pt_skvern_1}, Shots::blocked, kDark},
    ChaserRow{obj::o_dmg_area_29, one(spr::s_dmg_area_29_0), chaser(29, 900),  // Undead skull
              Look::first_still, Facing::mirrored, false, 0, SteerTurn::standard, {32, plat::c_black, 0.3},
              GlowAt::centre, {pt::pt_lifepower_0, 1, pt::pt_lifepower_1}, Shots::blocked, kDark},
    ChaserRow{obj::o_dmg_area_32, one(spr::s_dmg_area_32_0), chaser(32, 500),  // Friendly glowworm
              Look::first_still, Facing::fixed, false, 0, SteerTurn::standard, {48, plat::c_white, 0.1},
              GlowAt::centre, {pt::pt_white_0, 1}, Shots::blocked, WeaponLight{32}},
    ChaserRow{obj::o_dmg_area_46, one(spr::s_dmg_area_46_0), chaser(46, 1150, 1.2),  // Snowman head
              Look::first_still, Facing::mirrored, false, 4, SteerTurn::standard, {32, plat::c_white, 0.2},
              GlowAt::centre, {pt::pt_star_0, 2, pt::pt_star_1}, Shots::blocked, kDark},
    ChaserRow{obj::o_dmg_area_53, one(spr::s_dmg_area_53_0), chaser(53, 1100, 0.7),  // Scary pumpkin
              Look::random_still, Facing::fixed, false, 0, SteerTurn::dead_zone, {48, tint::yellow, 0.2},
              GlowAt::centre, {pt::pt_lifepower_0, 2}, Shots::blocked, WeaponLight{64}},
    ChaserRow{obj::o_dmg_area_62, one(spr::s_dmg_area_62_0), chaser(62, 900),  // Flower from gravestone
              Look::random_animated, Facing::mirrored, false, 0, SteerTurn::standard, {32, plat::c_white, 0.15},
              GlowAt::raised, {pt::pt_white_0, 2}, Shots::blocked, kDark},
    ChaserRow{obj::o_dmg_area_74, {spr::s_dmg_area_74_0, spr::s_dmg_area_74_1, spr::s_dmg_area_74_2},  // Faithful dog
              chaser(74, 900), Look::first_animated, Facing::mirrored, true, 0, SteerTurn::standard, {},
              GlowAt::centre, {}, Shots::blocked, kDark},
};

const ChaserRow& row_of(plat::TypeId type) { return family_row(std::span<const ChaserRow>(kChasers), type); }

int sprite_choices(const ChaserRow& r) {
  return static_cast<int>(std::ranges::count_if(r.sprites, [](plat::SpriteId s) { return s != kNoSprite; }));
}

}  // namespace

WeaponFacts Chaser::facts(plat::TypeId kind) { return row_facts(std::span<const ChaserRow>(kChasers), kind); }

void Chaser::create(Game& g) {
  const ChaserRow& r = *(row_ = &row_of(object_index));
  persistent_cap_test(g, *this, r.persistent);
  const int choices = sprite_choices(r);
  sprite_index = r.sprites[choices > 1 ? static_cast<std::size_t>(g.rt.random.irandom(choices - 1)) : 0];
  const bool random_frame = r.look == Look::random_still || r.look == Look::random_animated;
  image_index = random_frame ? static_cast<double>(g.rt.random.irandom(99)) : 0;
  image_speed = r.look == Look::random_animated || r.look == Look::first_animated ? kAnimated : 0;
  const double s = persistent_scale(g, r.persistent);
  image_xscale = s;
  image_yscale = std::abs(s);
  steering_start(g, *this, *this);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = kHitPeriod * 30;
  _alarm[kHitListTimer] = _alarm_max[kHitListTimer];
}

void Chaser::step(Game& g) {
  const ChaserRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);

  const double s = persistent_scale(g, r.persistent);
  image_xscale = s;
  image_yscale = std::abs(s);
  if (r.depth_by_y) depth = -y;
  // the heading at the start of the step; straight up or down is not left
  if (r.facing == Facing::mirrored && direction > 90 && direction < 270) image_xscale = -std::abs(s);

  const double ratio = cooldown_ratio(g, r.persistent.row);
  steer_with_slowness(g, *this, *this, ratio, r.turn, _list_enemy_done);

  for (int k = 0, n = particle_count(r.shed.n * std::abs(s)); k < n; ++k) {
    const bool second = r.shed.second >= 0 && g.rt.random.irandom(1) == 1;
    burst_in_box(g, kParticlesAbove, *this, second ? r.shed.second : r.shed.type, 1);
  }
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
  }
  scr_dmg_sprite(g, *this, r.slow, 0);
}

void Chaser::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const ChaserRow& r = *row_;
  const double lift =
      r.glow_at == GlowAt::raised ? g.rt.sprites.get(sprite_index).height() * std::abs(image_yscale) / 3 : 0;
  draw_glow(g, x, y - lift, r.glow, std::abs(image_xscale));
  scr_move_draw_trace(g, *this, kTrail.n, kTrail.a);
  draw_self();
}
