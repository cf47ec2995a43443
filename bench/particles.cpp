// 30,000 live particles over the battle view: one frame's update and one frame's drawing.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/bench.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/particles.h"
#include "platform/runtime.h"

// Keeps two particle systems filled to a fixed number and times their update and their drawing
// apart, on the game's own runtime. Each round tops the particles up, times the update, tops them
// up again to replace those that expired, and runs a frame in which hooks time the two draws. The
// first rounds are dropped, and the medians of the rest are printed.
int main() {
  constexpr int kParticles = 30000;
  constexpr int kFrames = 200;
  // The splash writes the progress files on its way out: into a folder of the bench's own.
  const std::filesystem::path saves = std::filesystem::temp_directory_path() / "grimvale-bench-particles";
  std::filesystem::create_directories(saves);
  Game game(GameConfig{.save_dir = saves.string()});
  plat::Runtime& rt = game.rt;
  rt.display.window_w = 1280;
  rt.display.window_h = 720;
  rt.start();
  rt.canvas->view = {0, 0, 377, 212};
  plat::Particles& pt = *rt.particles;

  // Fire and death smoke, the two commonest kinds in a crowded battle.
  const auto fire = pt.type_create(plat::ParticleType()
                                       .size(0.03, 0.08)
                                       .colour3(0x00FFFF, 0x000080, 0x404040)
                                       .alpha2(1, 0)
                                       .life(0.2, 3));
  const auto death = pt.type_create(plat::ParticleType()
                                        .size(0.03, 0.09)
                                        .colour2(0x000000, 0x404040)
                                        .alpha2(0.9, 0)
                                        .life(0.2, 1.4)
                                        .direction(70, 110)
                                        .speed(10, 50));
  const auto upper = pt.system_create(-10000000);
  const auto lower = pt.system_create(10000000);

  // The systems draw through a hook of our own that times them.
  double draw_ms = 0;
  for (auto s : {upper, lower}) {
    // Whatever hook holds the system's key is removed first, and the timed one takes the same key
    // and the system's own depth.
    rt.clear_draw_hook(plat::Particles::kDrawHookBase + s);
    // The system number is captured by value because the loop variable is gone by the time a frame
    // calls the hook.
    rt.set_draw_hook(plat::Particles::kDrawHookBase + s, s == upper ? -10000000 : 10000000, [&, s] {
      const double t0 = bench::thread_ms();
      pt.draw(s);
      draw_ms += bench::thread_ms() - t0;
    });
  }

  unsigned seed = 1;
  auto rnd = [&](double n) {
    // Unsigned overflow wraps, which the generator relies on. The top 24 bits divided by 2^24 give
    // a fraction from 0 up to but not including 1: the first call turns seed 1 into 1015568748, a
    // fraction of 0.236, so rnd(377) is about 89.1.
    seed = seed * 1664525u + 1013904223u;
    return n * (seed >> 8) / 16777216.0;
  };
  auto refill = [&] {
    while (pt.count_all() < kParticles) {
      const double x = rnd(377), y = rnd(212);
      pt.burst(upper, x, y, fire, 5);
      pt.burst(lower, x, y, death, 5);
    }
  };

  std::vector<double> update, draw, both;
  for (int f = 0; f < kFrames; ++f) {
    refill();
    const double t0 = bench::thread_ms();
    pt.update();
    const double u = bench::thread_ms() - t0;
    refill();
    // Both hooks add to this sum, so it starts from zero for each frame.
    draw_ms = 0;
    rt.run_frame();
    if (f < 10) continue;  // warm-up
    update.push_back(u);
    draw.push_back(draw_ms);
    // Summed per frame, so its median need not equal the sum of the other two medians.
    both.push_back(u + draw_ms);
  }
  std::printf("update %d particles: %.3f ms per frame (target 4 ms)\n", kParticles, bench::median(update));
  std::printf("draw %d particles: %.3f ms per frame (target 4 ms)\n", kParticles, bench::median(draw));
  std::printf("update and draw %d particles: %.3f ms per frame (target 4 ms)\n", kParticles, bench::median(both));
  return 0;
}
