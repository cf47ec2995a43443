// The collision queries of a late-battle frame: 500 enemies walking at the character, each
// testing three overlaps against the others and the walls, 300 ghost hitboxes out of play during
// that pass, and 400 weapons each asking for the enemies they hit. Also checks that warm queries
// allocate nothing.
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/allocations.h"
#include "bench/bench.h"
#include "core/game.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace {

// The type rows in run_case stand in this same order and carry no number of their own, so a change
// here has to be made there too.
enum : plat::TypeId { t_director, t_enemy, t_wall, t_weapon, t_count };

struct Scene;
// The runtime builds instances through make(), which takes no arguments, so their events reach the
// scene here. run_case sets it before it creates the first instance.
Scene* g_scene = nullptr;

// Walkers and hitboxes are both of this type. An enemy wears its own sprite while the Director
// walks it, the hit sprite from its step on, and its own again from end_step, ready for the next
// frame's walking.
struct Enemy : plat::Instance {
  static constexpr plat::TypeId kind = t_enemy;
  plat::SpriteId own = plat::no_sprite, hit = plat::no_sprite;
  bool hitbox = false;
  void step(Game&) override;
  void end_step(Game&) override {
    sprite_index = mask_index = own;
  }
  void draw(Game&) override {}
};

struct Wall : plat::Instance {
  static constexpr plat::TypeId kind = t_wall;
  void draw(Game&) override {}
};

struct Weapon : plat::Instance {
  static constexpr plat::TypeId kind = t_weapon;
  double angle0 = 0, radius = 0;
  bool circle = false;
  void step(Game&) override;
  void draw(Game&) override {}
};

// One instance walks the whole crowd in its begin step, before any enemy's step has switched to
// the hit sprite.
struct Director : plat::Instance {
  static constexpr plat::TypeId kind = t_director;
  void begin_step(Game&) override;
  void draw(Game&) override {}
};

struct Scene {
  plat::Runtime& rt;
  std::vector<Enemy*> enemies, hitboxes;
  // One result buffer for all weapons. run_case reserves 1024 entries, more than the 800 enemies
  // there are, so a query has room for them all.
  std::vector<plat::Instance*> found;
  long long hits = 0;
  long long queries = 0;
};

void Enemy::step(Game&) {
  sprite_index = mask_index = hit;  // the weapons test the hit sprite's rectangle
  g_scene->rt.collision->moved(*this);
}

void Weapon::step(Game&) {
  Scene& s = *g_scene;
  // Orbit the character so the weapons keep sweeping through the crowd.
  angle0 += 3;
  x = plat::lengthdir_x(radius, angle0);
  y = plat::lengthdir_y(radius, angle0);
  // Counting is on only around the query, so allocations elsewhere in the frame do not fail the
  // benchmark.
  bench::counting = true;
  const int n = circle ? s.rt.collision->boxes_in_circle(x, y, 16, t_enemy, s.found)
                       : s.rt.collision->all_meeting(*this, x, y, t_enemy, s.found);
  bench::counting = false;
  s.hits += n;
  ++s.queries;
}

void Director::begin_step(Game&) {
  Scene& s = *g_scene;
  plat::Collision& c = *s.rt.collision;
  // Hitboxes share the walkers' type and would block them, so they leave play for this pass and
  // return below, in time for the weapons' steps.
  for (Enemy* h : s.hitboxes) s.rt.deactivate(*h);
  bench::counting = true;
  for (Enemy* e : s.enemies) {
    const double dx = -e->x, dy = -e->y, d = std::hypot(dx, dy);
    // Close enough to the origin, where the character would stand; this also keeps the division
    // below from a zero distance. From (30, 40) the distance is 50 and the step (-0.48, -0.64).
    if (d < 1) continue;
    const double sx = dx / d * 0.8, sy = dy / d * 0.8;
    auto blocked = [&](double x, double y) {
      ++s.queries;
      // The wall is asked about only when no enemy is in the way, so one counted query is one or
      // two calls of meeting().
      return c.meeting(*e, x, y, t_enemy) || c.meeting(*e, x, y, t_wall);
    };
    // The direct step, else along x, else along y: three tests in a crowd.
    if (!blocked(e->x + sx, e->y + sy)) {
      e->x += sx;
      e->y += sy;
    } else if (!blocked(e->x + (dx > 0 ? 0.8 : -0.8), e->y)) {
      // A sidestep is the full 0.8 along one axis, not the smaller share of the direct step.
      e->x += dx > 0 ? 0.8 : -0.8;
    } else if (!blocked(e->x, e->y + (dy > 0 ? 0.8 : -0.8))) {
      e->y += dy > 0 ? 0.8 : -0.8;
    }
    // Reported before the next enemy's turn, so that later enemies test against this one's new
    // place.
    c.moved(*e);
  }
  bench::counting = false;
  for (Enemy* h : s.hitboxes) s.rt.activate(*h);
}

template <class T>
std::unique_ptr<plat::Instance> make() {
  return std::make_unique<T>();
}

// The battle room needs no code of its own: run_case creates the instances after start().
void no_code(Game&) {}

