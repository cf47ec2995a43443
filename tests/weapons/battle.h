#pragma once
// A battle with the character and no spawner: the test places the enemies itself, fires a
// weapon as the firing loop does, and runs frames.
#include <vector>

#include "core/all_objects.h"
#include "platform/collision.h"
#include "tests/core/launch.h"
#include "weapons/weapon_object.h"

namespace test {

struct Battle {
  explicit Battle(const std::string& dir, std::uint64_t seed = 1) : launch(dir, seed) {
    launch.enter(room::r_game);
    g().rt.each<o_spawner>([&](o_spawner& s) { g().rt.remove(s); });
    g().rt.each<o_enemy>([&](o_enemy& e) { g().rt.remove(e); });
    launch.frames(1);
  }
  Game& g() { return launch.g(); }
  o_player& player() { return *g().rt.first<o_player>(); }
  weapon_entry& row(int n) { return g().weapon_array[static_cast<std::size_t>(n)]; }

  // An enemy of the first kind, with hp to spare, standing still at x, y (made a hitbox, so it
  // is neither pushed apart from the others nor sent away off view).
  o_enemy& enemy(double x, double y, double hp = 1e9) {
    const enemy_entry& kind = g().enemy_array[0];
    auto& e = g().rt.create<o_enemy>(x, y);
    e.x = x, e.y = y;
    e._is_dmg_area = 1;
    e.sprite_index = e.mask_index = e._mask_sprt_0 = kind.sprite;
    e._mask_sprt_1 = kind.hit_sprite;
    e._hp = e._hp_prev = e._hp_max = hp;
    return e;
  }

  // What the firing loop does for row n, once, at the character's position.
  template <class T>
  T& fire(int n) {
    const weapon_entry& w = row(n);
    auto& made = g().rt.create<T>(player().x + w.spawn_dx, player().y + w.spawn_dy, w.spawn_depth);
    made._count_max = w.count + g().buff[buff_count];
    return made;
  }

  template <class T>
  std::vector<T*> live() {
    std::vector<T*> out;
    g().rt.each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }

  void frames(int n) { launch.frames(n); }

  Launch launch;
};

}  // namespace test
