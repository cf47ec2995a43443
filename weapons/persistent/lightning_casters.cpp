#include "weapons/persistent/lightning_casters.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

struct CasterRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  plat::TypeId cast;  // the chain it casts
  double period;      // s between casts, before the cooldown ratio
  Trail trail;        // n 0: none
  Glow glow;          // diameter x |s|
  std::array<int, 2> shed;  // particles shed in its box, 2 x |s| a step, either type at even odds; -1: none
  Shots shots;
  WeaponLight light;
};

struct CastRow {
  plat::TypeId type;
  PersistentWeapon persistent;  // its caster's row
  ChainRule rule;
  ChainLook look;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kHitPeriod = 1;        // s, then / R at each re-arming
constexpr double kAnimated = 0.25;
constexpr double kChainLife = 0.3;      // s: the chain hurts and shows this long
constexpr double kShedPerSize = 2;
constexpr Range kFirstCast{0.1, 1};     // x the period, after creation
constexpr Range kNextCast{0.9, 1.1};    // x the period / R, after each cast
constexpr double kLinkLightWidth = 96, kLinkLightStrength = 0.5;

constexpr PersistentWeapon caster(int row) { return {row, 300, Cap::weapon_count, true, DamageRefresh::every_step_dmg_up}; }
// A chain is under no cap (its cap column is never tested), has no copies and keeps its damage.
constexpr PersistentWeapon chain_of(int row, double base) { return {row, base, Cap::one, false, DamageRefresh::none}; }

// A light at every link, where its target was last seen, for the chain's whole life.
void link_lights(const plat::Instance& source, const LightSource&, LightHoles& out) {
  chain_light_holes(static_cast<const CastLightning&>(source)._chain, kLinkLightWidth, kLinkLightStrength, out);
}

// One caster a row, over two lines:
//   type, sprite, {row, base damage}, the chain it casts, cast period (s), trail {n, alpha},
//   glow {diameter x |s|, colour, alpha}, particles {type, second type}, enemy shots, light
constexpr std::array kCasters = {
    CasterRow{obj::o_dmg_area_102, spr::s_dmg_area_102_0, caster(102), obj::o_dmg_area_102_1, 4,  // Electric Creature
              {7, 0.4}, {}, {-1, -1}, Shots::pass, kDark},
    CasterRow{obj::o_dmg_area_103, spr::s_dmg_area_103_0, caster(103), obj::o_dmg_area_103_1, 2,  // Bad luck
              {0, 0}, {32, plat::c_black, 0.4}, {pt::pt_lifepower_0, pt::pt_lifepower_1}, Shots::pass, kDark},
};

// One chain a row:
//   type, {caster's row, base damage}, {first-target jitter, links per size}, look {glow width
//   x |s|, glow colour, glow alpha x life, bolt {colour, particle}}, enemy shots, light
constexpr std::array kCasts = {
    CastRow{obj::o_dmg_area_102_1, chain_of(102, 1100), {kAimJitter, 7},
            {48, plat::c_white, 0.2, {plat::c_white, pt::pt_white_0}}, Shots::pass,
            {.diameter = kLinkLightWidth, .size = HoleSize::fixed, .holes = &link_lights}},
    CastRow{obj::o_dmg_area_103_1, chain_of(103, 900), {{8, 8}, 4},
            {96, plat::c_black, 0.3, {plat::c_black, pt::pt_lifepower_0}}, Shots::pass, kDark},
};

const CasterRow& caster_row(plat::TypeId type) { return family_row(std::span<const CasterRow>(kCasters), type); }
const CastRow& cast_row(plat::TypeId type) { return family_row(std::span<const CastRow>(kCasts), type); }

double draw_in(Game& g, Range r) { return g.rt.random.random_range(r.lo, r.hi); }

}  // namespace

WeaponFacts LightningCaster::facts(plat::TypeId kind) { return row_facts(std::span<const CasterRow>(kCasters), kind); }
WeaponFacts CastLightning::facts(plat::TypeId kind) { return row_facts(std::span<const CastRow>(kCasts), kind); }

void LightningCaster::create(Game& g) {
  const CasterRow& r = *(row_ = &caster_row(object_index));
  persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_index = 0;
  image_speed = kAnimated;
  const double s = persistent_scale(g, r.persistent);
  image_xscale = s;
  image_yscale = std::abs(s);
  steering_start(g, *this, *this);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = _alarm[kHitListTimer] = kHitPeriod * 30;
  _alarm_max[kCompanionTimer] = r.period * 30;
  _alarm[kCompanionTimer] = draw_in(g, kFirstCast) * _alarm_max[kCompanionTimer];
}

void LightningCaster::step(Game& g) {
  const CasterRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);

  const double s = persistent_scale(g, r.persistent);
  image_xscale = s;
  image_yscale = std::abs(s);
  depth = -y;
  if (direction > 90 && direction < 270) image_xscale = -std::abs(s);

  const double ratio = cooldown_ratio(g, r.persistent.row);
  steer_with_slowness(g, *this, *this, ratio, SteerTurn::standard, _list_enemy_done);
  if (r.shed[0] >= 0)
    for (int k = 0, n = particle_count(kShedPerSize * std::abs(s)); k < n; ++k)
      burst_in_box(g, kParticlesAbove, *this, r.shed[static_cast<std::size_t>(g.rt.random.irandom(1))], 1);

  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
  }
  if (_alarm.ran_out(kCompanionTimer)) {
    _alarm[kCompanionTimer] = draw_in(g, kNextCast) * _alarm_max[kCompanionTimer] / ratio;
    auto& chain = static_cast<CastLightning&>(g.rt.instance_create(x, y, depth, r.cast));
    chain._parent = id;
  }
  scr_dmg_sprite(g, *this, 0, 0);
}

void LightningCaster::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const CasterRow& r = *row_;
  draw_glow(g, x, y, r.glow, std::abs(image_xscale));
  if (r.trail.n > 0) scr_move_draw_trace(g, *this, r.trail.n, r.trail.a);
  draw_self();
}

void CastLightning::create(Game& g) {
  const CastRow& r = *(row_ = &cast_row(object_index));
  image_speed = 0;
  const double s = persistent_scale(g, r.persistent);
  image_xscale = image_yscale = s;
  depth = -y;
  chain_begin(g, _chain, r.rule, x, y);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kLifeTimer] = _alarm[kLifeTimer] = kChainLife * 30;
}

void CastLightning::step(Game& g) {
  scr_alarm_count(g, _alarm);
  fired_end_test(g, *this);
  chain_search(g, _chain, row_->rule, std::abs(image_xscale), _dmg);
}

void CastLightning::draw(Game& g) {
  const plat::Instance* caster = g.rt.find(_parent);
  chain_draw(g, _chain, row_->look, std::abs(image_xscale), life_fraction(*this), caster ? caster->x : x,
             caster ? caster->y : y);
}
