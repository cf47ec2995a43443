#include "weapons/fired/ricochets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

constexpr double kSpeed = 160;  // px per second, every one of them
constexpr Trail kThrowTrail{7, 0.4};

enum class Course {
  ricochet,  // re-aims at a random enemy after each new hurt; hurts each enemy once in its life
  bounce,    // bounces off the view's edges, its hit list emptied at every bounce
};

// How its drawn angle (and so its mask) turns: along its flight, turning at a rate, or fixed at
// its launch.
enum class Turn { along_flight, spin, fixed };

// How a bolt shows: only a glow (its sprite is the mask), or the glow under three of its frames
// turning against each other (frame 2 at the angle, 1 at minus it, 0 at twice it).
enum class BoltLook { glow_only, layers };

// Particles of its flight, in its bounding box: n0 + n x s of each type.
struct Flight {
  std::array<int, 2> types;
  double n0, n;
};

}  // namespace

struct RicochetRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  Course course;
  bool random_frame;
  Turn turn;
  double spin;     // degrees per second
  double gravity;  // px per second added downward each step
  BoltLook look;
  Glow glow;       // alpha times the bolt's own
  Flight flight;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr plat::Colour kWaterBlue = colour_rgb(30, 105, 249);
constexpr plat::Colour kSunYellow = colour_rgb(255, 255, 0);
constexpr Flight kNoFlight{{-1, -1}, 0, 0};

// One weapon a row, over two lines:
//   type, sprite, {row, base damage, life (s), chain delay (s), size factor}, course, random frame,
//   turn, spin (deg/s), gravity (px/s per step), look, glow {diameter x s, colour, alpha},
//   flight {types, n + n x s}, enemy shots, light
constexpr std::array kRicochets = {
    RicochetRow{obj::o_dmg_area_8, spr::s_dmg_area_8_0, {8, 650, 2, 0.5}, Course::ricochet, false, Turn::along_flight,
                0, 0, {}, {}, kNoFlight, Shots::blocked, kDark},  // The Chakram
    RicochetRow{obj::o_dmg_area_19, spr::s_dmg_area_19_0, {19, 850, 2, 0.5}, Course::ricochet, true, Turn::spin, 90, 0,
                {}, {}, kNoFlight, Shots::blocked, kDark},  // Bones
    RicochetRow{obj::o_dmg_area_20, spr::s_dmg_area_20_0, {20, 800, 4, 0.5}, Course::ricochet, true, Turn::spin, 90, 0,
                {}, {}, kNoFlight, Shots::blocked, kDark},  // Scandinavian shield
    RicochetRow{obj::o_dmg_area_41, spr::s_dmg_area_41_0, {41, 750, 2, 0.5}, Course::ricochet, true, Turn::spin, 90, 0,
                {}, {}, kNoFlight, Shots::blocked, kDark},  // Christmas cookies
    RicochetRow{obj::o_dmg_area_55, spr::s_dmg_area_55_0, {55, 900, 2, 0.5}, Course::ricochet, true, Turn::spin, 90, 0,
                {}, {}, kNoFlight, Shots::blocked, kDark},  // Stick
    RicochetRow{obj::o_dmg_area_88, spr::s_dmg_area_88_0, {88, 700, 9, 0.5, 0.5}, Course::bounce, false, Turn::fixed, 0,
                4, BoltLook::glow_only, {64, kWaterBlue, 0.4}, {{pt::pt_waterbolt_0, pt::pt_waterbolt_1}, 0, 2},
                Shots::pass, {64}},  // Water bolt
    RicochetRow{obj::o_dmg_area_95, spr::s_dmg_area_95_0, {95, 440, 9, 0.5, 0.8}, Course::bounce, false, Turn::spin,
                360, 0, BoltLook::layers, {48, kSunYellow, 0.3}, {{pt::pt_sun_glaive_0, -1}, 1, 1}, Shots::blocked,
                kDark},  // Sun glaive
};

