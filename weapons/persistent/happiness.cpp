#include "weapons/persistent/happiness.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

// The constants of the Happiness, its patches and its tufts: one named row.
struct HappinessRow {
  PersistentWeapon aura;   // {row, base damage, cap, chain, refresh}
  double aura_radius;      // px x s, its hits
  double aura_hit_period;  // s, then / R
  double patch_period;     // s, divided by the weapon count, give or take a tenth
  double patch_jitter;     // the tenth
  double green_radius;     // px x s, where the aura plants tufts and sheds grass
  int tuft_odds;           // one step in this many plants tufts
  PersistentWeapon patch;  // the patch's damage, fixed at its creation
  double patch_life;       // s
  double patch_hit_period; // s, then / R
  double patch_speed;      // px per second
  double rad_start, rad_spread, rad_growth;  // its radius factor: drifting, spread, growth per second
  double patch_hit;        // hit radius: this x _rad x s
  double end_spread;       // px, about the nearest enemy
  double tuft_life;        // s
  double tuft_fade;        // alpha = this x the remaining fraction of its life
};

namespace {

constexpr HappinessRow kHappiness{
    {97, 125, Cap::weapon_count, false, DamageRefresh::every_step}, 16, 0.25, 6, 0.1, 24, 9,
    {97, 125, Cap::weapon_count, false, DamageRefresh::none}, 5, 0.5, 80, 4, 24, 24, 0.75, 12, 3, 9};

constexpr int kPatchLife = 0, kPatchHitList = 1;  // a patch's timer slots
constexpr int kAuraHitList = 0, kAuraPatches = 1;  // the aura's

void plant_tufts(Game& g, double x, double y, double r, double tries) {
  each_point_in_circle(g.rt.random, x, y, r, tries, [&](double px, double py) { g.rt.create<o_dmg_area_97_2>(px, py, 0); });
}

// The patch's light grows with it: 2 x its radius factor x |s| across.
void patch_light(const plat::Instance& source, const LightSource& row, LightHoles& out) {
  const auto& patch = static_cast<const GrassPatch&>(source);
  out.push_back({patch.x, patch.y, row.diameter * patch._rad * std::abs(patch.image_xscale), 1});
}

constexpr WeaponLight kAuraLight{32};
constexpr WeaponLight kPatchLight{.diameter = 2, .size = HoleSize::fixed, .holes = &patch_light};

}  // namespace

WeaponFacts Happiness::facts(plat::TypeId) { return {Shots::pass, kAuraLight}; }
WeaponFacts GrassPatch::facts(plat::TypeId) { return {Shots::pass, kPatchLight}; }
WeaponFacts GrassTuft::facts(plat::TypeId) { return {Shots::pass, kDark}; }

void Happiness::create(Game& g) {
  const HappinessRow& r = kHappiness;
  persistent_cap_test(g, *this, r.aura);
  image_speed = 0;
  persistent_setup(g, *this, r.aura);
  // Slot 0 is the hit-list period, slot 1 the patch period; neither is divided at creation.
  _alarm_max[kAuraHitList] = _alarm[kAuraHitList] = r.aura_hit_period * 30;
  _alarm_max[kAuraPatches] = _alarm[kAuraPatches] = r.patch_period * 30;
  _num_current = weapon_count(g, r.aura.row);
  image_xscale = weapon_size(g, r.aura.row);
}

