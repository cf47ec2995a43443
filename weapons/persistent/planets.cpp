#include "weapons/persistent/planets.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_player.h"
#include "world/scr_effects.h"

namespace {

struct PlanetRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  double ring;         // px per ordinal
  double orbit;        // degrees per second of the first planet at pace 1, x R every step
  Range pace;          // divided by the ordinal
  double period;       // s, the hit-list period, / R at every re-arming
  double drift;        // px per frame toward the ring, also while the world stands
  double glow_alpha;
  Trail trail;
  Shots shots;
  WeaponLight light;
};

// type, sprite, {row, base damage, cap, chain, damage refresh}, ring (px x ordinal), orbit (degrees/s),
// pace, hit-list period (s), drift (px/frame), glow alpha, trail, enemy shots, light
constexpr PlanetRow kSolar{obj::o_dmg_area_73, spr::s_dmg_area_73_0,
                           {73, 1000, Cap::weapon_count, false, DamageRefresh::every_step_dmg_up},
                           11, 180, {0.9, 1.1}, 0.25, 0.3, 0.2, {7, 0.4}, Shots::blocked, kDark};

// glow table row: diameter x |s|, colour
constexpr std::array<double, 10> kGlowSizes = {16, 24, 32, 28, 56, 65, 48, 28, 16, 12};
constexpr std::array<plat::Colour, 10> kGlowColours = {
    colour_rgb(35, 61, 40),  colour_rgb(24, 90, 60),  tint::cyan,
    tint::red,               colour_rgb(35, 61, 40),  colour_rgb(37, 10, 49),
    colour_rgb(40, 36, 49),  colour_rgb(197, 27, 72), colour_rgb(197, 54, 63),
    colour_rgb(197, 27, 72),
};

}  // namespace

WeaponFacts Planet::facts(plat::TypeId kind) { return row_facts(std::span<const PlanetRow>(&kSolar, 1), kind); }

int planet_glow_index(int frame, int frames) {
  if (frames <= 1) return 0;
  return (frame % frames) % (frames - 1);
}

void Planet::create(Game& g) {
  const PlanetRow& r = kSolar;
  const int n = persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = n - 1;
  image_xscale = image_yscale = persistent_scale(g, r.persistent);
  _image_angle = 0;
  _radius = 0;
  _radius_new = r.ring * n;
  _angle_delta = g.rt.random.random_range(r.pace.lo, r.pace.hi) / n;
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = r.period * 30;
  _alarm[kHitListTimer] = _alarm_max[kHitListTimer];
  _col = kGlowColours;
  _scale_array = kGlowSizes;
}

void Planet::step(Game& g) {
  const PlanetRow& r = kSolar;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  image_xscale = image_yscale = persistent_scale(g, r.persistent);
  persistent_keep_alive(*this);

  const double ratio = cooldown_ratio(g, r.persistent.row);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
  }
  _image_angle += r.orbit / 30 * _angle_delta * g.game_speed * ratio;
  if (_image_angle >= 360) _image_angle -= 360;  // the excess remains
  if (std::abs(_radius - _radius_new) > 0.1) _radius += _radius < _radius_new ? r.drift : -r.drift;

  if (const plat::Instance* player = g.rt.first<o_player>()) {
    x = player->x + _radius * plat::dcos(_image_angle);
    y = player->y - _radius * plat::dsin(_image_angle);
  }
  scr_dmg_sprite(g, *this, 0, 0);
}

void Planet::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const int frames = g.rt.sprites.get(sprite_index).frame_count();
  const auto k = static_cast<std::size_t>(planet_glow_index(static_cast<int>(image_index), frames));
  draw_glow(g, x, y, _scale_array[k] * std::abs(image_xscale), _col[k], kSolar.glow_alpha);
  scr_move_draw_trace(g, *this, kSolar.trail.n, kSolar.trail.a);
  draw_self();
}
