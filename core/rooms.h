#pragma once
// The six rooms of the game and their entry code.
#include <vector>

#include "platform/runtime.h"

namespace room {
enum : plat::RoomId { r_preloader, r_menu, r_game_choose, r_collection, r_options, r_game, count };
}  // namespace room

std::vector<plat::Room> room_table();
