#include "weapons/weapon_rules.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "weapons/weapon_object.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/scr_effects.h"

namespace {

const weapon_entry& row_of(const Game& g, int row) { return g.weapon_array[static_cast<std::size_t>(row)]; }

}  // namespace

double weapon_size(const Game& g, int row) { return g.buff[buff_scale] * row_of(g, row).scale; }

int weapon_count(const Game& g, int row) {
  return row_of(g, row).count + static_cast<int>(whole_part(g.buff[buff_count]));
}

double cooldown_ratio(const Game& g, int row) {
  const weapon_entry& w = row_of(g, row);
  return w.period_base / w.period / g.buff[buff_cooldown];
}

double damage_factor(const Game& g, int row) { return row_of(g, row).damage * g.buff[buff_damage]; }

WeaponObject& chain_successor(Game& g, const WeaponObject& w) {
  const plat::Instance* player = g.rt.first<o_player>();
  const double x = player ? player->x : w.x, y = player ? player->y : w.y;
  auto& next = static_cast<WeaponObject&>(g.rt.instance_create(x, y, w.depth, w.object_index));
  next._count = w._count;
  next._count_max = w._count_max;
  return next;
}

JitteredTarget jittered_target(Game& g, Jitter box) {
  const plat::Instance* player = g.rt.first<o_player>();
  const double px = player ? player->x : 0, py = player ? player->y : 0;
  const double jx = px + g.rt.random.random_range(-box.half_w, box.half_w);
  const double jy = py + g.rt.random.random_range(-box.half_h, box.half_h);
  return {{jx, jy}, static_cast<o_enemy*>(g.rt.collision->nearest(jx, jy, obj::o_enemy))};
}

o_enemy* jittered_nearest_enemy(Game& g, Jitter box) { return jittered_target(g, box).enemy; }

WorldPoint target_placement(Game& g, double spread) {
  const JitteredTarget t = jittered_target(g, kAimJitter);
  if (!t.enemy) return t.point;
  WorldPoint p{t.enemy->x, t.enemy->y};
  if (spread > 0) {
    p.x += g.rt.random.random_range(-spread, spread);
    p.y += g.rt.random.random_range(-spread, spread);
  }
  return p;
}

double aim_jittered_nearest(Game& g, const plat::Instance& from) {
  const plat::Instance* target = jittered_nearest_enemy(g, kAimJitter);
  if (!target) return g.rt.random.random(360);
  return plat::point_direction(from.x, from.y, target->x, target->y);
}

double aim_player_facing(const Game& g) {
  const plat::Instance* player = g.rt.first<o_player>();
  return player ? player->direction : 0;
}

o_enemy* aim_random_enemy(Game& g) {
  const int n = g.rt.count(obj::o_enemy);
  if (n == 0) return nullptr;
  const auto pick = g.rt.random.irandom(n - 1);
  std::int64_t k = 0;
  o_enemy* found = nullptr;
  g.rt.each<o_enemy>([&](o_enemy& e) {
    if (k++ == pick) found = &e;
  });
  return found;
}

WorldPoint view_border_point(Game& g) {
  const plat::View& v = g.rt.canvas->view;
  plat::Random& r = g.rt.random;
  if (r.irandom(1) == 0) {
    const double y = r.irandom(1) == 0 ? v.y : v.y + v.h;
    return {v.x + r.random(v.w), y};
  }
  const double x = r.irandom(1) == 0 ? v.x : v.x + v.w;
  return {x, v.y + r.random(v.h)};
}

void draw_glow(Game& g, double x, double y, double diameter, plat::Colour colour, double alpha) {
  const int w = g.rt.sprites.get(spr::s_light_0).width();
  if (w <= 0 || alpha <= 0) return;
  const double scale = diameter / w;
  g.rt.canvas->sprite(spr::s_light_0, 0, x, y, scale, scale, 0, colour, alpha);
}

int particle_count(double n) { return n > 0 ? static_cast<int>(n) : 0; }

void burst_in_box(Game& g, int system, const plat::Instance& self, int type, double n, plat::Colour tint) {
  const int count = particle_count(n);
  if (count == 0) return;
  plat::Box box = g.rt.collision->bbox(self);
  if (box.empty()) box = {self.x, self.y, self.x, self.y};
  scr_pt_burst_box(g, system, box, type, count, tint);
}

void burst_in_disc(Game& g, int system, double x, double y, double r, int type, double n, plat::Colour tint) {
  const int count = particle_count(n);
  plat::Random& rnd = g.rt.random;
  for (int k = 0; k < count; ++k) {
    // x uniform across the disc, then y uniform within the chord at that x
    const double dx = rnd.random_range(-r, r);
    const double h = std::sqrt(std::max(0.0, r * r - dx * dx));
    const double dy = h > 0 ? rnd.random_range(-h, h) : 0;
    scr_pt_burst(g, system, x + dx, y + dy, type, 1, tint);
  }
}
