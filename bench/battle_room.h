#pragma once
// Brings a benchmark's headless game past the splash into a running battle, and keeps it running:
// with every weapon and map already open no unlock popup appears, with no experience no level-up
// window does, and a character that cannot die brings no game over, so nothing freezes the world
// while it is measured.
#include "core/game.h"
#include "core/rooms.h"
#include "world/o_player.h"

namespace bench {

// Call before each measured frame.
inline void keep_world_running(Game& g) {
  g._exp = 0;
  if (o_player* hero = g.rt.first<o_player>()) hero->_hp = hero->_hp_max = 1e12;
}

inline void enter_battle(Game& g) {
  g.rt.drawing_enabled = false;
  g.rt.start();
  for (int f = 0; f < 90; ++f) g.rt.run_frame();  // past the splash
  for (weapon_unlock& w : g.weapon_array_active) w.unlock_state = 2;
  for (map_entry& m : g.map_array) m.unlock_state = 2;
  g.rt.room_goto(room::r_game);
  g.rt.run_frame();
  keep_world_running(g);  // the battle's start gave the experience of the first level-up
}

}  // namespace bench
