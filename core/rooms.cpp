#include "core/rooms.h"

#include "core/all_objects.h"
#include "core/game.h"

namespace {

template <class T>
void create_once(Game& g) {
  if (!g.rt.type_exists(T::kind)) g.rt.create<T>(0, 0, 0);
}

// The first room's code: the start of the whole game, again at every restart of the first room
// (the residents are made only once; the splash starts over).
void start_up(Game& g) {
  g.rt.display.frame_rate = 30;
  g.rt.display.set_fullscreen(true);
  g.rt.random.randomize();  // every launch plays differently
  create_once<o_settings>(g);
  create_once<o_globals>(g);
  create_once<o_preloader>(g);
  create_once<o_sound>(g);
  create_once<o_pt>(g);
  create_once<o_camera>(g);
  create_once<o_ads_manager>(g);
}

// The ad scheduler and the interface are made at the first entry into the menu, then live on.
void menu_code(Game& g) {
  create_once<o_ads>(g);
  create_once<o_hud>(g);
}

}  // namespace

std::vector<plat::Room> room_table() {
  // Every room is sized at entry by o_settings; these are the sizes before that.
  return {
      {"r_preloader", 377, 212, &start_up}, {"r_menu", 377, 212, &menu_code},
      {"r_game_choose", 377, 212, nullptr}, {"r_collection", 377, 212, nullptr},
      {"r_options", 377, 212, nullptr},     {"r_game", 377, 212, nullptr},
  };
}

void game_exit(Game& g) { g.rt.game_end(); }
