#include "weapons/fired/lobbed_throws.h"

#include <array>

#include "assets/names.h"
#include "core/game.h"
#include "weapons/fired/fired_weapon.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// Which phase of the frame a throw flies in: before the frame's motion, or after it.
enum class Phase { step, end_step };

// What a throw leaves in its flight: n x s particles of one type a step in its bounding box.
struct Sparkle {
  int type = -1;
  double n = 0;
};

// Every throw turns 12 degrees a frame, the way it flies; gains 10 px/s a frame of fall.
constexpr double kSpinDeg = 12;
constexpr double kGravity = 10.0 / 30;
constexpr Trail kThrowTrail{7, 0.4};

}  // namespace

struct LobbedThrowRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  Range hspeed, vspeed;  // px per second, negative upward
  Sparkle sparkle;
  Phase phase;
  Shots shots;
  WeaponLight light;
};

namespace {

// One weapon a row:
//   type, sprite, {row, base damage, life (s), chain delay (s), size factor k},
//   horizontal speed (px/s), vertical speed (px/s), particles {type, n x s}, phase, enemy shots, light
constexpr std::array kLobbedThrows = {
    LobbedThrowRow{obj::o_dmg_area_1, spr::s_dmg_area_1_0, {1, 240, 3, 0.5}, {-120, 120}, {-320, -200}, {}, Phase::step,
                   Shots::blocked, kDark},  // Battle ax
    LobbedThrowRow{obj::o_dmg_area_98, spr::s_dmg_area_98_0, {98, 600, 3, 0.5}, {-120, 120}, {-320, 0},
                   {pt::pt_beer_0, 1}, Phase::step, Shots::blocked, kDark},  // The Beer
    LobbedThrowRow{obj::o_dmg_area_33, spr::s_dmg_area_33_0, {33, 440, 3, 0.5, 0.75}, {-120, 120}, {-320, -200}, {},
                   Phase::step, Shots::blocked, kDark},  // Candy canes
    LobbedThrowRow{obj::o_dmg_area_30, spr::s_dmg_area_30_0, {30, 440, 3, 0.5}, {-120, 120}, {-320, -200}, {},
                   Phase::step, Shots::blocked, kDark},  // Sai
    LobbedThrowRow{obj::o_dmg_area_64, spr::s_dmg_area_64_0, {64, 600, 3, 0.5}, {-110, 110}, {-320, -100},
                   {pt::pt_gold_1, 1}, Phase::end_step, Shots::pass, kDark},  // Sack of gold
};

const LobbedThrowRow& row_of(plat::TypeId type) {
  return family_row(std::span<const LobbedThrowRow>(kLobbedThrows), type);
}

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

void fall_and_spin(plat::Instance& self) {
  self.set_vspeed(self.vspeed() + kGravity);
  self.image_angle += kSpinDeg * sign(self.hspeed());
}

WeaponFacts LobbedThrow::facts(plat::TypeId kind) {
  return row_facts(std::span<const LobbedThrowRow>(kLobbedThrows), kind);
}

void LobbedThrow::create(Game& g) {
  const LobbedThrowRow& r = *(row_ = &row_of(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = 0;
  plat::Random& rnd = g.rt.random;
  const double h = rnd.random_range(r.hspeed.lo, r.hspeed.hi) / 30;
  set_hspeed(h);
  set_vspeed(rnd.random_range(r.vspeed.lo, r.vspeed.hi) / 30);
  image_angle = kSpinDeg * sign(h);
  fired_setup(g, *this, r.fired);
}

void LobbedThrow::step(Game& g) {
  if (row_->phase == Phase::step) fly(g);
}

void LobbedThrow::end_step(Game& g) {
  if (row_->phase == Phase::end_step) fly(g);
}

// The whole of a throw's frame. None of it waits for the world: only the timers count by
// game_speed.
void LobbedThrow::fly(Game& g) {
  const LobbedThrowRow& r = *row_;
  scr_alarm_count(g, _alarm);
  if (r.sparkle.type >= 0) burst_in_box(g, kParticlesAbove, *this, r.sparkle.type, r.sparkle.n * image_xscale);
  fired_end_test(g, *this, End::life);
  fired_chain_test(g, *this);
  fall_and_spin(*this);
  scr_dmg_sprite(g, *this, 0, 0);
}

void LobbedThrow::draw(Game& g) {
  scr_move_draw_trace(g, *this, kThrowTrail.n, kThrowTrail.a);
  draw_self();
}
