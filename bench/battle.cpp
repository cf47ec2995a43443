// A battle at its peak: the spawner in minute 40 keeps every regular enemy the cap allows around
// a character that cannot die, with Giants and a full ghost swarm crossing the view. Times the
// world's frame (begin step, step, end step; nothing drawn) and, apart, the software drawing at
// 1280 x 720, and counts the heap allocations of a warm world frame. With a file name as its
// argument it also saves the last drawn frame there. Apart, the first frame of a battle, drawn, as
// a player meets it: after the splash, the menu and the map choice, in five new games, the
// slowest of them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/allocations.h"
#include "bench/battle_room.h"
#include "bench/bench.h"
#include "core/game.h"
#include "core/rooms.h"
#include "platform/canvas.h"
#include "world/o_enemy.h"
#include "world/o_enemy_ghost.h"
#include "world/o_player.h"
#include "world/o_spawner.h"

namespace {

struct Peak {
  Game g;
  o_spawner* spawner = nullptr;

  explicit Peak(const std::string& dir) : g(GameConfig{.seed = 7, .save_dir = dir, .headless = true}) {
    bench::enter_battle(g);
    spawner = g.rt.first<o_spawner>();
    spawner->_time = 40 * o_spawner::kFramesPerMinute;  // the largest cap and swarms
    spawner->_boss_count = 2;                              // Giants 2 to 4 are owed
    for (int f = 0; f < 600; ++f) frame();
  }
  // One frame of the battle; the swarm is renewed whenever it has crossed.
  void frame() {
    bench::keep_world_running(g);
    if (g.rt.count(obj::o_enemy_ghost) == 0) spawner->_alarm[1] = 0;
    spawner->_mega_array[0].spawned = spawner->_mega_array[1].spawned = spawner->_mega_array[2].spawned = 1;
    g.rt.run_frame();
  }
  int giants() {
    int n = 0;
    g.rt.each<o_enemy>([&](o_enemy& e) { n += truth(e._boss) ? 1 : 0; });
    return n;
  }
};

// A new game's way from its start to its first battle, drawn at 1280 x 720 all along; answers the
// processor time of the battle's first frame (and, apart, of the frame whose end enters the room).
double first_battle_frame_ms(const std::string& dir, std::uint64_t seed, double& entry_ms) {
  Game g(GameConfig{.seed = seed, .save_dir = dir, .headless = true});
  g.rt.display.window_w = 1280;
  g.rt.display.window_h = 720;
  g.rt.drawing_enabled = true;
  g.rt.start();
  for (int f = 0; f < 90; ++f) g.rt.run_frame();  // the splash
  g._first_start = 0;
  for (int f = 0; f < 30; ++f) g.rt.run_frame();  // the main menu
  g.rt.room_goto(room::r_game_choose);
  for (int f = 0; f < 30; ++f) g.rt.run_frame();  // the map choice
  g.rt.room_goto(room::r_game);
  entry_ms = bench::median_thread_ms(1, [&] { g.rt.run_frame(); });
  return bench::median_thread_ms(1, [&] { g.rt.run_frame(); });
}

}  // namespace

int main(int argc, char** argv) {
  const auto dir = std::filesystem::temp_directory_path() / "grimvale_bench_battle";
  std::filesystem::create_directories(dir);
  Peak peak(dir.string());
  Game& g = peak.g;

  // Wait for a swarm in full flight over the crowd.
  for (int f = 0; f < 300 && g.rt.count(obj::o_enemy_ghost) < 45; ++f) peak.frame();
  const int enemies = g.rt.count(obj::o_enemy), ghosts = g.rt.count(obj::o_enemy_ghost);
  if (argc > 1) {  // a look at the crowd with the swarm half-way across: battle OUT.png
    for (int f = 0; f < 30; ++f) peak.frame();
    g.rt.drawing_enabled = true;
    peak.frame();
    g.rt.drawing_enabled = false;
    g.rt.canvas->save_screenshot(argv[1]);
  }

  const int kCounted = 30;
  bench::counting = true;
  for (int f = 0; f < kCounted; ++f) peak.frame();
  bench::counting = false;
  const double allocs = static_cast<double>(bench::allocations.load()) / kCounted;

  auto frame = [&] { peak.frame(); };
  const double world = bench::median_thread_ms(60, frame);
  g.rt.drawing_enabled = true;
  const double whole = bench::median_thread_ms(30, frame);
  g.rt.drawing_enabled = false;

  std::fprintf(stderr, "battle peak: %d enemies (%d Giants), %d ghosts; %.1f heap allocations per world frame\n", enemies,
              peak.giants(), ghosts, allocs);
  std::printf("battle world step: %.3f ms per frame (target 2 ms)\n", world);
  std::printf("battle drawing 1280x720: %.3f ms per frame (target 8 ms)\n", whole - world);

  std::vector<double> first, entry;
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    double e = 0;
    const auto own = dir / ("new-game-" + std::to_string(seed));  // a new player's folder
    std::filesystem::create_directories(own);
    first.push_back(first_battle_frame_ms(own.string(), seed, e));
    entry.push_back(e);
  }
  std::fprintf(stderr, "battle's first frame, five new games: %.2f to %.2f ms; the frame entering it %.2f to %.2f ms\n",
               *std::min_element(first.begin(), first.end()), *std::max_element(first.begin(), first.end()),
               *std::min_element(entry.begin(), entry.end()), *std::max_element(entry.begin(), entry.end()));
  std::printf("battle's first frame, slowest of five new games, drawn 1280x720: %.3f ms per frame (target 2 ms)\n",
              *std::max_element(first.begin(), first.end()));
  std::filesystem::remove_all(dir);
  return 0;
}
