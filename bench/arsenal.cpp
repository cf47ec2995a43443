// The arsenal: every family of weapons in a battle of its own. The character owns all of
// the family's rows at count 4 and size 1.5 among 300 enemies that chase it (those the weapons
// kill are replaced at the view's edges, so the crowd stays at 300) while the world runs: no
// level-up, popup or death holds it. Times, per family, the world's frame (nothing drawn) and
// apart the software drawing at 1280 x 720, and counts the heap allocations of a warm world
// frame. The families come from the weapon table, so a new family appears here by itself. Last,
// the whole arsenal at once: every persistent weapon and the heaviest fired ones in one battle.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/allocations.h"
#include "bench/battle_room.h"
#include "bench/bench.h"
#include "bench/weapon_stage.h"
#include "core/game.h"
#include "core/weapon_rows.h"
#include "weapons/weapon_world.h"
#include "world/o_enemy.h"

namespace {

constexpr int kCount = 4;
constexpr double kSize = 1.5;
constexpr int kEnemies = 300;

struct Arsenal {
  Game g;

  Arsenal(const std::string& dir, const std::vector<int>& rows)
      : g(GameConfig{.seed = 7, .save_dir = dir, .headless = true}) {
    bench::enter_battle(g);
    bench::hold_spawner(g);
    for (int row : rows) bench::own_weapon(g, row, kCount, kSize);
    for (int f = 0; f < 300; ++f) frame();  // the crowd closes in, the sets fill, the chains run
  }
  void frame() {
    bench::keep_world_running(g);
    bench::keep_crowd(g, kEnemies);
    g.rt.run_frame();
  }
};

// The fired families heaviest on the world: long chains, big rings, a pull on the whole crowd,
// shots that split, cracks laid stone by stone.
constexpr std::string_view kHeaviestFired[] = {"chain lightning", "novas", "black hole", "splitting shots",
                                               "the earthquake ring"};

// Every persistent weapon and the heaviest fired ones, all owned at once.
std::vector<int> whole_arsenal(const WeaponWorld& world) {
  std::vector<int> rows;
  for (int r = 0; r < kWeaponCount; ++r) {
    const plat::TypeId type = kWeaponRows[r].area_object;
    const std::string_view family = world.family(type);
    if (world.persistent(type) || std::ranges::find(kHeaviestFired, family) != std::end(kHeaviestFired))
      rows.push_back(r);
  }
  return rows;
}

// Times one battle and prints its two lines.
void measure(const std::string& dir, const std::string& label, const std::vector<int>& rows, double world_target,
             double drawing_target) {
  Arsenal a(dir, rows);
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

  const std::string name = label + " at count 4, size 1.5, 300 enemies";
  std::fprintf(stderr, "%s: %zu rows, %d enemies, %g killed; %.1f heap allocations per world frame\n", label.c_str(),
               rows.size(), g.rt.count(obj::o_enemy), g._mobs_killed_current, allocs);
  std::printf("%s, world step: %.3f ms per frame (target %g ms)\n", name.c_str(), world, world_target);
  std::printf("%s, drawing 1280x720: %.3f ms per frame (target %g ms)\n", name.c_str(), whole - world,
              drawing_target);
  std::fflush(stdout);
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "grimvale_bench_arsenal";
  std::filesystem::create_directories(dir);
  const WeaponWorld world;
  for (const bench::FamilyRows& family : bench::weapon_families(world)) measure(dir.string(), family.family, family.rows, 2, 8);
  measure(dir.string(), "whole arsenal", whole_arsenal(world), 8, 16);
  std::filesystem::remove_all(dir);
  return 0;
}
