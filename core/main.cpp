// The game in a desktop window.
#include <chrono>

#include "core/game.h"
#include "platform/window.h"

int main() {
  GameConfig config;
  config.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  config.save_dir = plat::user_data_folder(config.save_dir_why_none);
  Game game(config);
  return plat::run_window(game.rt, plat::WindowConfig{});
}
