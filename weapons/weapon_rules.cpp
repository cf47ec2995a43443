/*
 * Turns a weapon's row and the run's buffs into live numbers, starts the copies of a chain, and
 * picks points, targets and directions to aim at. The buffs and the row are read anew at each
 * call, so an upgrade counts from the next one. Several aim and placement rules build on one
 * jittered pick about the player. Random draws come from the game's shared generator, so adding,
 * dropping or reordering one changes what later draws yield.
 */
#include "weapons/weapon_rules.h"

#include <cmath>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/weapon_object.h"
#include "world/o_enemy.h"
#include "world/o_player.h"

namespace {

const weapon_entry& row_of(const Game& g, int row) { return g.weapon_array[static_cast<std::size_t>(row)]; }

}  // namespace

double weapon_size(const Game& g, int row) { return g.buff[buff_scale] * row_of(g, row).scale; }

// A fractional bonus adds only its whole part: a row count of 2 with a bonus of 1.5 gives 3.
int weapon_count(const Game& g, int row) {
  return row_of(g, row).count + static_cast<int>(whole_part(g.buff[buff_count]));
}

// A shorter period and a smaller buff both raise the ratio: 60 / 30 / 0.5 is 4. Neither divisor
// may be 0.
double cooldown_ratio(const Game& g, int row) {
  const weapon_entry& w = row_of(g, row);
  return w.period_base / w.period / g.buff[buff_cooldown];
}

double damage_factor(const Game& g, int row) { return row_of(g, row).damage * g.buff[buff_damage]; }

WorldPoint copy_point(Game& g, const WeaponObject& w, CopyPoint at) {
  const plat::Instance* player = g.rt.first<o_player>();
  WorldPoint p{player ? player->x : w.x, player ? player->y : w.y};
  // Without jitter nothing is drawn, so a copy at the player leaves the generator untouched. The
  // scale's sign is dropped to keep the range in order: jitter 10 at scale -1.5 draws from -15 to
  // 15.
  if (at.jitter > 0) {
    const double j = at.jitter * std::abs(w.image_xscale);
    p.x += g.rt.random.random_range(-j, j);
    p.y += g.rt.random.random_range(-j, j);
  }
  return p;
}

WeaponObject& chain_successor(Game& g, const WeaponObject& w, CopyPoint at) {
  const WorldPoint p = copy_point(g, w, at);
  // The cast holds because the new instance has w's own type. The chain place is copied as it
  // stands, not advanced here.
  auto& next = static_cast<WeaponObject&>(g.rt.instance_create(p.x, p.y, w.depth, w.object_index));
  next._count = w._count;
  next._count_max = w._count_max;
  return next;
}

JitteredTarget jittered_target(Game& g, Jitter box) {
  const plat::Instance* player = g.rt.first<o_player>();
  const double px = player ? player->x : 0, py = player ? player->y : 0;
  const double jx = px + g.rt.random.random_range(-box.half_w, box.half_w);
  const double jy = py + g.rt.random.random_range(-box.half_h, box.half_h);
  // The search starts from the jittered point, so the result need not be the enemy nearest the
  // player: with the player at (100, 100) and draws of 40 and -10, distances count from (140, 90).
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
  // The fallback takes a third draw, after the two of the jitter.
  if (!target) return g.rt.random.random(360);
  return plat::point_direction(from.x, from.y, target->x, target->y);
}

double aim_player_facing(const Game& g) {
  const plat::Instance* player = g.rt.first<o_player>();
  return player ? player->direction : 0;
}

double aim_direction(Game& g, const plat::Instance& from, Aim rule) {
  switch (rule) {
    case Aim::jittered_nearest: return aim_jittered_nearest(g, from);
    case Aim::player_facing: return aim_player_facing(g);
  }
  return 0;
}

o_enemy* aim_random_enemy(Game& g) {
  const int n = g.rt.count(obj::o_enemy);
  if (n == 0) return nullptr;
  // One draw picks an index, 0 to 2 for three enemies, and the walk below counts up to it. The
  // count and the walk must cover the same instances, or the pick may find none.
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
  // Each edge has chance 1/4 whatever its length, so on a 400 by 200 view points lie twice as
  // dense along the short edges.
  if (r.irandom(1) == 0) {
    const double y = r.irandom(1) == 0 ? v.y : v.y + v.h;
    return {v.x + r.random(v.w), y};
  }
  const double x = r.irandom(1) == 0 ? v.x : v.x + v.w;
  return {x, v.y + r.random(v.h)};
}

// Out past an edge of the view, it is turned back inward along that axis (both in a corner) and
// forgets whom it has hurt. A bolt standing still keeps its heading.
void bounce_off_view(Game& g, WeaponObject& w) {
  const plat::View& v = g.rt.canvas->view;
  auto bounce_h = [&](double h) {
    w.set_hspeed(h);
    w._list_enemy_done.clear();
  };
  auto bounce_v = [&](double vs) {
    w.set_vspeed(vs);
    w._list_enemy_done.clear();
  };
  // The sign is set, not flipped: a bolt at speed -5 past the left edge gets 5 and keeps it if
  // still outside next time, where a flip would send it out again.
  if (w.x < v.x) bounce_h(std::fabs(w.hspeed()));
  if (w.x > v.x + v.w) bounce_h(-std::fabs(w.hspeed()));
  if (w.y < v.y) bounce_v(std::fabs(w.vspeed()));
  if (w.y > v.y + v.h) bounce_v(-std::fabs(w.vspeed()));
}
