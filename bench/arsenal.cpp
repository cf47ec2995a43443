// The arsenal: every family of built weapons in a battle of its own. The character owns all of
// the family's rows at count 4 and size 1.5 among 300 enemies that chase it (those the weapons
// kill are replaced at the view's edges, so the crowd stays at 300) while the world runs: no
// level-up, popup or death holds it. Times, per family, the world's frame (nothing drawn) and
// apart the software drawing at 1280 x 720, and counts the heap allocations of a warm world
// frame. A family appears here as soon as one of its rows is built.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/allocations.h"
#include "bench/battle_room.h"
#include "bench/bench.h"
#include "bench/weapon_stage.h"
#include "core/game.h"
#include "world/o_enemy.h"

namespace {

constexpr int kCount = 4;
constexpr double kSize = 1.5;
constexpr int kEnemies = 300;

struct Arsenal {
  Game g;

  Arsenal(const std::string& dir, const bench::FamilyRows& family)
      : g(GameConfig{.seed = 7, .save_dir = dir, .headless = true}) {
    bench::enter_battle(g);
    bench::hold_spawner(g);
    for (int row : family.rows) bench::own_weapon(g, row, kCount, kSize);
    for (int f = 0; f < 300; ++f) frame();  // the crowd closes in, the sets fill, the chains run
  }
  // Groups of 1 to 6 of one kind beyond the view's edges, until the crowd is full again.
  void top_up() {
    plat::Random& r = g.rt.random;
    while (g.rt.count(obj::o_enemy) < kEnemies) {
      const WorldPoint at = bench::beyond_an_edge(g);
      const int kind = static_cast<int>(r.irandom(44));
      for (auto m = r.irandom_range(1, 6); m > 0 && g.rt.count(obj::o_enemy) < kEnemies; --m)
        bench::place_enemy(g, kind, at.x, at.y);
    }
  }
  void frame() {
    bench::keep_world_running(g);
    top_up();
    g.rt.run_frame();
  }
};

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "grimvale_bench_arsenal";
  std::filesystem::create_directories(dir);
  for (const bench::FamilyRows& family : bench::built_families(WeaponWorld{})) {
    Arsenal a(dir.string(), family);
    Game& g = a.g;

    const int kCounted = 30;
    bench::allocations = 0;
    bench::counting = true;
    for (int f = 0; f < kCounted; ++f) a.frame();
    bench::counting = false;
    const double allocs = static_cast<double>(bench::allocations.load()) / kCounted;

    auto frame = [&] { a.frame(); };
    const double world = bench::median_thread_ms(60, frame);
    g.rt.drawing_enabled = true;
    const double whole = bench::median_thread_ms(30, frame);
    g.rt.drawing_enabled = false;

    const std::string name = family.family + " at count 4, size 1.5, 300 enemies";
    std::fprintf(stderr, "%s: %d enemies, %g killed; %.1f heap allocations per world frame\n",
                 family.family.c_str(), g.rt.count(obj::o_enemy), g._mobs_killed_current, allocs);
    std::printf("%s, world step: %.3f ms per frame (target 2 ms)\n", name.c_str(), world);
    std::printf("%s, drawing 1280x720: %.3f ms per frame (target 8 ms)\n", name.c_str(), whole - world);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
