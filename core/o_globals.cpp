#include "core/o_globals.h"

#include "core/all_objects.h"
#include "core/game.h"
#include "core/rooms.h"
#include "core/scr_save.h"
#include "core/scr_view.h"
#include "core/unlock_rules.h"
#include "platform/canvas.h"

void o_globals::create(Game& g) {
  static_cast<CoreGlobals&>(g) = CoreGlobals{};  // a launch, or a game restart, starts afresh
  map_table_build(g);
  g.weapon_array_active[2].unlock_state = 1;  // the two weapons every player starts with
  g.weapon_array_active[3].unlock_state = 1;
  scr_load(g);
  g.rt.display.lock_orientation(truth(g.option_orientation) ? plat::Orientation::Portrait
                                                            : plat::Orientation::Landscape);
}

void o_globals::step(Game& g) {
  scr_save_outcome(g);
  scr_alarm_count(g, _alarm);
  if (g.rt.input.key_pressed(plat::Key::R)) g.rt.room_restart();
  gold_drop_limiter(g);
  if (g.rt.room() == room::r_game) {
    seen_marks(g);
    view_rectangles(g);
    unlock_rules_pass(g);  // also while the world stands: a touch's flag unlocks at once
  }
}

void o_globals::room_start(Game& g) {
  run_reset(g);
  enemy_table_build(g);
  weapon_table_build(g);
  g.buff = kBuffReset;
  if (g.rt.room() == room::r_game) {
    g.rt.create<o_player>(0, 0, 0);
    g.rt.create<o_back_light>(0, 0, 0);
    g.rt.create<o_spawner>(0, 0, 0);
    g.rt.create<o_back>(0, 0, 0);
  }
}

void o_globals::room_end(Game& g) {
  scr_save(g);
  enemy_table_free_hit_sprites(g);
}

void o_globals::run_reset(Game& g) {
  g._gameover = 0;
  g._lvl = 0;
  g._exp = 5;
  g._mobs_killed_current = 0;
  g._gold_current = 0;
  g._gold_drop = 1;
  g._gold_drop_num = 0;
  _alarm_max[0] = kGoldDropPause;
  _alarm[0] = kGoldDropPause;
}

// Every new coin on the ground, whatever dropped it, stops kills from dropping coins for the
// next 15 s of world time; picking coins up never shortens that.
void o_globals::gold_drop_limiter(Game& g) {
  const int coins = g.rt.count(obj::o_gold);
  if (coins > g._gold_drop_num) {
    g._gold_drop = 0;
    _alarm[0] = _alarm_max[0];
  }
  g._gold_drop_num = coins;
  if (_alarm.ran_out(0)) g._gold_drop = 1;
}

// What a run has used is no longer new: its red dot goes.
void o_globals::seen_marks(Game& g) {
  for (int w = 0; w < kWeaponCount && w < static_cast<int>(g.weapon_array.size()); ++w)
    if (g.weapon_array[w].run_state == kWeaponOwned && num_eq(g.weapon_array_active[w].unlock_state, 1))
      g.weapon_array_active[w].unlock_state = 2;
  if (g.map_choose >= 0 && g.map_choose < static_cast<int>(g.map_array.size()) &&
      num_eq(g.map_array[g.map_choose].unlock_state, 1))
    g.map_array[g.map_choose].unlock_state = 2;
}

// The view as the camera left it, grown for the view tests; the view is the room's size.
void o_globals::view_rectangles(Game& g) {
  const plat::View& v = g.rt.canvas->view;
  view_rectangles_set(g, v.x, v.y, v.w > 0 ? v.w : g.rt.room_width, v.h > 0 ? v.h : g.rt.room_height);
}