void Happiness::step(Game& g) {
  const HappinessRow& r = kHappiness;
  scr_alarm_count(g, _alarm);
  _num_current = weapon_count(g, r.aura.row);
  persistent_refresh_damage(g, *this, r.aura);
  _dmg *= _num_current;
  const double s = weapon_size(g, r.aura.row);
  image_xscale = s;  // its light hole reads it

  // tufts and grass where it stood last step
  const double green = r.green_radius * s;
  if (g.rt.random.irandom(r.tuft_odds - 1) == 0)
    plant_tufts(g, x, y, green, std::floor(std::abs(s) * g.game_speed * _num_current));
  burst_square_in_circle(g, kParticlesBelow, x, y, green, pt::pt_grass_0, std::abs(s) * _num_current);

  if (_alarm.ran_out(kAuraPatches)) {
    const double u = g.rt.random.random_range(1 - r.patch_jitter, 1 + r.patch_jitter);
    _alarm[kAuraPatches] = std::ceil(u * r.patch_period * 30 / _num_current);
    g.rt.create<o_dmg_area_97_1>(x, y, 0);
  }
  if (_alarm.ran_out(kAuraHitList)) {
    _alarm[kAuraHitList] = _alarm_max[kAuraHitList] / cooldown_ratio(g, r.aura.row);
    _list_enemy_done.clear();
  }
  if (const plat::Instance* player = g.rt.first<o_player>()) {
    x = player->x;
    y = player->y;
  }
  scr_dmg_circle(g, *this, r.aura_radius * s, 0, 0);
}

// It shows only through its grass, its patches and its light.
void Happiness::draw(Game&) { persistent_refused_drawn(*this); }

void GrassPatch::create(Game& g) {
  const HappinessRow& r = kHappiness;
  depth = -y;
  sprite_index = spr::s_dmg_area_97_1;
  image_speed = 0;
  image_index = g.rt.random.irandom(99);
  const double s = weapon_size(g, r.patch.row);
  image_xscale = s;
  image_yscale = -s;  // worn upside down
  plat::Random& rnd = g.rt.random;
  if (plat::Instance* e = g.rt.collision->nearest(x, y, obj::o_enemy)) {
    _x_end = e->x + rnd.random_range(-r.end_spread, r.end_spread);
    _y_end = e->y + rnd.random_range(-r.end_spread, r.end_spread);
  } else {
    const JitteredTarget t = jittered_target(g, kAimJitter);
    _x_end = t.point.x;
    _y_end = t.point.y;
  }
  _rad = r.rad_start;
  persistent_setup(g, *this, r.patch);
  _alarm_max[kPatchLife] = _alarm[kPatchLife] = r.patch_life * 30;
  _alarm_max[kPatchHitList] = _alarm[kPatchHitList] = r.patch_hit_period * 30;
}

void GrassPatch::step(Game& g) {
  const HappinessRow& r = kHappiness;
  scr_alarm_count(g, _alarm);
  const double s = weapon_size(g, r.patch.row);

  const double pace = r.patch_speed / 30 * g.game_speed;
  if (plat::point_distance(x, y, _x_end, _y_end) < pace) {
    speed = 0;
    if (_rad < r.rad_spread) _rad += r.rad_growth / 30;
  } else {
    speed = pace;
    direction = plat::point_direction(x, y, _x_end, _y_end);
  }
  const double green = _rad * s;
  if (g.rt.random.irandom(r.tuft_odds - 1) == 0 && g.game_speed == 1) plant_tufts(g, x, y, green, std::abs(s));
  burst_square_in_circle(g, kParticlesBelow, x, y, green, pt::pt_grass_0, std::abs(s));

  if (_alarm.ran_out(kPatchHitList)) {
    _alarm[kPatchHitList] = _alarm_max[kPatchHitList] / cooldown_ratio(g, r.patch.row);
    _list_enemy_done.clear();
  }
  if (_alarm.ran_out(kPatchLife)) instance_destroy();  // it still hits in its last step
  scr_dmg_circle(g, *this, r.patch_hit * _rad * s, 0, 0);
}

void GrassTuft::create(Game& g) {
  const HappinessRow& r = kHappiness;
  depth = -y;
  sprite_index = spr::s_dmg_area_97_2;
  image_speed = 0;
  image_index = g.rt.random.irandom(99);
  image_yscale = 0;
  _alarm_max[0] = _alarm[0] = r.tuft_life * 30;
}

// It rises one thirtieth a frame, counted in frames, so also while the world stands.
void GrassTuft::step(Game& g) {
  scr_alarm_count(g, _alarm);
  image_alpha = std::min(1.0, kHappiness.tuft_fade * _alarm[0] / _alarm_max[0]);
  image_xscale = 1;
  image_yscale = std::min(1.0, image_yscale + 1.0 / 30);
  if (_alarm.ran_out(0)) instance_destroy();
}
