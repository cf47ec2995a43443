// Drawing a busy battle frame with the software renderer at 1280 x 720: 3,000 sprites (actors
// mirrored, weapons turned) and 20,000 particle quads in the world, a HUD's worth of GUI on top.
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/bench.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/runtime.h"

namespace {

// Measures what sprites and particle quads add to a drawn frame, by drawing the same scene with
// each of them switched on or off. A single Painter carries all the drawing: its two hooks call
// functions that run fills in with lambdas over its own local data. Both must be set before the
// first frame, since calling an empty std::function throws, and frames may run only while those
// locals live. main makes four runs, each with a fresh Runtime, so that the costs can be told
// apart.
struct Painter : plat::Instance {
  static constexpr plat::TypeId kind = 0;
  std::function<void()> world, gui;
  void draw(Game&) override { world(); }
  void draw_gui(Game&) override { gui(); }
};

std::unique_ptr<plat::Instance> make_painter() { return std::make_unique<Painter>(); }
void no_code(Game&) {}

// Paints an ellipse that fills the w by h image, with a dark rim, and sets the origin at its
// centre. Later frames are bluer by 8 each; the sum is cut to a byte, so blue plus the shift
// should stay below 256.
plat::SpriteId paint(plat::Runtime& rt, int w, int h, int frames, plat::Rgba body) {
  plat::Sprite s;
  for (int f = 0; f < frames; ++f) {
    plat::Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Distances are scaled so that the ellipse's edge is at d = 1. In the 3 x 3 dot a corner
        // pixel gives 0.667 on both axes, so d = 0.89 and it is rim; the middle of a side gives
        // 0.44 and is body.
        const double ex = (x + 0.5 - w / 2.0) / (w / 2.0), ey = (y + 0.5 - h / 2.0) / (h / 2.0);
        const double d = ex * ex + ey * ey;
        if (d < 1) img.at(x, y) = d > 0.75 ? plat::Rgba{20, 16, 24, 255} : plat::Rgba{body.r, body.g, static_cast<std::uint8_t>(body.b + f * 8), 255};
      }
    s.frames.push_back(img);
  }
  s.xorigin = w / 2.0;
  s.yorigin = h / 2.0;
  return rt.sprites.add(std::move(s));
}

double run(bool particles, bool sprites) {
  Game host(GameConfig{});
  plat::Runtime rt({{"painter", true, false, &make_painter}}, {{"battle", 377, 212, &no_code}}, 3);
  rt.set_host(&host);
  rt.display.window_w = 1280;
  rt.display.window_h = 720;
  rt.start();
  // The view is centred on the origin. Positions are drawn from a slightly wider area, up to 200
  // by 115 from the centre, so some things are cut by the edge or lie outside it.
  rt.canvas->view = {-188.5, -106, 377, 212};
  const plat::SpriteId actor = paint(rt, 16, 22, 4, {90, 130, 70, 255});
  const plat::SpriteId blade = paint(rt, 20, 6, 1, {200, 200, 220, 255});
  const plat::SpriteId dot = paint(rt, 3, 3, 1, {255, 160, 60, 255});
  const plat::SpriteId icon = paint(rt, 32, 32, 1, {200, 60, 60, 255});
  const plat::FontId font = rt.canvas->font_add(32);

  // The seed is fixed and the switches are read only while drawing, so the four runs draw from
  // identical data.
  plat::Random& r = rt.random;
  struct Thing {
    double x, y, xs, angle;
    int frame;
  };
  std::vector<Thing> things(3000);
  for (auto& t : things)
    t = {r.random_range(-200, 200), r.random_range(-115, 115), r.irandom(1) ? 1.0 : -1.0, r.random(360),
         static_cast<int>(r.irandom(3))};
  std::vector<plat::Canvas::Copy> quads(20000);
  for (auto& q : quads) {
    q.x = r.random_range(-200, 200);
    q.y = r.random_range(-115, 115);
    q.xscale = q.yscale = r.random_range(0.5, 1.5);
    q.blend = static_cast<plat::Colour>(r.irandom(0xFFFFFF));
    q.alpha = r.random_range(0.3, 1);
  }

  auto& p = rt.create<Painter>(0, 0);
  p.world = [&] {
    if (sprites)
      for (std::size_t k = 0; k < things.size(); ++k) {
        const Thing& t = things[k];
        if (k % 4 == 0)
          rt.canvas->sprite(blade, 0, t.x, t.y, 1, 1, t.angle);  // a quarter are turned weapons
        else
          rt.canvas->sprite(actor, t.frame, t.x, t.y, t.xs, 1);
      }
    if (particles) {
      rt.canvas->set_blend(plat::Blend::Add);
      rt.canvas->sprites(dot, quads.data(), quads.size());
      // Without this the GUI and the next frame's sprites would be drawn with additive blending
      // too.
      rt.canvas->set_blend(plat::Blend::Normal);
    }
  };
  p.gui = [&] {
    rt.canvas->rectangle(0, 0, 1280, 40, 0x202020, 0.8);
    rt.canvas->rectangle(10, 10, 10 + 600, 30, 0x00C000);
    for (int k = 0; k < 12; ++k) rt.canvas->sprite_stretched(icon, 0, 20 + k * 50, 660, 40, 40);
    rt.canvas->text(640, 80, "12:34  Level 27", {.font = font, .scale = 0.6, .halign = plat::HAlign::Center});
  };

  for (int f = 0; f < 5; ++f) rt.run_frame();  // warm-up
  return bench::median_thread_ms(55, [&] { rt.run_frame(); });
}

}  // namespace

int main() {
  const double both = run(true, true);
  const double sprites = run(false, true);
  const double particles = run(true, false);
  // The GUI is drawn whatever the switches say, so this run is the base cost contained in the
  // other three.
  const double empty = run(false, false);
  std::printf("3000 sprites and 20000 particle quads, software 1280x720: %.2f ms per frame (target 12 ms)\n", both);
  std::printf("3000 sprites alone: %.2f ms per frame (target 12 ms)\n", sprites);
  std::printf("20000 particle quads alone: %.2f ms per frame (target 12 ms)\n", particles);
  std::printf("the frame itself (clear, scale-up, GUI): %.2f ms per frame (target 12 ms)\n", empty);
  return 0;
}
