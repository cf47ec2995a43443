#pragma once
// A quiet battle for weapons: the test places still targets, fires a weapon as the firing loop
// does, and runs frames.
#include <set>
#include <vector>

#include "core/all_objects.h"
#include "tests/world/battle_fixture.h"
#include "weapons/weapon_object.h"
#include "world/light_holes.h"

namespace test {

// An instance of a copy chain: the frame after the firing it appeared in, and where it was made.
struct Made {
  int frame;
  double x, y;
};

struct WeaponBattle : QuietBattle {
  weapon_entry& row(int n) { return g.weapon_array[static_cast<std::size_t>(n)]; }

  // The box the weapons hit: the enemy's hit sprite's, which it wears through the step phase
  // (its own mask, worn for walking, lies evenly about its feet and may be a little wider).
  plat::Box hit_box(o_enemy& e) {
    const plat::SpriteId own = e.mask_index;
    e.mask_index = e._mask_sprt_1;
    const plat::Box b = g.rt.collision->bbox(e);
    e.mask_index = own;
    return b;
  }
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

  // What the firing loop does for row n, whatever its type.
  WeaponObject& fire(int n) {
    const weapon_entry& w = row(n);
    auto& made = static_cast<WeaponObject&>(g.rt.instance_create(hero().x + w.spawn_dx, hero().y + w.spawn_dy,
                                                                  w.spawn_depth, w.area_object));
    made._count_max = w.count + g.buff[buff_count];
    return made;
  }

  // Fires row n once and runs the frames, recording every instance of the row's type that
  // appears: the frame after the firing and the point it was made at.
  std::vector<Made> chain_of_one_firing(int n, int frames, double walk = 0) {
    std::vector<Made> made;
    std::set<plat::InstanceId> seen;
    WeaponObject& first = fire(n);
    seen.insert(first.id);
    made.push_back({0, first.x, first.y});
    for (int f = 1; f <= frames; ++f) {
      hero().x += walk;
      this->frames(1);
      g.rt.each(row(n).area_object, [&](plat::Instance& i) {
        if (seen.insert(i.id).second) made.push_back({f, i.xstart, i.ystart});
      });
    }
    return made;
  }

  // The light hole the darkness cuts at an instance's position this frame (all 0: none).
  LightHole light_of(const plat::Instance& i) {
    LightHoles holes;
    light_holes(g, holes);
    for (const LightHole& h : holes)
      if (h.x == i.x && h.y == i.y) return h;
    return LightHole{0, 0, 0, 0};
  }

  template <class T>
  std::vector<T*> live() {
    std::vector<T*> out;
    g.rt.each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
};

}  // namespace test
