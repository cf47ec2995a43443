#pragma once
// A battle on map 0 with the spawner held back: no waves, no ghosts, no encounters, no walls,
// so a test places exactly the enemies it needs around the character at the origin.
#include <cstdint>

#include "core/game.h"
#include "interface/o_hud.h"
#include "platform/collision.h"
#include "tests/core/launch.h"
#include "tests/support.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/o_spawner.h"
#include "world/o_wall.h"

namespace test {

struct QuietBattle {
  ScratchDir dir;
  Launch launch{dir.str()};
  Game& g = launch.g();

  QuietBattle() {
    launch.enter(room::r_game);
    g._exp = 0;  // no first level-up: its window would freeze the world
    hold_spawner();
    launch.frames(1);  // the view tests now measure the view the camera centred on the character
    clear(obj::o_enemy);
    clear(obj::o_wall);
  }
  void hold_spawner() {
    auto* s = g.rt.first<o_spawner>();
    s->_alarm[0] = 1e9;
    s->_alarm[1] = 1e9;
  }
  // Every weapon and map already open: a deed no longer brings an unlock popup that would
  // freeze the world.
  void all_unlocked() {
    for (weapon_unlock& w : g.weapon_array_active) w.unlock_state = 2;
    for (map_entry& m : g.map_array) m.unlock_state = 2;
  }
  void clear(plat::TypeId type) {
    g.rt.each(type, [&](plat::Instance& i) { g.rt.remove(i); });
  }
  o_player& hero() { return *g.rt.first<o_player>(); }
  // A regular enemy of kind row, as the spawner makes one, at (x, y).
  o_enemy& enemy(double x, double y, int row = 0) {
    const enemy_entry& kind = g.enemy_array[static_cast<std::size_t>(row)];
    auto& e = g.rt.create<o_enemy>(x, y, 0);
    e.x = x;  // undo the push-out: the fixture places it exactly
    e.y = y;
    e.sprite_index = e._mask_sprt_0 = kind.sprite;
    e._mask_sprt_1 = kind.hit_sprite;
    e._speed = kind.speed;
    e._dist_to_attack = kind.reach;
    e._dmg = kind.damage;
    g.rt.collision->moved(e);
    return e;
  }
  // An enemy wearing its rectangle hit mask all the time, moving speed px per frame: the step
  // tests then meet exactly where the boxes overlap.
  o_enemy& box_enemy(double x, double y, double speed = 4) {
    o_enemy& e = enemy(x, y);
    e.sprite_index = e._mask_sprt_0 = e._mask_sprt_1;
    e._speed = speed;
    g.rt.collision->moved(e);
    return e;
  }
  void frames(int n) { launch.frames(n); }
  // Freezes or thaws the world as the pause menu does, so the interface's gate keeps game_speed.
  void freeze(bool on) {
    g.game_speed = on ? 0 : 1;
    if (auto* hud = g.rt.first<o_hud>()) hud->_paused = on;
  }
};

}  // namespace test