const RicochetRow& row_of(plat::TypeId type) { return family_row(std::span<const RicochetRow>(kRicochets), type); }

// A bolt is opaque until its last second of nine, then fades out.
constexpr double kFade = 9;

}  // namespace

WeaponFacts Ricochet::facts(plat::TypeId kind) { return row_facts(std::span<const RicochetRow>(kRicochets), kind); }

void Ricochet::create(Game& g) {
  const RicochetRow& r = *(row_ = &row_of(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = r.random_frame ? static_cast<double>(g.rt.random.irandom(99)) : 0;
  if (r.course == Course::bounce) image_alpha = 0.3;  // until its first step sets its fade
  speed = kSpeed / 30;
  direction = aim_direction(g, *this, Aim::jittered_nearest);
  image_angle = direction;
  fired_setup(g, *this, r.fired);
}

void Ricochet::step(Game& g) {
  const RicochetRow& r = *row_;
  scr_alarm_count(g, _alarm);
  if (r.course == Course::ricochet) {
    if (r.turn == Turn::along_flight) image_angle = direction;
    if (r.turn == Turn::spin) image_angle += r.spin / 30 * g.game_speed;
    speed = kSpeed / 30 * g.game_speed;
    fired_end_test(g, *this);
    fired_chain_test(g, *this);
    ricochet_hits(g);
    return;
  }
  speed = kSpeed / 30 * g.game_speed;
  image_alpha = std::min(1.0, kFade * life_fraction(*this));
  bounce_off_view(g, *this);
  // Gravity bends the heading: the next step sets the pace back to 160 px/s along it.
  if (r.gravity != 0) set_vspeed(vspeed() + r.gravity / 30 * g.game_speed);
  if (r.turn == Turn::spin) {
    image_angle += r.spin / 30 * g.game_speed;
    if (image_angle > 360) image_angle -= 360;
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  const double s = image_xscale;
  for (int type : r.flight.types)
    if (type >= 0) burst_in_box(g, kParticlesAbove, *this, type, r.flight.n0 + r.flight.n * s);
  scr_dmg_sprite(g, *this, 0, 0);
}

// Every enemy its mask meets that it has not hurt yet is hurt, and the throw turns toward a
// random enemy (the one just hurt among them) after each: the last draw stands. Its hit list is
// never emptied.
void Ricochet::ricochet_hits(Game& g) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->all_meeting(*this, x, y, obj::o_enemy, found);
  for (plat::Instance* inst : found) {
    if (!inst->live() || std::ranges::find(_list_enemy_done, inst->id) != _list_enemy_done.end()) continue;
    auto& enemy = static_cast<o_enemy&>(*inst);
    enemy._hp -= _dmg;
    enemy._alarm[kHitFlash] = o_enemy::kHitFlashFrames;
    _list_enemy_done.push_back(enemy.id);
    const o_enemy* next = aim_random_enemy(g);
    direction = next ? plat::point_direction(x, y, next->x, next->y) : g.rt.random.random(360);
  }
}

void Ricochet::draw(Game& g) {
  const RicochetRow& r = *row_;
  if (r.course == Course::ricochet) {
    scr_move_draw_trace(g, *this, kThrowTrail.n, kThrowTrail.a);
    draw_self();
    return;
  }
  const double s = image_xscale;
  draw_glow(g, x, y, r.glow, s, image_alpha);
  if (r.look == BoltLook::layers) {
    plat::Canvas& c = *g.rt.canvas;
    c.sprite(sprite_index, 2, x, y, s, image_yscale, image_angle, image_blend, image_alpha);
    c.sprite(sprite_index, 1, x, y, s, image_yscale, -image_angle, image_blend, image_alpha);
    c.sprite(sprite_index, 0, x, y, s, image_yscale, 2 * image_angle, image_blend, image_alpha);
  }
}
