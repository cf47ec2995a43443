#pragma once
// The six rooms of the game and their entry code.
#include <vector>

#include "platform/runtime.h"

namespace room {
enum : plat::RoomId { r_preloader, r_menu, r_game_choose, r_collection, r_options, r_game, count };
}  // namespace room

std::vector<plat::Room> room_table();

// Ends the game as the menu's exit button does: the room's exit (which saves), the game-end
// handlers, then the app closes. Closing the window takes the same path.
void game_exit(Game& g);
