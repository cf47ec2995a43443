/*
 * Flies a shot whose aim is fixed at creation. Its kind is looked up from the type string in each
 * step and draw, because create clears that string and the shooter fills it in afterwards. A step
 * counts the life timer and sets the speed, then leaves particles, tests the character and last
 * the blockers. An expired shot returns before any of these tests.
 */
#include "world/o_dmg_area_enemy.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_player.h"
#include "world/scr_effects.h"

namespace {

struct ShotKind {
  const char* name;
  double speed;  // px per second
  int trail_0, trail_1;  // particles left per step; -1 none
  plat::Colour glow;
  bool stick;  // a thrown stick, drawn as itself; the others show only their glow
};
// Fire must stay first: the burst on a hit is tied to index 0.
constexpr std::array<ShotKind, 4> kShotKinds = {{
    // name     px/s  trail                            glow
    {"fire", 80, pt::pt_fire_0, -1, 65535, false},
    {"poison", 60, pt::pt_poison_0, pt::pt_poison_1, 32768, false},
    {"light", 90, pt::pt_white_0, -1, 16777215, false},
    {"stick", 100, -1, -1, plat::c_white, true},
}};

constexpr double kStartSpeed = 80.0 / 30;
constexpr double kGlowScale = 0.7, kGlowAlpha = 0.3;

// Null for an unknown or still empty type. Such a shot flies at the start speed with no trail or
// glow, yet can still hurt.
const ShotKind* shot_kind(const std::string& type) {
  for (const ShotKind& k : kShotKinds)
    if (type == k.name) return &k;
  return nullptr;
}

}  // namespace

void o_dmg_area_enemy::create(Game& g) {
  image_speed = 0;
  image_alpha = kGlowAlpha;
  speed = kStartSpeed;
  const o_player* p = g.rt.first<o_player>();
  // Aims once, up to 3 degrees to either side; with no character the base angle is 0.
  direction = (p ? plat::point_direction(x, y, p->x, p->y) : 0) + g.rt.random.random_range(-3, 3);
  image_angle = direction;
  image_xscale = image_yscale = kGlowScale;
  sprite_index = spr::s_dmg_area_enemy_1;  // only its mask counts: the glow is what shows
  _dmg = 0;
  _type.clear();
  _alarm_max[0] = kLife;
  _alarm[0] = kLife;
  _col_array = g.weapon_world.shot_blockers();
}

void o_dmg_area_enemy::step(Game& g) {
  const ShotKind* k = shot_kind(_type);
  // 1.
  scr_alarm_count(g, _alarm);
  // 2. It stands still while the world is frozen.
  speed = (k ? k->speed / 30 : kStartSpeed) * g.game_speed;
  if (k && k->stick) {
    sprite_index = spr::s_dmg_area_enemy_0;
    image_angle = direction;
    image_xscale = image_yscale = 1;
    image_alpha = 1;
  }
  // 3.
  if (_alarm.ran_out(0)) {
    instance_destroy();
    return;
  }
  // 4.
  plat::Collision& c = *g.rt.collision;
  if (k) {
    const plat::Box box = c.bbox(*this);
    if (k->trail_0 >= 0) scr_pt_burst_box(g, kParticlesAbove, box, k->trail_0, 1);
    if (k->trail_1 >= 0) scr_pt_burst_box(g, kParticlesAbove, box, k->trail_1, 1);
  }
  // 5. One hit: it ends at its next step.
  if (auto* p = static_cast<o_player*>(c.first_meeting(*this, x, y, obj::o_player))) {
    p->_hp -= _dmg;
    // The next step returns at the timer check, before it reaches this test again, so one shot
    // takes its damage once.
    _alarm[0] = 0;
    if (k == &kShotKinds[0]) burst_in_disc(g, kParticlesAbove, x, y, 12 * image_xscale, pt::pt_explosion_0, 35);
  }
  // 6.
  for (plat::TypeId blocker : _col_array) {
    // The count comes first, so a blocker kind with no instance costs no collision test.
    if (g.rt.count(blocker) > 0 && c.meeting(*this, x, y, blocker)) {
      instance_destroy();
      return;
    }
  }
}

void o_dmg_area_enemy::draw(Game& g) {
  const ShotKind* k = shot_kind(_type);
  if (k && k->stick) {
    draw_self();
    return;
  }
  if (k) draw_glow(g, x, y, 48 * std::fabs(image_xscale), k->glow, 0.2);
}
