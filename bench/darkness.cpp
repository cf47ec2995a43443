// The particles and the darkness overlay of a battle at their busiest: a black wave killing 300
// enemies at once (13,500 death particles) and a late battle with 100 lights in the dark. Times
// the particles' update and drawing and the overlay's drawing, at 1280 x 720. Then a big arsenal
// in the dark: 22 weapons that shine, among 300 enemies, and the overlay alone in its slowest
// frames. With a file name as its argument it also saves a frame of the late battle there.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/names.h"
#include "bench/battle_room.h"
#include "bench/bench.h"
#include "bench/weapon_stage.h"
#include "core/game.h"
#include "core/weapon_rows.h"
#include "platform/canvas.h"
#include "platform/particles.h"
#include "weapons/weapon_world.h"
#include "world/o_back_light.h"
#include "world/o_dmg_area_enemy.h"
#include "world/o_enemy.h"
#include "world/o_mega_cultist_dmg_area_0.h"
#include "world/o_pt.h"
#include "world/o_spawner.h"
#include "world/scr_effects.h"

namespace {

// Pairs of draw hooks time the two particle systems and the overlay. At one depth the hooks draw
// after the instances, in the order of their keys: a start key below the systems' own and a stop
// key above them hold exactly a system's drawing between them.
constexpr int kStartKey = 0;
constexpr int kStopKey = 1 << 24;

struct DarkBattle {
  Game g;
  double draw_ms = 0;  // particles and overlay drawn in the last frame

  explicit DarkBattle(const std::string& dir) : g(GameConfig{.seed = 11, .save_dir = dir, .headless = true}) {
    g.rt.display.window_w = 1280;
    g.rt.display.window_h = 720;
    bench::enter_battle(g);
    auto* spawner = g.rt.first<o_spawner>();
    spawner->_alarm[0] = spawner->_alarm[1] = 1e12;  // only the enemies placed here
    g.rt.each<o_enemy>([&](o_enemy& e) { g.rt.remove(e); });
    g.rt.run_frame();
    time_between(0, o_pt::kDepthAbove, o_pt::kDepthAbove);
    time_between(1, o_pt::kDepthBelow, o_pt::kDepthBelow);
    time_between(2, o_back_light::kDepth + 0.5, o_back_light::kDepth);  // the overlay draws alone at its depth
  }
  void time_between(int k, double start_depth, double stop_depth) {
    g.rt.set_draw_hook(kStartKey + k, start_depth, [this] { started_ = bench::thread_ms(); });
    g.rt.set_draw_hook(kStopKey + k, stop_depth, [this] { draw_ms += bench::thread_ms() - started_; });
  }
  double rnd(double n) { return g.rt.random.random(n); }
  void crowd(int n) {
    const plat::View& v = g.rt.canvas->view;
    for (int k = 0; k < n; ++k) {
      const enemy_entry& kind = g.enemy_array[static_cast<std::size_t>(k % 5)];
      auto& e = g.rt.create<o_enemy>(v.x + rnd(v.w), v.y + 20 + rnd(v.h - 20), 0);
      e.sprite_index = e._mask_sprt_0 = kind.sprite;
      e._mask_sprt_1 = kind.hit_sprite;
      e._speed = kind.speed;
      e._dist_to_attack = kind.reach;
    }
  }
  // A frame of the world: the character does not die and no level-up stops the world.
  void world_frame() {
    bench::keep_world_running(g);
    g.rt.run_frame();
  }
  // One drawn frame; answers the ms its particles and overlay took, their update included.
  double frame() {
    bench::keep_world_running(g);
    const double t0 = bench::thread_ms();
    g.rt.particles->update();
    const double update = bench::thread_ms() - t0;
    draw_ms = 0;
    g.rt.drawing_enabled = true;
    g.rt.run_frame();
    g.rt.drawing_enabled = false;
    return update + draw_ms;
  }

