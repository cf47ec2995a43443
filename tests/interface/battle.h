#pragma once
// A headless game driven into the battle room, with taps, keys and screenshots.
#include <memory>
#include <string>

#include "core/all_objects.h"
#include "core/game.h"
#include "core/rooms.h"
#include "interface/o_hud.h"
#include "platform/canvas.h"
#include "tests/support.h"

namespace test {

struct Battle {
  explicit Battle(const std::string& save_dir, int w = 1280, int h = 720, std::uint64_t seed = 1)
      : game(std::make_unique<Game>(GameConfig{.seed = seed, .save_dir = save_dir, .headless = true, .width = w,
                                               .height = h})) {
    g().rt.drawing_enabled = false;
    g().rt.start();
    frames(90);  // the splash
    g()._first_start = 0;
  }
  Game& g() { return *game; }
  o_hud& hud() { return *g().rt.first<o_hud>(); }

  void frames(int n) {
    for (int k = 0; k < n; ++k) {
      g().rt.input.begin_frame();
      g().rt.run_frame();
    }
  }
  void enter(plat::RoomId r) {
    g().rt.room_goto(r);
    frames(1);
  }
  // Every weapon and map already open: no deed of the test brings an unlock popup.
  void all_unlocked() {
    for (weapon_unlock& w : g().weapon_array_active) w.unlock_state = 2;
    for (map_entry& m : g().map_array) m.unlock_state = 2;
  }
  // A finger goes down in one frame and lifts in the next, where a button acts.
  void tap(double x, double y, int pointer = 0) {
    g().rt.input.begin_frame();
    g().rt.input.pointer_down(pointer, x, y);
    g().rt.run_frame();
    g().rt.input.begin_frame();
    g().rt.input.pointer_up(pointer, x, y);
    g().rt.run_frame();
  }
  void press(plat::Key k) {
    g().rt.input.begin_frame();
    g().rt.input.key_down(k);
    g().rt.run_frame();
    g().rt.input.begin_frame();
    g().rt.input.key_up(k);
    g().rt.run_frame();
  }
  // Draws one frame and writes it.
  bool shot(const std::string& png) {
    g().rt.drawing_enabled = true;
    frames(1);
    g().rt.drawing_enabled = false;
    return g().rt.canvas->save_screenshot(png);
  }

  std::unique_ptr<Game> game;
};

}  // namespace test
