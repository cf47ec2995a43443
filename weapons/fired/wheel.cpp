#include "weapons/fired/wheel.h"

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "weapons/fired/fired_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"

namespace {

struct WheelRow {
  plat::TypeId type;
  plat::SpriteId sprite;  // its origin at its centre
  FiredWeapon fired;
  double beyond;          // px past the view's edge it starts
  double speed;           // px per second
  double turn;            // degrees per second / s
  double band;            // x s: half the height of its hit band; half its width is its own width
  double shadow_alpha;
  Shots shots;
  WeaponLight light;
};

// type, sprite, {row, base damage, life (s), chain delay (s)}, start beyond the view (px),
// speed (px/s), turn (deg/s / s), band x s, shadow alpha, enemy shots, light
constexpr WheelRow kSamsaraWheel{obj::o_dmg_area_59, spr::s_dmg_area_59_0, {59, 650, 5, 0.97}, 64, 140, 360, 16,
                                 0.2, Shots::blocked, kDark};

}  // namespace

WeaponFacts RollingWheel::facts(plat::TypeId kind) {
  return row_facts(std::span<const WheelRow>(&kSamsaraWheel, 1), kind);
}

void RollingWheel::create(Game& g) {
  const WheelRow& r = kSamsaraWheel;
  sprite_index = r.sprite;
  image_speed = 0;
  _side = g.rt.random.irandom(1) == 0 ? 1 : -1;
  if (const o_enemy* e = jittered_nearest_enemy(g, kAimJitter)) {
    const plat::View& v = g.rt.canvas->view;
    x = _side > 0 ? v.x + v.w + r.beyond : v.x - r.beyond;
    y = e->y;
  }
  image_angle = static_cast<double>(g.rt.random.irandom(360));
  fired_setup(g, *this, r.fired);
}

void RollingWheel::step(Game& g) {
  const WheelRow& r = kSamsaraWheel;
  scr_alarm_count(g, _alarm);
  set_hspeed(-_side * r.speed / 30 * g.game_speed);
  depth = -y;
  // Counterclockwise rolling left, clockwise rolling right; a bigger wheel turns slower.
  image_angle += _side * r.turn / image_xscale / 30 * g.game_speed;
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  hit_band(g);
}

// Of the enemies whose boxes meet the ellipse of the band, those whose feet stand in the band.
void RollingWheel::hit_band(Game& g) {
  const double s = image_xscale;
  const double w = g.rt.sprites.get(sprite_index).width() * s, h = kSamsaraWheel.band * s;
  const double x1 = x - w, y1 = y - h, x2 = x + w, y2 = y + h;
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_ellipse(x1, y1, x2, y2, obj::o_enemy, found);
  std::erase_if(found, [&](const plat::Instance* e) { return !(e->x >= x1 && e->x <= x2 && e->y >= y1 && e->y <= y2); });
  if (!found.empty()) dmg_apply(g, found, _dmg, _list_enemy_done, 0, 0);  // the list is never emptied
}

void RollingWheel::draw(Game& g) {
  const double s = image_xscale;
  const plat::Sprite& spr = g.rt.sprites.get(sprite_index);
  const double w = spr.width() * s, h = spr.height() * s;
  plat::Canvas& c = *g.rt.canvas;
  c.sprite(sprite_index, image_index, x, y - h / 2, s, s, image_angle, image_blend, image_alpha);
  c.ellipse(x - w / 2, y - s, x + w / 2, y + s, plat::c_black, kSamsaraWheel.shadow_alpha);
}
