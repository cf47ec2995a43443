#pragma once
// A quiet battle for weapons: the test places still targets, fires a weapon as the firing loop
// does, and runs frames.
#include <vector>

#include "core/all_objects.h"
#include "tests/world/battle_fixture.h"
#include "weapons/weapon_object.h"

namespace test {

struct WeaponBattle : QuietBattle {
  weapon_entry& row(int n) { return g.weapon_array[static_cast<std::size_t>(n)]; }

  // An enemy of the first kind that stands still, never bites and has hp to spare (made a
  // hitbox, so it is neither pushed apart from the others nor sent away off view).
  o_enemy& target(double x, double y, double hp = 1e9) {
    o_enemy& e = enemy(x, y);
    e._speed = 0;
    e._dmg = 0;
    e._is_dmg_area = 1;
    e._hp = e._hp_prev = e._hp_max = hp;
    return e;
  }

  // What the firing loop does for row n, once, at the character's position.
  template <class T>
  T& fire(int n) {
    const weapon_entry& w = row(n);
    auto& made = g.rt.create<T>(hero().x + w.spawn_dx, hero().y + w.spawn_dy, w.spawn_depth);
    made._count_max = w.count + g.buff[buff_count];
    return made;
  }

  template <class T>
  std::vector<T*> live() {
    std::vector<T*> out;
    g.rt.each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
};

}  // namespace test
