// A popup opening in a battle (an unlock, a deed, a defeat) saves the six files. Times the
// frame that opens it on the frame's own thread, with the save handed to the saver, which
// writes it while the next frames run; stderr tells the frame's wall time, and for comparison
// that of the same frame waiting for its save, as when saves were written inside the frame.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/names.h"
#include "bench/battle_room.h"
#include "bench/bench.h"
#include "core/game.h"
#include "core/scr_save.h"
#include "interface/o_hud.h"
#include "interface/window_popup.h"

namespace {

struct Timing {
  double thread_ms, wall_ms;
};

Timing popup_frame(const std::string& dir, bool background) {
  GameConfig config{.seed = 5, .save_dir = dir, .headless = true};
  config.background_saves = background;
  Game g(config);
  bench::enter_battle(g);
  for (int f = 0; f < 300; ++f) {
    bench::keep_world_running(g);
    g.rt.run_frame();
  }
  std::vector<double> thread, wall;
  for (int run = 0; run < 40; ++run) {
    scr_save_wait(g);  // the last one is on disk: each frame pays for a save of its own
    g.rt.first<o_hud>()->_hud_open_popup = false;
    bench::keep_world_running(g);
    const double start = bench::thread_ms();
    const auto wall_start = std::chrono::steady_clock::now();
    scr_hud_popup_open(g, spr::s_hero_0, 0, "Giant defeated", "", "");
    g.rt.run_frame();
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_start).count());
    thread.push_back(bench::thread_ms() - start);
  }
  return {bench::median(std::move(thread)), bench::median(std::move(wall))};
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "grimvale_bench_saves";
  std::filesystem::create_directories(dir);
  const Timing inside = popup_frame(dir.string(), false), off = popup_frame(dir.string(), true);
  std::fprintf(stderr, "popup frame: %.3f ms of wall time with its save off the frame, %.3f ms waiting for it\n",
               off.wall_ms, inside.wall_ms);
  std::printf("popup frame with its save: %.3f ms per frame (target 2 ms)\n", off.thread_ms);
  std::filesystem::remove_all(dir);
}
