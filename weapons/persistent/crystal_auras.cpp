#include "weapons/persistent/crystal_auras.h"

#include <array>
#include <cmath>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// The steady balls keep their radius; the Dazzling ball's pulses with its phase.
enum class Disc { steady, pulsing };

// Ground particles per step: n tries x |s| (x the weapon count when steady, x |q| when
// pulsing), each of one type or, with chance 1/2, of the second.
struct Sparks {
  int type = -1;
  double n = 0;
  int second = -1;
};

}  // namespace

struct AuraRow {
  plat::TypeId type;
  PersistentWeapon persistent;
  double period;        // s, the hit-list period, re-armed / R
  double slow;          // s
  Disc disc;
  Glow glow;            // under each disc, diameter x |s| (steady only)
  plat::Colour colour;  // the disc's
  double disc_alpha;
  Sparks sparks;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr double kRadius = 24;  // px x s
constexpr double kPulse = 32;   // degrees of phase per second at pace 1
constexpr Range kPace{0.7, 1.3};

constexpr PersistentWeapon aura(int row, double base, Cap cap = Cap::weapon_count) {
  return {row, base, cap, false, DamageRefresh::every_step};
}

// One weapon a row, over two lines:
//   type, {row, base damage, cap}, hit-list period (s), slow (s), disc,
//   glow {diameter x |s|, colour, alpha}, disc colour and alpha, particles {type, tries, second type}, enemy shots, light
constexpr std::array kAuras = {
    AuraRow{obj::o_dmg_area_24, aura(24, 90, Cap::one), 0.5, 0, Disc::steady,  // Hot crystal ball
            {64, tint::yellow, 0.05}, tint::yellow, 0.04, {pt::pt_fire_1, 1}, Shots::pass, WeaponLight{96}},
    AuraRow{obj::o_dmg_area_25, aura(25, 60), 0.5, 4, Disc::steady,  // Cold crystal ball
            {64, tint::cyan, 0.05}, tint::cyan, 0.05, {pt::pt_star_0, 2, pt::pt_star_1}, Shots::pass, kDark},
    AuraRow{obj::o_dmg_area_26, aura(26, 125), 0.25, 0, Disc::steady,  // Dark crystal ball
            {}, plat::c_black, 0.07, {pt::pt_lifepower_0, 2, pt::pt_lifepower_1}, Shots::pass, kDark},
    AuraRow{obj::o_dmg_area_67, aura(67, 110), 0.25, 0, Disc::pulsing,  // Dazzling light crystal ball
            {}, plat::c_white, 0.07, {pt::pt_white_0, 2}, Shots::pass, WeaponLight{64}},
};

const AuraRow& row_of(plat::TypeId type) { return family_row(std::span<const AuraRow>(kAuras), type); }

// Tries in the square about the aura kept inside its disc, one ground particle at each.
void sparks(Game& g, const Sparks& sp, double x, double y, double radius, double tries) {
  plat::Random& rnd = g.rt.random;
  each_point_in_circle(rnd, x, y, radius, tries, [&](double px, double py) {
    const bool second = sp.second >= 0 && rnd.irandom(1) == 1;
    scr_pt_burst(g, kParticlesBelow, px, py, second ? sp.second : sp.type, 1);
  });
}

void follow_player(Game& g, plat::Instance& self) {
  if (const plat::Instance* player = g.rt.first<o_player>()) {
    self.x = player->x;
    self.y = player->y;
  }
}

}  // namespace

WeaponFacts CrystalAura::facts(plat::TypeId kind) { return row_facts(std::span<const AuraRow>(kAuras), kind); }

double CrystalAura::radius(const Game& g) const {
  const double s = weapon_size(g, row_->persistent.row);
  return row_->disc == Disc::pulsing ? kRadius * s * plat::dsin(_xscale) : kRadius * s;
}

void CrystalAura::create(Game& g) {
  const AuraRow& r = *(row_ = &row_of(object_index));
  persistent_cap_test(g, *this, r.persistent);
  image_speed = 0;
  persistent_setup(g, *this, r.persistent);
  // Slot 0 is the hit-list period here; the first one is not divided by the cooldown ratio.
  _alarm_max[0] = r.period * 30;
  _alarm[0] = _alarm_max[0];
  _num_current = weapon_count(g, r.persistent.row);
  image_xscale = weapon_size(g, r.persistent.row);
  if (r.disc == Disc::pulsing) {
    image_xscale = 0;
    _xscale = 0;
    _xscale_delta = g.rt.random.random_range(kPace.lo, kPace.hi) * cooldown_ratio(g, r.persistent.row);
  }
}

void CrystalAura::hit_list_timer(Game& g) {
  if (!_alarm.ran_out(0)) return;
  _alarm[0] = _alarm_max[0] / cooldown_ratio(g, row_->persistent.row);
  _list_enemy_done.clear();
}

void CrystalAura::step(Game& g) {
  if (row_->disc == Disc::pulsing) step_pulsing(g);
  else step_steady(g);
}

void CrystalAura::step_steady(Game& g) {
  const AuraRow& r = *row_;
  scr_alarm_count(g, _alarm);
  _num_current = weapon_count(g, r.persistent.row);
  persistent_refresh_damage(g, *this, r.persistent);
  _dmg *= _num_current;
  const double s = weapon_size(g, r.persistent.row);
  image_xscale = s;  // the Hot ball's light hole reads it

  sparks(g, r.sparks, x, y, kRadius * s, std::abs(s) * r.sparks.n * _num_current);  // where it stood last step
  hit_list_timer(g);
  follow_player(g, *this);
  scr_dmg_circle(g, *this, kRadius * s, r.slow, 0);
}

void CrystalAura::step_pulsing(Game& g) {
  const AuraRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  const double q = weapon_size(g, r.persistent.row) * plat::dsin(_xscale) * 2;
  image_xscale = q;  // the light hole pulses with it

  _xscale += kPulse / 30 * _xscale_delta * g.game_speed;
  if (_xscale >= 360) {
    _xscale -= 360;
    if (g.rt.random.irandom(1) == 0)
      _xscale_delta = g.rt.random.random_range(kPace.lo, kPace.hi) * cooldown_ratio(g, r.persistent.row);
  }
  // While the signed radius 12 x q is negative the disc covers what its size covers.
  const double covered = std::abs(12 * q);
  sparks(g, r.sparks, x, y, covered, r.sparks.n * std::abs(q));
  hit_list_timer(g);
  follow_player(g, *this);
  scr_dmg_circle(g, *this, covered, r.slow, 0);
}

void CrystalAura::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const AuraRow& r = *row_;
  plat::Canvas& canvas = *g.rt.canvas;
  if (r.disc == Disc::pulsing) {
    const double covered = std::abs(12 * image_xscale);
    if (covered > 0) canvas.circle(x, y, covered, r.colour, r.disc_alpha);
    return;
  }
  // The look is drawn once per count, denser with every count. Glow and disc share one colour,
  // so n layers at alpha a over each other are one layer at 1 - (1 - a)^n: drawn so, once.
  const double s = std::abs(image_xscale);
  const int n = static_cast<int>(_num_current);
  if (n <= 0) return;
  auto stacked = [n](double a) { return 1 - std::pow(1 - a, n); };
  draw_glow(g, x, y, r.glow.diameter * s, r.glow.colour, stacked(r.glow.alpha));
  canvas.circle(x, y, kRadius * s, r.colour, stacked(r.disc_alpha));
}