 private:
  double started_ = 0;
};

// The first 22 rows of the weapon table whose weapons cut holes in the darkness.
std::vector<int> shining_rows(const WeaponWorld& world, std::size_t n) {
  std::vector<int> rows;
  for (int r = 0; r < kWeaponCount && rows.size() < n; ++r) {
    const plat::TypeId type = kWeaponRows[r].area_object;
    const auto lights = world.light_sources();
    if (std::ranges::any_of(lights, [&](const LightSource& l) { return l.type == type; })) rows.push_back(r);
  }
  return rows;
}

// 22 shining weapons at count 4 and size 1.5 among 300 enemies that chase the character: the
// overlay's drawing in each of 300 frames, and the time that all but the slowest 1 % stay within.
double arsenal_darkness_p99(const std::string& dir, std::size_t& weapons, int& shining) {
  DarkBattle b(dir);
  Game& g = b.g;
  for (int k = 0; k < 2; ++k) {  // the overlay alone
    g.rt.clear_draw_hook(kStartKey + k);
    g.rt.clear_draw_hook(kStopKey + k);
  }
  bench::hold_spawner(g);
  const WeaponWorld world;
  const std::vector<int> rows = shining_rows(world, 22);
  weapons = rows.size();
  for (int row : rows) bench::own_weapon(g, row, 4, 1.5);
  auto frame = [&] {
    bench::keep_crowd(g, 300);
    b.draw_ms = 0;
    b.world_frame();
  };
  for (int f = 0; f < 300; ++f) frame();  // the crowd closes in, the sets fill
  std::vector<double> dark;
  g.rt.drawing_enabled = true;
  for (int f = 0; f < 300; ++f) {
    frame();
    dark.push_back(b.draw_ms);
  }
  g.rt.drawing_enabled = false;
  shining = 0;
  for (const LightSource& l : world.light_sources()) shining += g.rt.count(l.type);
  std::sort(dark.begin(), dark.end());
  return dark[dark.size() * 99 / 100];
}

}  // namespace

int main(int argc, char** argv) {
  const auto dir = std::filesystem::temp_directory_path() / "grimvale_bench_darkness";
  std::filesystem::create_directories(dir);
  DarkBattle b(dir.string());
  Game& g = b.g;
  plat::Particles& pt = *g.rt.particles;

  // 1. A black wave: 300 enemies die in one frame; the frame after it is timed, nine times over.
  int burst = 0;
  std::vector<double> wave;
  for (int run = 0; run < 9; ++run) {
    for (int s = 0; s < 2; ++s) pt.system_clear(g._ps[static_cast<std::size_t>(s)]);
    b.crowd(300);
    g.rt.each<o_enemy>([](o_enemy& e) { e._hp = 0; });
    b.world_frame();
    burst = pt.count_all();
      wave.push_back(b.frame());
  }

  // 2. A late battle: 150 enemies, 100 burning shots and fire pools lighting the dark, their
  // trails and flames and the deaths keeping some 5,000 particles alive.
  for (int s = 0; s < 2; ++s) pt.system_clear(g._ps[static_cast<std::size_t>(s)]);
  b.crowd(150);
  const plat::View v = g.rt.canvas->view;
  for (int k = 0; k < 100; ++k) {
    const double x = v.x + b.rnd(v.w), y = v.y + b.rnd(v.h);
    if (k % 4 == 0) {
      auto& pool = g.rt.create<o_mega_cultist_dmg_area_0>(x, y, 10000000);
      pool._radius = pool._radius_max;
    } else {
      auto& shot = g.rt.create<o_dmg_area_enemy>(x, y, 0);
      shot._type = k % 4 == 1 ? "fire" : k % 4 == 2 ? "poison" : "light";
      shot.image_xscale = shot.image_yscale = 0.7;
    }
  }
  auto late_frame = [&] {
    // The pools burn on at their full size and strength.
    g.rt.each<o_mega_cultist_dmg_area_0>([](o_mega_cultist_dmg_area_0& p) { p._alarm[0] = p._alarm_max[0]; });
    g.rt.each<o_dmg_area_enemy>([&](o_dmg_area_enemy& s) {
      const int type = s._type == "fire" ? pt::pt_fire_0 : s._type == "poison" ? pt::pt_poison_0 : pt::pt_white_0;
      scr_pt_burst(g, kParticlesAbove, s.x, s.y, type, 1);
    });
    for (int k = 0; k < 3; ++k)
      scr_pt_burst(g, kParticlesBelow, v.x + b.rnd(v.w), v.y + b.rnd(v.h), pt::pt_death_0, 45);
    return b.frame();
  };
  for (int f = 0; f < 60; ++f) late_frame();  // the particles reach their steady number
  const int late_particles = pt.count_all();
  std::vector<double> late;
  for (int f = 0; f < 60; ++f) late.push_back(late_frame());
  if (argc > 1) {
    g.rt.drawing_enabled = true;
    b.world_frame();
    g.rt.drawing_enabled = false;
    g.rt.canvas->save_screenshot(argv[1]);
  }

  std::printf("black wave, 300 kills (%d particles), particles and darkness: %.3f ms per frame (target 6 ms)\n",
              burst, bench::median(wave));
  std::printf("late battle, 100 lights and %d particles, particles and darkness: %.3f ms per frame (target 6 ms)\n",
              late_particles, bench::median(late));
  std::size_t weapons = 0;
  int shining = 0;
  const double p99 = arsenal_darkness_p99(dir.string(), weapons, shining);
  std::fprintf(stderr, "arsenal in the dark: %zu weapons, %d shining instances\n", weapons, shining);
  std::printf("%zu shining weapons at count 4, size 1.5, 300 enemies, darkness overlay p99: %.3f ms per frame "
              "(target 1 ms)\n", weapons, p99);
  std::filesystem::remove_all(dir);
  return 0;
}
