#pragma once
// A runtime of the test's own object types for the platform tests: a painter whose handlers run
// whatever the test gives it, and plain instances with a few solid and non-solid types.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/runtime.h"

namespace test {

enum : plat::TypeId { t_painter, t_thing, t_other, t_wall, t_type_count };

struct Painter : plat::Instance {
  static constexpr plat::TypeId kind = t_painter;
  std::function<void(Painter&)> on_draw, on_draw_end, on_gui, on_step;
  void step(Game&) override {
    if (on_step) on_step(*this);
  }
  void draw(Game&) override {
    if (on_draw) on_draw(*this);
  }
  void draw_end(Game&) override {
    if (on_draw_end) on_draw_end(*this);
  }
  void draw_gui(Game&) override {
    if (on_gui) on_gui(*this);
  }
};

template <plat::TypeId K>
struct Thing : plat::Instance {
  static constexpr plat::TypeId kind = K;
  void draw(Game&) override {}
};

template <class T>
std::unique_ptr<plat::Instance> make_instance() {
  return std::make_unique<T>();
}

inline void no_room_code(Game&) {}

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest()
      : game(GameConfig{}),
        rt({{"painter", true, false, &make_instance<Painter>},
            {"thing", false, false, &make_instance<Thing<t_thing>>},
            {"other", false, false, &make_instance<Thing<t_other>>},
            {"wall", false, true, &make_instance<Thing<t_wall>>}},
           {{"room", 400, 300, &no_room_code}}) {
    rt.set_host(&game);
    rt.display.window_w = 320;
    rt.display.window_h = 180;
    rt.start();
  }

  // A sprite of one colour, w x h, origin at its centre unless told.
  plat::SpriteId solid_sprite(int w, int h, plat::Rgba c, plat::MaskKind mask = plat::MaskKind::Rectangle,
                              double ox = -1, double oy = -1) {
    plat::Sprite s;
    plat::Image img(w, h);
    for (auto& p : img.px) p = c;
    s.frames.push_back(img);
    s.xorigin = ox < 0 ? w / 2.0 : ox;
    s.yorigin = oy < 0 ? h / 2.0 : oy;
    s.mask = mask;
    return rt.sprites.add(std::move(s));
  }

  Game game;
  plat::Runtime rt;
};

}  // namespace test
