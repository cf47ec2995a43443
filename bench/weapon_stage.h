#pragma once
// The stage on which the arsenal bench and the weapon sheet show weapons: a battle whose spawner
// is held (the stage brings its own enemies), the weapon rows grouped by family, and the
// character owning a row at a chosen count and size.
#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/weapon_rows.h"
#include "platform/collision.h"
#include "weapons/weapon_rules.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/o_spawner.h"
#include "world/o_wall.h"

namespace bench {

// No enemy, swarm, Giant or boss but the stage's own; no walls in the way.
inline void hold_spawner(Game& g) {
  o_spawner* spawner = g.rt.first<o_spawner>();
  spawner->_alarm[0] = spawner->_alarm[1] = 1e12;
  for (auto& row : spawner->_mega_array) row.spawned = 1;
  g.rt.each(obj::o_enemy, [&](plat::Instance& i) { g.rt.remove(i); });
  g.rt.each(obj::o_wall, [&](plat::Instance& i) { g.rt.remove(i); });
}

// The rows of one family of weapons, in row order.
struct FamilyRows {
  std::string family;
  std::vector<int> rows;
};

// Every family of the weapon table, in the order of its first row.
inline std::vector<FamilyRows> weapon_families(const WeaponWorld& world) {
  std::vector<FamilyRows> out;
  for (int r = 0; r < kWeaponCount; ++r) {
    const char* family = world.family(kWeaponRows[r].area_object);
    auto it = std::find_if(out.begin(), out.end(), [&](const FamilyRows& f) { return f.family == family; });
    if (it == out.end()) it = out.insert(out.end(), FamilyRows{family, {}});
    it->rows.push_back(r);
  }
  return out;
}

// The character owns the row at this weapon count and size from now on, and fires it at its
// next end step.
inline void own_weapon(Game& g, int row, int count, double size) {
  weapon_entry& w = g.weapon_array[static_cast<std::size_t>(row)];
  w.run_state = kWeaponOwned;
  w.count = count - static_cast<int>(g.buff[buff_count]);
  w.scale = size / g.buff[buff_scale];
  g.rt.first<o_player>()->_alarm[static_cast<std::size_t>(row)] = 0;
}

// A point 32 to 48 px beyond an edge of the view about the character, each edge in proportion
// to its length: where a crowd that is kept full brings its new enemies.
inline WorldPoint beyond_an_edge(Game& g) {
  const o_player* p = g.rt.first<o_player>();
  const double w = g.rt.room_width, h = g.rt.room_height;
  plat::Random& r = g.rt.random;
  // the side of the edge is drawn before the distance beyond it
  if (r.random(1 + h / w) > 1) {
    const double side = r.irandom(1) ? 1 : -1;
    return {p->x + side * (w / 2 + r.random_range(32, 48)), p->y + r.random_range(-h / 2, h / 2)};
  }
  const double x = p->x + r.random_range(-w / 2, w / 2);
  const double side = r.irandom(1) ? 1 : -1;
  return {x, p->y + side * (h / 2 + r.random_range(32, 48))};
}

// An enemy of the table's kind row as the spawner makes it, standing exactly at (x, y).
inline o_enemy& place_enemy(Game& g, int kind_row, double x, double y) {
  const enemy_entry& kind = g.enemy_array[static_cast<std::size_t>(kind_row)];
  auto& e = g.rt.create<o_enemy>(x, y, 0);
  e.x = x;
  e.y = y;
  e.sprite_index = e._mask_sprt_0 = kind.sprite;
  e._mask_sprt_1 = kind.hit_sprite;
  e._hp_max = e._hp = e._hp_prev = kind.hp;
  e._dmg = kind.damage;
  e._speed = kind.speed;
  e._dist_to_attack = kind.reach;
  e._shoot = kind.shooter ? 1 : 0;
  e._shoot_cd = kind.shot_period;
  e._shoot_type = kind.shot_type;
  g.rt.collision->moved(e);
  return e;
}

// Groups of 1 to 6 of one kind beyond the view's edges, until the crowd holds n enemies again:
// those the weapons kill are replaced as fast as they fall.
inline void keep_crowd(Game& g, int n) {
  plat::Random& r = g.rt.random;
  while (g.rt.count(obj::o_enemy) < n) {
    const WorldPoint at = beyond_an_edge(g);
    const int kind = static_cast<int>(r.irandom(44));
    for (auto m = r.irandom_range(1, 6); m > 0 && g.rt.count(obj::o_enemy) < n; --m) place_enemy(g, kind, at.x, at.y);
  }
}

}  // namespace bench
