#include "weapons/persistent/book_stack.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// What each kind of book looks like in flight: its sparks and its glow's colour.
struct BookKind {
  int sparks;
  plat::Colour glow;
};

}  // namespace

struct BookRow {
  plat::TypeId type;
  plat::SpriteId sprite;
  PersistentWeapon persistent;
  double hit_period;  // s, then / R at each re-arming
  double sparks;      // per step, x |s|
  double glow;        // diameter x |s|
  double glow_alpha;
  int slowing_kind;   // the kind whose hit sets the slow outright
  double slow;        // s
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr int kKinds = 5;
constexpr std::array<BookKind, kKinds> kBookKinds = {{
    {pt::pt_white_0, plat::c_white},
    {pt::pt_star_0, tint::cyan},
    {pt::pt_fire_0, tint::yellow},
    {pt::pt_sakura_0, tint::magenta},
    {pt::pt_poison_0, tint::green},
}};
constexpr Trail kTrail{7, 0.4};

// type, sprite, {row, base damage, cap, chain, refresh, size factor}, hit-list period (s),
// sparks x |s|, glow diameter x |s|, glow alpha, slowing kind, slow (s), enemy shots, light
constexpr BookRow kBooks{obj::o_dmg_area_83, spr::s_dmg_area_83_0,
                         {83, 500, Cap::weapon_count, true, DamageRefresh::every_step_dmg_up, 0.5},
                         1, 2, 64, 0.2, 1, 4, Shots::blocked, kDark};


}  // namespace

WeaponFacts BookStack::facts(plat::TypeId kind) { return row_facts(std::span<const BookRow>(&kBooks, 1), kind); }

void BookStack::create(Game& g) {
  const BookRow& r = kBooks;
  persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  _kind = static_cast<int>(g.rt.random.irandom(kKinds - 1));
  image_index = _kind;
  image_xscale = image_yscale = persistent_scale(g, r.persistent);
  steering_start(g, *this, *this);
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = r.hit_period * 30;
  _alarm[kHitListTimer] = _alarm_max[kHitListTimer];
}

void BookStack::step(Game& g) {
  const BookRow& r = kBooks;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  const double s = persistent_scale(g, r.persistent);
  image_xscale = image_yscale = s;

  const double ratio = cooldown_ratio(g, r.persistent.row);
  steer_with_slowness(g, *this, *this, ratio, SteerTurn::standard, _list_enemy_done);
  burst_in_box(g, kParticlesAbove, *this, kBookKinds[static_cast<std::size_t>(_kind)].sparks,
               particle_count(r.sparks * std::abs(s)));
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
  }
  hit(g);
}

// Every enemy under the book that is not on its list: damage, the hit flash and, for the
// slowing kind, the slow set to its full time even over a longer one. Touching nothing keeps
// the list as it is.
void BookStack::hit(Game& g) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->all_meeting(*this, x, y, obj::o_enemy, found);
  if (found.empty()) return;
  const std::size_t before = _list_enemy_done.size();
  dmg_apply(g, found, _dmg, _list_enemy_done, 0, 0);
  if (_kind != kBooks.slowing_kind) return;
  for (std::size_t k = before; k < _list_enemy_done.size(); ++k)
    if (auto* enemy = g.rt.find<o_enemy>(_list_enemy_done[k])) enemy->_alarm[1] = kBooks.slow * 30;
}

void BookStack::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const double s = std::abs(image_xscale);
  draw_glow(g, x, y, kBooks.glow * s, kBookKinds[static_cast<std::size_t>(_kind)].glow, kBooks.glow_alpha);
  scr_move_draw_trace(g, *this, kTrail.n, kTrail.a);
  draw_self();
}
