#include "weapons/fired/earthquake.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

constexpr int kStoneTimer = kHitListTimer;  // a crack has no hit list: slot 2 paces its stones

// A delay or a bend: with the given chance (of 100) from the first range, else the second.
struct Either {
  int chance;
  Range often, else_;
};

struct EarthquakeRow {
  plat::TypeId type;
  plat::SpriteId sprite;    // the crack's own mark at its start
  FiredWeapon fired;        // the crack: no damage
  CopyPoint copies;
  double stones;            // x s: a crack's length in stones (a branch: half its parent's)
  double stone_timer;       // s: the unit of the delays between stones
  Either delay;             // x the stone timer
  Either bend;              // degrees
  std::array<plat::SpriteId, 3> stone_sprites;  // each with its origin at the start of its length
  Range stone_size;         // x s
  FiredWeapon stone;
  double stone_alpha;       // x the stone's life fraction
  plat::Colour stone_blend;
  int dust;                 // at its strike, 3 x (its scale) squared in its bounding box
  double dust_n;
  Shots shots;
  WeaponLight light;
};

// type, sprite, crack {row, base damage, life (s), chain delay (s)}, copies jittered [-8, 8) x s,
// stones x s, stone timer (s), delay {chance, often, else} x timer, bend {chance, often, else} deg,
// stone sprites, stone size x s, stone {row, base damage, life (s), no chain}, alpha x life,
// blend, dust {type, n x (scale)^2}, enemy shots, light
constexpr EarthquakeRow kEarthquake{
    obj::o_dmg_area_110, spr::s_dmg_area_110_0, {110, 0, 5, 1.01}, {8}, 10, 0.2, {75, {0.1, 1}, {2.1, 4.5}},
    {75, {-10, 10}, {-90, 90}}, {spr::s_dmg_area_110_1, spr::s_dmg_area_110_2, spr::s_dmg_area_110_3}, {0.75, 1},
    {110, 1000, 3, kNoChain}, 0.7, 8421504, pt::pt_dust_0, 3, Shots::pass, kDark};

WeaponFacts earthquake_facts(plat::TypeId kind) {
  return row_facts(std::span<const EarthquakeRow>(&kEarthquake, 1), kind == obj::o_dmg_area_110_1 ? kEarthquake.type : kind);
}

double either(plat::Random& rnd, const Either& e) {
  const Range& r = rnd.irandom(99) < e.chance ? e.often : e.else_;
  return rnd.random_range(r.lo, r.hi);
}

}  // namespace

WeaponFacts Crack::facts(plat::TypeId kind) { return earthquake_facts(kind); }
WeaponFacts Stone::facts(plat::TypeId kind) { return earthquake_facts(kind); }

// ---- the crack ---------------------------------------------------------------------------------

void Crack::create(Game& g) {
  const EarthquakeRow& r = kEarthquake;
  sprite_index = r.sprite;
  image_speed = 0;
  fired_setup(g, *this, r.fired);
  _x0 = x;
  _y0 = y;
  direction = aim_jittered_nearest(g, *this);
  _alarm[kStoneTimer] = _alarm_max[kStoneTimer] = r.stone_timer * 30;  // the stone timer
  _first = true;
  _body_count_max = r.stones * image_xscale;
  _body_count = 0;
}

void Crack::step(Game& g) {
  scr_alarm_count(g, _alarm);
  fired_end_test(g, *this);
  fired_chain_test(g, *this, kEarthquake.copies);
  // ceil(10 x s) stones, the count read through the number tolerance
  if (_body_count < ceil_whole(_body_count_max) && _alarm.ran_out(kStoneTimer)) lay_stone(g);
}

void Crack::lay_stone(Game& g) {
  const EarthquakeRow& r = kEarthquake;
  plat::Random& rnd = g.rt.random;
  _alarm[kStoneTimer] = either(rnd, r.delay) * _alarm_max[kStoneTimer];
  ++_body_count;
  const plat::SpriteId sprite = r.stone_sprites[static_cast<std::size_t>(rnd.irandom(2))];
  const double f = rnd.random_range(r.stone_size.lo, r.stone_size.hi);
  const double s = image_xscale;

  auto& stone = static_cast<Stone&>(g.rt.instance_create(_x0, _y0, depth, obj::o_dmg_area_110_1));
  stone._parent = id;
  stone.sprite_index = sprite;
  stone.image_index = static_cast<double>(rnd.irandom(99) % g.rt.sprites.frame_count(sprite));
  stone.direction = stone.image_angle = direction;
  stone.image_xscale = stone.image_yscale = s * f;
  stone.x = _x0;
  stone.y = _y0;

  if (_first && rnd.irandom(_body_count_max) == 0) {
    auto& branch = static_cast<Crack&>(g.rt.instance_create(_x0, _y0, depth, obj::o_dmg_area_110));
    branch._first = false;
    branch._body_count_max = _body_count_max / 2;
  }
  const double length = g.rt.sprites.get(sprite).width() * s * f;
  _x0 += plat::lengthdir_x(length, direction);
  _y0 += plat::lengthdir_y(length, direction);
  direction = plat::wrap_degrees(direction + either(rnd, r.bend));
}

// ---- its stones --------------------------------------------------------------------------------

void Stone::create(Game& g) {
  const EarthquakeRow& r = kEarthquake;
  image_speed = 0;
  image_alpha = 0.3;
  image_blend = r.stone_blend;
  fired_setup(g, *this, r.stone);
}

void Stone::step(Game& g) {
  const EarthquakeRow& r = kEarthquake;
  scr_alarm_count(g, _alarm);
  image_alpha = r.stone_alpha * life_fraction(*this);
  fired_end_test(g, *this);
  if (_dmg == 0) return;
  // It strikes once, on its first step, whatever is under it then.
  scr_dmg_sprite(g, *this, 0, 0);
  _dmg = 0;
  const double s = image_xscale;
  burst_in_box(g, kParticlesAbove, *this, r.dust, r.dust_n * s * s);
}
