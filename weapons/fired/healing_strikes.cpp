#include "weapons/fired/healing_strikes.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// The share of a strike's damage that comes back to the character as hit points.
constexpr double kHealShare = 0.0003;

enum class HealKind { bite, drain };

// Which enemy a drain appears on: the one nearest the character, or the jittered nearest.
enum class Victim { nearest, jittered_nearest };

// A bite: the circle it hurts (x |s|, against the enemies' boxes), the frame it holds once its
// animation reaches the next one, its animation rate.
struct BiteCols {
  double radius = 0;
  int held = 0;
  double fps = 0;
};

// A drain: its victim, its flight home, its look (its sprite, or only a glow), and the motes it
// leaves: n x |s| of a type per step, each within +-spread of it.
struct DrainCols {
  Victim victim = Victim::nearest;
  double speed = 0;  // px per second
  bool sprite = true;
  Glow glow{};
  int mote = -1;
  double n = 0, spread = 0;
};

}  // namespace

struct HealingStrikeRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  FiredWeapon fired;
  HealKind kind;
  BiteCols bite;
  DrainCols drain;
  Shots shots;
  WeaponLight light;
};

namespace {

// One weapon a row:
//   type, sprite, {row, base damage (a drain's x s), life (s), chain delay (s)}, kind,
//   bite {circle x |s|, held frame, frames per second},
//   drain {victim, speed (px/s), sprite drawn, glow {diameter x |s|, colour, alpha}, motes, n x |s|, within +-},
//   enemy shots, light
constexpr std::array kHealingStrikes = {
    HealingStrikeRow{obj::o_dmg_area_16, spr::s_dmg_area_16_0, {16, 700, 3.5, 0.5}, HealKind::bite, {12, 3, 8}, {},
                     Shots::pass, kDark},  // Vampire fang
    HealingStrikeRow{obj::o_dmg_area_17, spr::s_dmg_area_17_0, {17, 500, 1.5, 0.5}, HealKind::bite, {8, 2, 8}, {},
                     Shots::pass, kDark},  // Zombie hand
    HealingStrikeRow{obj::o_dmg_area_15, spr::s_dmg_area_15_0, {15, 300, 5, 0.5}, HealKind::drain, {},
                     {Victim::nearest, 80, true, {}, pt::pt_lifepower_0, 3, 4}, Shots::pass, kDark},  // Dark particles
    HealingStrikeRow{obj::o_dmg_area_37, plat::no_sprite, {37, 500, 5, 0.5}, HealKind::drain, {},
                     {Victim::jittered_nearest, 160, false, {48, plat::c_white, 0.1}, pt::pt_white_0, 1, 2},
                     Shots::pass, {32}},  // Particles of light
};

const HealingStrikeRow& row_of(plat::TypeId type) {
  return family_row(std::span<const HealingStrikeRow>(kHealingStrikes), type);
}

o_player* player_of(Game& g) { return g.rt.first<o_player>(); }

}  // namespace

WeaponFacts HealingStrike::facts(plat::TypeId kind) {
  return row_facts(std::span<const HealingStrikeRow>(kHealingStrikes), kind);
}

void HealingStrike::create(Game& g) {
  const HealingStrikeRow& r = *(row_ = &row_of(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  if (r.kind == HealKind::bite) {
    // On an enemy near the character, among the actors, facing either way.
    const WorldPoint at = target_placement(g);
    x = at.x, y = at.y;
    depth = -y;
    fired_setup(g, *this, r.fired);
    if (g.rt.random.irandom(1) == 0) image_xscale = -image_xscale;
    image_speed = r.bite.fps / 30;  // the runtime's animation: it runs on while the world stands
  } else {
    _aim = plat::noone;
    speed = r.drain.speed / 30;
    direction = 0;
    const plat::Instance* victim = nullptr;
    if (const o_player* p = player_of(g))
      victim = r.drain.victim == Victim::nearest ? g.rt.collision->nearest(p->x, p->y, obj::o_enemy)
                                                 : jittered_nearest_enemy(g, kAimJitter);
    if (victim) {
      _aim = victim->id;
      x = victim->x, y = victim->y;
      if (const o_player* p = player_of(g)) direction = plat::point_direction(x, y, p->x, p->y);
    }
    image_angle = direction;
    fired_setup(g, *this, r.fired);
    // A drain's damage, and so its heal, grows with its size.
    _dmg_base *= image_xscale;
    _dmg *= image_xscale;
  }
  _heal = _dmg * kHealShare;
}

void HealingStrike::step(Game& g) {
  const HealingStrikeRow& r = *row_;
  scr_alarm_count(g, _alarm);
  if (r.kind == HealKind::bite) {
    // Opaque for four fifths of its life, then fading out.
    image_alpha = 5 * life_fraction(*this);
    if (image_index >= r.bite.held + 1) image_index = r.bite.held;
    fired_end_test(g, *this);
    fired_chain_test(g, *this);
    if (_dmg != 0) bite(g);
    return;
  }
  drain_home(g);
  // Its strike lands at its first step, on a victim that is still there.
  if (_dmg != 0) {
    if (auto* victim = g.rt.find<o_enemy>(_aim)) victim->_hp -= _dmg;
    _dmg = 0;
  }
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  const double s = std::fabs(image_xscale);
  const int n = particle_count(r.drain.n * s);
  const double d = r.drain.spread;
  for (int k = 0; k < n; ++k) {
    const double mx = x + g.rt.random.random_range(-d, d);
    const double my = y + g.rt.random.random_range(-d, d);
    scr_pt_burst(g, kParticlesAbove, mx, my, r.drain.mote, 1);
  }
}

// Every enemy in the circle is hurt once, and each one heals the character.
void HealingStrike::bite(Game& g) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_circle(x, y, row_->bite.radius * std::fabs(image_xscale), obj::o_enemy, found);
  const std::size_t before = _list_enemy_done.size();
  if (!found.empty()) dmg_apply(g, found, _dmg, _list_enemy_done, 0, 0);
  const auto hurt = static_cast<double>(_list_enemy_done.size() - before);
  if (o_player* p = player_of(g)) p->_hp += _heal * hurt;
  _dmg = 0;
}

// Back to the character while its heal is undelivered; it arrives when the character is within
// one step of its flight, and stands still while the world stands.
void HealingStrike::drain_home(Game& g) {
  o_player* p = player_of(g);
  if (!(_heal > 0) || !p) return;
  speed = row_->drain.speed / 30 * g.game_speed;
  direction = plat::point_direction(x, y, p->x, p->y);
  if (plat::point_distance(x, y, p->x, p->y) < speed) {
    image_xscale = 0;  // unseen from now on, and leaving no motes
    p->_hp += _heal;
    _heal = 0;
  }
}

void HealingStrike::draw(Game& g) {
  if (image_xscale == 0) return;
  const HealingStrikeRow& r = *row_;
  if (r.kind == HealKind::drain && !r.drain.sprite) {
    draw_glow(g, x, y, r.drain.glow, std::fabs(image_xscale));
    return;
  }
  draw_self();
}
