// The hit functions of a late-battle frame, in the real game's battle room: 500 enemies in a
// crowd that stands (so the weapons' hit lists grow long), 380 small weapons sweeping through it
// (a quarter by circle, the rest by mask) and 20 large auras, each touching a few hundred enemies
// every frame with all of them already in its list. Also checks that warm hits allocate nothing.
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/allocations.h"
#include "bench/battle_room.h"
#include "bench/bench.h"
#include "core/all_objects.h"
#include "core/game.h"
#include "core/scr_dmg.h"
#include "platform/collision.h"
#include "platform/math.h"

namespace {

// The weapons stand outside the runtime: the hit functions need only a position and a mask.
struct Weapon {
  plat::Instance self;
  HitList list;
  double angle = 0, radius = 0, reach = 0;
  enum { Circle, Mask, Aura } kind = Mask;
};

plat::SpriteId square(plat::Runtime& rt, int side) {
  plat::Sprite s;
  s.frames.push_back(plat::Image(side, side));
  for (auto& p : s.frames[0].px) p = plat::Rgba{255, 200, 80, 255};
  s.xorigin = s.yorigin = side / 2.0;
  s.placeholder = false;
  return rt.sprites.add(std::move(s));
}

}  // namespace

int main() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("grimvale-bench-hits-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  double median = 0;
  long long warm_allocations = 0;
  long long hits = 0;
  {
    Game g(GameConfig{.seed = 3, .save_dir = dir.string(), .headless = true, .width = 64, .height = 36});
    bench::enter_battle(g);

    plat::Random& r = g.rt.random;
    for (int k = 0; k < 500; ++k) {
      const double a = r.random(360), d = 30 + r.random(270);
      o_enemy& e = g.rt.create<o_enemy>(plat::lengthdir_x(d, a), plat::lengthdir_y(d, a));
      // It wears its hit sprite as its look too, so the weapons always meet that rectangle.
      e.sprite_index = e._mask_sprt_0 = e._mask_sprt_1 =
          g.enemy_array[static_cast<std::size_t>(k) % g.enemy_array.size()].hit_sprite;
      e._hp = 1e12;
    }
    const plat::SpriteId blade = square(g.rt, 12), aura = square(g.rt, 360);
    std::vector<Weapon> weapons(400);
    for (std::size_t k = 0; k < weapons.size(); ++k) {
      Weapon& w = weapons[k];
      w.angle = r.random(360);
      w.radius = 20 + r.random(250);
      w.kind = k < 20 ? Weapon::Aura : k % 4 == 0 ? Weapon::Circle : Weapon::Mask;
      w.reach = w.kind == Weapon::Aura ? 170 : 16;
      w.list.reserve(512);  // a list's own growth is the caller's; the call itself must not allocate
      w.self.sprite_index = w.kind == Weapon::Aura ? aura : blade;
      if (w.kind == Weapon::Aura) w.radius = 0;
    }

    std::vector<double> times;
    int frame = 0;
    // In the draw phase the spatial grid is brought up to date once, as in a real phase.
    g.rt.drawing_enabled = true;
    g.rt.set_draw_hook(0, 0, [&] {
      for (Weapon& w : weapons) {
        w.angle += 3;
        w.self.x = plat::lengthdir_x(w.radius, w.angle);
        w.self.y = plat::lengthdir_y(w.radius, w.angle);
      }
      const long long before = bench::allocations.load();
      bench::counting = true;  // only the hits' own allocations count
      const double t0 = bench::thread_ms();
      for (Weapon& w : weapons) {
        if (w.kind == Weapon::Mask)
          dmg_sprite(g, w.self, 1, w.list, 0, 0);
        else
          dmg_circle(g, w.self, w.reach, 1, w.list, 0, 0);
      }
      const double t1 = bench::thread_ms();
      bench::counting = false;
      if (++frame > 160) {
        times.push_back(t1 - t0);
        warm_allocations += bench::allocations.load() - before;
      }
    });
    for (int f = 0; f < 460; ++f) {
      bench::keep_world_running(g);
      g.rt.run_frame();
    }
    g.rt.clear_draw_hook(0);
    for (const Weapon& w : weapons) hits += static_cast<long long>(w.list.size());
    median = bench::median(std::move(times));
  }
  std::filesystem::remove_all(dir);
  std::printf("400 weapons hitting a crowd of 500 with long hit lists: %.3f ms per frame (target 2 ms)\n", median);
  std::printf("  (%lld enemies in the lists at the end; %lld allocations in warm frames)\n", hits, warm_allocations);
  return warm_allocations == 0 ? 0 : 1;
}
