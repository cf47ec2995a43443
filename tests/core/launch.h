#pragma once
// A headless game launched in-process on a save folder of its own, and driven frame by frame.
#include <memory>
#include <string>

#include "core/game.h"
#include "core/rooms.h"
#include "platform/input.h"
#include "tests/support.h"

namespace test {

struct Launch {
  explicit Launch(const std::string& save_dir, std::uint64_t seed = 1, bool background_saves = false)
      : game(std::make_unique<Game>(config(save_dir, seed, background_saves))) {
    game->rt.drawing_enabled = false;
    game->rt.start();
  }
  Game& g() { return *game; }
  void frames(int n) {
    for (int k = 0; k < n; ++k) {
      game->rt.input.begin_frame();
      game->rt.run_frame();
    }
  }
  // One frame in which key k goes down.
  void press(plat::Key k) {
    game->rt.input.begin_frame();
    game->rt.input.key_down(k);
    game->rt.run_frame();
    game->rt.input.begin_frame();
    game->rt.input.key_up(k);
  }
  // Past the splash, then into room r (as a button would ask), one frame each.
  void enter(plat::RoomId r) {
    if (game->rt.room() == room::r_preloader) frames(90);
    game->rt.room_goto(r);
    frames(1);
  }

  std::unique_ptr<Game> game;

 private:
  static GameConfig config(const std::string& save_dir, std::uint64_t seed, bool background_saves) {
    GameConfig c{.seed = seed, .save_dir = save_dir, .headless = true};
    c.background_saves = background_saves;
    return c;
  }
};

}  // namespace test