plat::SpriteId enemy_sprite(plat::Runtime& rt, plat::MaskKind kind) {
  plat::Sprite s;
  for (int f = 0; f < 4; ++f) {
    plat::Image img(16, 20);
    // A rounded body with a gap under the arms, different per frame.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 16; ++x) {
        // Tests pixel centres against an ellipse with half-axes 7 and 9.5 whose centre sinks a
        // quarter pixel per frame. The bottom row is thus empty in frame 0 but filled in the
        // middle from frame 1, which makes the precise masks differ.
        const double ex = (x + 0.5 - 8) / 7, ey = (y + 0.5 - 10 - f * 0.25) / 9.5;
        if (ex * ex + ey * ey < 1) img.at(x, y) = plat::Rgba{90, 120, 60, 255};
      }
    s.frames.push_back(img);
  }
  s.xorigin = 8;
  s.yorigin = 18;
  s.mask = kind;
  s.mask_per_frame = kind == plat::MaskKind::Precise;
  return rt.sprites.add(std::move(s));
}

// Builds the scene with the given mask kind for the walkers, returns the median frame time and
// adds the allocations of the measured frames to allocations_warm.
double run_case(plat::MaskKind own_mask, long long& allocations_warm) {
  Game host(GameConfig{});
  plat::Runtime rt({{"director", true, false, &make<Director>},
                    {"enemy", false, true, &make<Enemy>},
                    {"wall", false, true, &make<Wall>},
                    {"weapon", false, false, &make<Weapon>}},
                   {{"battle", 377, 212, &no_code}}, 7);
  rt.set_host(&host);
  rt.drawing_enabled = false;
  rt.start();
  Scene scene{rt, {}, {}, {}};
  g_scene = &scene;
  scene.found.reserve(1024);

  const plat::SpriteId own = enemy_sprite(rt, own_mask);
  // The weapons' target has a rectangle mask in both cases, so own_mask changes only the walking
  // tests.
  const plat::SpriteId hit = rt.sprites.duplicate_with_rectangle_mask(own);
  plat::Sprite wall_sprite;
  wall_sprite.frames.push_back(plat::Image(24, 24));
  for (auto& p : wall_sprite.frames[0].px) p = plat::Rgba{60, 60, 60, 255};
  wall_sprite.xorigin = wall_sprite.yorigin = 12;
  const plat::SpriteId wall = rt.sprites.add(std::move(wall_sprite));
  plat::Sprite weapon_sprite;
  weapon_sprite.frames.push_back(plat::Image(12, 12));
  for (auto& p : weapon_sprite.frames[0].px) p = plat::Rgba{255, 200, 80, 255};
  weapon_sprite.xorigin = weapon_sprite.yorigin = 6;
  const plat::SpriteId blade = rt.sprites.add(std::move(weapon_sprite));

  rt.create<Director>(0, 0);
  plat::Random& r = rt.random;
  // A dense ring of enemies around the character, as late in a run.
  for (int k = 0; k < 800; ++k) {
    const double a = r.random(360), d = 40 + r.random(260);
    auto& e = rt.create<Enemy>(plat::lengthdir_x(d, a), plat::lengthdir_y(d, a));
    e.own = own;
    e.hit = hit;
    e.sprite_index = e.mask_index = own;
    // Different starting frames keep the crowd's animation, and so its per-frame masks, out of
    // step.
    e.image_index = static_cast<double>(r.irandom(3));
    e.image_speed = 0.25;
    e.image_xscale = r.irandom(1) ? 1 : -1;
    if (k < 500)
      scene.enemies.push_back(&e);
    else
      scene.hitboxes.push_back(&e);
  }
  for (int k = 0; k < 40; ++k) {
    // C++ leaves the order of evaluating arguments open, so two draws inside the call could swap
    // between compilers.
    const double y = r.random_range(-200, 200);  // y before x: the walls every run has measured
    auto& w = rt.create<Wall>(r.random_range(-300, 300), y);
    w.sprite_index = wall;
  }
  for (int k = 0; k < 400; ++k) {
    auto& w = rt.create<Weapon>(0, 0);
    w.sprite_index = blade;
    w.image_angle = r.random(360);
    w.angle0 = r.random(360);
    w.radius = 20 + r.random(200);
    // Every fourth weapon, 100 of the 400, asks with a circle; the others use their own mask.
    w.circle = k % 4 == 0;
  }

  // Lets buffers grow before the count starts and the crowd close in: an unblocked enemy covers 48
  // pixels in 60 frames of 0.8.
  for (int f = 0; f < 60; ++f) rt.run_frame();  // warm-up
  // The counter is shared by both cases and not reset, so the difference is taken.
  const long long before = bench::allocations.load();
  const double median = bench::median_thread_ms(200, [&] { rt.run_frame(); });
  allocations_warm += bench::allocations.load() - before;
  // The scene is a local and ends with this call.
  g_scene = nullptr;
  return median;
}

}  // namespace

int main() {
  long long alloc_rect = 0, alloc_precise = 0;
  const double rect = run_case(plat::MaskKind::Rectangle, alloc_rect);
  const double precise = run_case(plat::MaskKind::Precise, alloc_precise);
  std::printf("late battle queries, rectangle masks: %.3f ms per frame (target 1 ms)\n", rect);
  std::printf("late battle queries, per-pixel masks: %.3f ms per frame (target 1 ms)\n", precise);
  // Only an allocation fails the run; a time over its target is just printed.
  if (alloc_rect + alloc_precise > 0) {
    std::fprintf(stderr, "collision: %lld heap allocations in warm frames\n", alloc_rect + alloc_precise);
    return 1;
  }
  return 0;
}
