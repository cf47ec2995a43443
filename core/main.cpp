// The game in a desktop window.
#include <chrono>

#include "core/game.h"
#include "core/scr_save.h"
#include "platform/window.h"

int main() {
  GameConfig config;
  config.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  config.save_dir = plat::user_data_folder(config.save_dir_why_none);
  config.background_saves = true;  // no frame waits for the disk
  Game game(config);
  const int status = plat::run_window(game.rt, plat::WindowConfig{});
  scr_save_wait(game);  // the last save is on disk, or stderr says why not, before the app ends
  return status;
}
