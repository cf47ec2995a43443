#include "weapons/persistent/drawn_chasers.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/scr_effects.h"

namespace {

// What the chaser drags behind its head.
enum class Body {
  shadow,     // a black body over its last running steps, every piece facing the head
  tentacles,  // five strands fanned from its path
};

}  // namespace

struct DrawnChaserRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  Body body;
  double hit_period;  // s, then / R
  Glow glow;          // diameter x |s|
  int trail;          // entries, at start alpha 0.4; 0 for none
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kShadowAlpha = 0.3;
constexpr double kSampleFrames = 1.5;  // the worm's sample timer: it runs out in every running step
constexpr double kTentacleReach = 3;   // px x |s| / R, shrinking toward the tip
constexpr double kTrailAlpha = 0.4;

constexpr PersistentWeapon chaser(int row, double base) {
  return {row, base, Cap::weapon_count, true, DamageRefresh::every_step_dmg_up, 1};
}

// type, sprite, {row, base damage}, body, hit-list period (s), glow {diameter x |s|, colour,
// alpha}, trail entries, enemy shots, light
constexpr std::array kDrawnChasers = {
    DrawnChaserRow{obj::o_dmg_area_34, spr::s_dmg_area_34_0, chaser(34, 800), Body::shadow, 1, {}, 0,  // Shadow worm
                   Shots::pass, kDark},
    DrawnChaserRow{obj::o_dmg_area_96, spr::s_dmg_area_96_0, chaser(96, 350), Body::tentacles, 2,  // Observer
                   {32, tint::red, 0.1}, 3, Shots::blocked, kDark},
};

const DrawnChaserRow& row_of(plat::TypeId type) {
  return family_row(std::span<const DrawnChaserRow>(kDrawnChasers), type);
}

}  // namespace

WeaponFacts DrawnChaser::facts(plat::TypeId kind) {
  return row_facts(std::span<const DrawnChaserRow>(kDrawnChasers), kind);
}

void DrawnChaser::create(Game& g) {
  const DrawnChaserRow& r = *(row_ = &row_of(object_index));
  persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = 0;
  image_xscale = image_yscale = persistent_scale(g, r.persistent);
  _body.fill({x, y});
  for (auto& t : _tentacles) t[0] = {x, y};
  _points = 1;
  steering_start(g, *this, *this);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = _alarm[kHitListTimer] = r.hit_period * 30;
  _alarm_max[kCompanionTimer] = kSampleFrames / 30 * 30;
  _alarm[kCompanionTimer] = 1;
}

void DrawnChaser::sample() {
  if (!_alarm.ran_out(kCompanionTimer)) return;
  _alarm[kCompanionTimer] = _alarm_max[kCompanionTimer];
  _body[0] = {x, y};
  for (int i = kSamples - 1; i >= 1; --i) _body[static_cast<std::size_t>(i)] = _body[static_cast<std::size_t>(i - 1)];
}

// Each point takes the place its predecessor had before this step, pushed a little along its
// strand's fixed direction; going from the tip makes every point follow one running step late.
void DrawnChaser::grow_tentacles(Game& g, double s, double ratio) {
  if (g.game_speed == 0) return;
  if (_points < kPoints) ++_points;  // the new point copies the last one
  for (int j = 0; j < kTentacles; ++j) {
    auto& t = _tentacles[static_cast<std::size_t>(j)];
    if (_points >= 2) t[static_cast<std::size_t>(_points - 1)] = t[static_cast<std::size_t>(_points - 2)];
    const BodyPoint head{x, y};
    const double angle = 360.0 / kTentacles * j;
    const double L = _points;
    for (int i = _points - 1; i >= 1; --i) {
      const BodyPoint from = i == 1 ? head : t[static_cast<std::size_t>(i - 1)];
      const double reach = kTentacleReach * std::abs(s) * (1 - i / L) / ratio;
      t[static_cast<std::size_t>(i)] = {from.x + plat::lengthdir_x(reach, angle), from.y + plat::lengthdir_y(reach, angle)};
    }
    t[0] = head;
  }
}

void DrawnChaser::step(Game& g) {
  const DrawnChaserRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  const double s = persistent_scale(g, r.persistent);
  image_xscale = image_yscale = s;
  image_angle = r.body == Body::shadow ? direction : 0;
  const double ratio = cooldown_ratio(g, r.persistent.row);

  auto hit_list_timer = [&] {
    if (!_alarm.ran_out(kHitListTimer)) return;
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
  };
  if (r.body == Body::shadow) {
    hit_list_timer();
    sample();
    steer_with_slowness(g, *this, *this, ratio, SteerTurn::standard, _list_enemy_done);
    persistent_keep_alive(*this);
    persistent_chain(g, *this, r.persistent);
  } else {
    grow_tentacles(g, s, ratio);
    steer_with_slowness(g, *this, *this, ratio, SteerTurn::standard, _list_enemy_done);
    persistent_keep_alive(*this);
    persistent_chain(g, *this, r.persistent);
    hit_list_timer();
  }
  scr_dmg_sprite(g, *this, 0, 0);
}

double DrawnChaser::piece_angle(int i) const {
  const BodyPoint& from = _body[static_cast<std::size_t>(i - 1)];
  return plat::point_direction(from.x, from.y, x, y);
}

// The head and 29 pieces over the last samples, each turned toward the head, all black and
// faint, so where they overlap they darken each other.
void DrawnChaser::draw_shadow(Game& g) {
  image_alpha = kShadowAlpha;
  image_blend = plat::c_black;
  draw_self();
  plat::Canvas& canvas = *g.rt.canvas;
  for (int i = 1; i < kSamples; ++i) {
    const BodyPoint& p = _body[static_cast<std::size_t>(i)];
    canvas.sprite(sprite_index, 1, p.x, p.y, image_xscale, image_yscale, piece_angle(i), plat::c_black, kShadowAlpha);
  }
}

// Points 1 to L - 2 of every strand, thinner toward the tip; the tip is never drawn.
void DrawnChaser::draw_tentacles(Game& g) {
  plat::Canvas& canvas = *g.rt.canvas;
  const double s = image_xscale;
  const double L = _points;
  for (const auto& t : _tentacles)
    for (int i = 1; i <= _points - 2; ++i) {
      const BodyPoint& p = t[static_cast<std::size_t>(i)];
      const BodyPoint& prev = t[static_cast<std::size_t>(i - 1)];
      const double k = 0.5 * s * (1 - 0.9 * i / L);
      canvas.sprite(spr::s_dmg_area_96_1, 0, p.x, p.y, k, k, plat::point_direction(p.x, p.y, prev.x, prev.y),
                    image_blend, image_alpha);
    }
}

void DrawnChaser::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const DrawnChaserRow& r = *row_;
  if (r.body == Body::shadow) {
    draw_shadow(g);
    return;
  }
  draw_glow(g, x, y, r.glow, std::abs(image_xscale));
  scr_move_draw_trace(g, *this, r.trail, kTrailAlpha);
  draw_tentacles(g);
  draw_self();
}
