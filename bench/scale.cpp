// Headroom: a battle with N enemies chasing the character, far past the crowds the spawner makes,
// for N from 250 to 10,000. The character has a level-30 loadout (thirty level-ups taken by the
// game's own offers) and walks a square; three enemies die every frame (90 kills a second, some
// 3,000 death particles alive, the coins and hearts they drop); new enemies come in groups at the
// view's edges and the crowd is kept at N. The view is the game's, so a large crowd stands
// packed and overlapping: the bench places its enemies where it makes them, without the push-out
// out of each other (which would throw a packed crowd out of the view). Times per N the world's
// frame (nothing drawn) and the whole frame drawn at 1280 x 720, and at 2,000 the darkness
// overlay alone; compares the enemy pass's own overlap tests with a scan of every enemy; and
// times the frames in which ghost swarms are made over a late battle's crowd, the worst of them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/battle_room.h"
#include "bench/bench.h"
#include "bench/weapon_stage.h"
#include "core/game.h"
#include "interface/lvlup_offers.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/particles.h"
#include "world/o_back_light.h"
#include "world/o_enemy.h"
#include "world/o_enemy_ghost.h"
#include "world/o_player.h"
#include "world/o_spawner.h"

namespace {

constexpr double kHpFactor = 77;  // minute 20
constexpr int kKillsPerFrame = 3;

// The darkness overlay draws alone at its depth: a hook just before it and one just after it
// (hooks draw after the instances of their depth) hold exactly its drawing between them.
constexpr int kDarkStart = 0, kDarkStop = 1, kQueries = 2;

struct Crowd {
  Game g;
  int n;
  o_spawner* spawner = nullptr;
  std::vector<o_enemy*> placed;  // made this frame: not pushed out at their set-up
  std::vector<o_enemy*> regular;
  long long frames = 0;
  double dark_ms = 0, dark_started = 0;

  Crowd(const std::string& dir, int n_, std::uint64_t seed)
      : g(GameConfig{.seed = seed, .save_dir = dir, .headless = true}), n(n_) {
    bench::enter_battle(g);
    spawner = g.rt.first<o_spawner>();
    spawner->_alarm[0] = spawner->_alarm[1] = 1e12;  // the bench makes the crowd; no swarms
    for (auto& row : spawner->_mega_array) row.spawned = 1;
    loadout(30);
    // The first crowd fills the view at once.
    const plat::View v = g.rt.canvas->view;
    plat::Random& r = g.rt.random;
    for (int k = 0; k < n; ++k) {
      const double y = v.y + r.random(v.h);  // y, x, then the kind: the crowd every run has measured
      const double x = v.x + r.random(v.w);
      place(static_cast<int>(r.irandom(44)), x, y);
    }
    g.rt.set_draw_hook(kDarkStart, o_back_light::kDepth + 0.5, [this] { dark_started = bench::thread_ms(); });
    g.rt.set_draw_hook(kDarkStop, o_back_light::kDepth, [this] { dark_ms = bench::thread_ms() - dark_started; });
  }

  // Level-ups taken by the game's own rules, the first card of each roll.
  void loadout(int levels) {
    for (int k = 0; k < levels; ++k) {
      for (const hud_offer& o : scr_hud_lvlup_roll(g, g.rt.random))
        if (o.offer_target >= 0) {
          g._exp = lvlup_threshold(g);
          scr_hud_lvlup_take(g, o);
          break;
        }
    }
    g._exp = 0;
  }

  // One enemy of the table's row, as the spawner makes it. Until its set-up has run it counts as
  // a hitbox, which its set-up does not push out; the frame after, it is an ordinary enemy.
  void place(int row, double x, double y) {
    const enemy_entry& kind = g.enemy_array[static_cast<std::size_t>(row)];
    auto& e = g.rt.create<o_enemy>(x, y, 0);
    e.sprite_index = e._mask_sprt_0 = kind.sprite;
    e._mask_sprt_1 = kind.hit_sprite;
    e._hp_max = e._hp = e._hp_prev = kind.hp * kHpFactor;
    e._dmg = kind.damage;
    e._speed = g.rt.random.random_range(0.95, 1.05) * kind.speed;
    e._dist_to_attack = kind.reach;
    e._shoot = kind.shooter ? 1 : 0;
    e._shoot_cd = kind.shot_period;
    e._shoot_type = kind.shot_type;
    e._is_dmg_area = 1;
    placed.push_back(&e);
  }

  // A group of 1 to 6 at a point 32 to 48 px beyond an edge of the view, each edge in proportion
  // to its length.
  void group() {
    const WorldPoint at = bench::beyond_an_edge(g);
    plat::Random& r = g.rt.random;
    const int row = static_cast<int>(r.irandom(44));
    for (auto m = r.irandom_range(1, 6); m > 0; --m) place(row, at.x, at.y);
  }

  void frame() {
    bench::keep_world_running(g);
    for (o_enemy* e : placed) e->_is_dmg_area = 0;  // their set-up ran in the last frame
    placed.clear();
    while (g.rt.count(obj::o_enemy) < n) group();
    regular.clear();
    g.rt.each<o_enemy>([&](o_enemy& e) {
      if (!truth(e._is_dmg_area)) regular.push_back(&e);
    });
    for (int k = 0; k < kKillsPerFrame && !regular.empty(); ++k)
      regular[static_cast<std::size_t>(g.rt.random.irandom(static_cast<double>(regular.size() - 1)))]->_hp = 0;
    // A square walk, two seconds a side.
    static constexpr plat::Key kWalk[] = {plat::Key::D, plat::Key::S, plat::Key::A, plat::Key::W};
    const auto side = static_cast<std::size_t>(frames / 60 % 4);
    g.rt.input.begin_frame();
    for (std::size_t k = 0; k < 4; ++k) {
      if (k == side)
        g.rt.input.key_down(kWalk[k]);
      else
        g.rt.input.key_up(kWalk[k]);
    }
    ++frames;
    g.rt.run_frame();
  }
};

// The enemy pass's own tests, as it would make them now (the direct step, then the two side
// steps while blocked), once through the spatial grid and once by testing every enemy and wall.
// Answers brute-force time over grid time.
double query_ratio(Crowd& c, double& grid_ms, double& brute_ms) {
  Game& g = c.g;
  plat::Collision& col = *g.rt.collision;
  const o_player* p = g.rt.first<o_player>();
  long long grid_blocked = 0, brute_blocked = 0;
  auto pass = [&](auto&& blocked) {
    long long n = 0;
    g.rt.each<o_enemy>([&](o_enemy& e) {
      const double dx = p->x - e.x, dy = p->y - e.y, d = std::hypot(dx, dy);
      if (d <= 0) return;
      const double f = e._speed * e._speed_delta / d;
      const double sx = dx * f, sy = dy * f;
      const double ux = e._speed * (dx > 0 ? 1 : -1), uy = e._speed * (dy > 0 ? 1 : -1);
      n += blocked(e, e.x + sx, e.y + sy) && (std::fabs(dx) <= 1 || blocked(e, e.x + ux, e.y)) &&
           (std::fabs(dy) <= 1 || blocked(e, e.x, e.y + uy));
    });
    return n;
  };
  std::vector<double> grid_t, brute_t;
  std::vector<std::pair<const plat::Instance*, plat::Box>> boxes;
  g.rt.set_draw_hook(kQueries, 0, [&] {
    double t0 = bench::thread_ms();
    grid_blocked = pass([&](const o_enemy& e, double x, double y) {
      return col.meeting(e, x, y, obj::o_enemy) || col.meeting(e, x, y, obj::o_wall);
    });
    grid_t.push_back(bench::thread_ms() - t0);
    t0 = bench::thread_ms();  // the boxes, kept up to date as the instances move, are part of the scan's cost
    // The plain scan a game without a spatial index makes: every enemy and wall, one by one, each
    // with the bounding box it keeps, the masks compared only where the boxes overlap.
    boxes.clear();
    for (plat::TypeId t : {obj::o_enemy, obj::o_wall})
      for (plat::Instance* i : g.rt.all_of(t))
        if (i->live()) boxes.push_back({i, col.bbox(*i)});
    brute_blocked = pass([&](const o_enemy& e, double x, double y) {
      const plat::Box box = col.bbox_at(e, x, y);
      for (const auto& [i, b] : boxes)
        if (i != &e && box.overlaps(b) && col.meets(e, x, y, *i)) return true;
      return false;
    });
    brute_t.push_back(bench::thread_ms() - t0);
  });
  g.rt.drawing_enabled = true;
  for (int f = 0; f < 9; ++f) c.frame();
  g.rt.drawing_enabled = false;
  g.rt.clear_draw_hook(kQueries);
  if (grid_blocked != brute_blocked)
    std::fprintf(stderr, "scale: the grid found %lld enemies blocked, the scan %lld\n", grid_blocked, brute_blocked);
  grid_ms = bench::median(grid_t);
  brute_ms = bench::median(brute_t);
  return grid_ms > 0 ? brute_ms / grid_ms : 0;
}

// A late battle at minute 40, the spawner making its own crowd; each swarm is made in a frame
// of its own and that frame is timed. Answers the slowest of them: the hitch a player would feel.
double swarm_frame_ms(const std::string& dir, int& ghosts) {
  Game g(GameConfig{.seed = 9, .save_dir = dir, .headless = true});
  bench::enter_battle(g);
  auto* spawner = g.rt.first<o_spawner>();
  spawner->_time = 40 * o_spawner::kFramesPerMinute;
  for (auto& row : spawner->_mega_array) row.spawned = 1;
  auto frame = [&] {
    bench::keep_world_running(g);
    g.rt.run_frame();
  };
  std::vector<double> t;
  ghosts = 0;
  for (int swarm = 0; swarm < 9; ++swarm) {
    // No swarm until the crowd is back at the cap and the last swarm has gone.
    spawner->_alarm[1] = 1e12;
    for (int f = 0; f < 600 && (f < 150 || g.rt.count(obj::o_enemy_ghost) > 0); ++f) frame();
    spawner->_alarm[1] = 0;
    const int before = g.rt.count(obj::o_enemy_ghost);
    t.push_back(bench::median_thread_ms(1, frame));
    ghosts = std::max(ghosts, g.rt.count(obj::o_enemy_ghost) - before);
  }
  return *std::max_element(t.begin(), t.end());
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / ("grimvale_bench_scale-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    int n;
    double world_target, whole_target;
  };
  // Half a microsecond per enemy for the world's frame, 1 ms up to 2,000; the drawn frame within
  // a 60 Hz frame up to 5,000 and a 30 Hz one at 10,000.
  const Case cases[] = {{250, 1, 16}, {500, 1, 16}, {1000, 1, 16}, {2000, 1, 16}, {5000, 2.5, 16}, {10000, 5, 33}};
  std::vector<std::string> lines;
  for (const Case& k : cases) {
    Crowd c(dir.string(), k.n, 5);
    for (int f = 0; f < 120; ++f) c.frame();  // the crowd settles, the particles reach their number
    const double world = bench::median_thread_ms(30, [&] { c.frame(); });
    c.g.rt.drawing_enabled = true;
    std::vector<double> dark;
    const double whole = bench::median_thread_ms(15, [&] {
      c.frame();
      dark.push_back(c.dark_ms);
    });
    c.g.rt.drawing_enabled = false;
    std::fprintf(stderr, "scale %d: %d enemies, %d particles\n", k.n, c.g.rt.count(obj::o_enemy),
                 c.g.rt.particles->count_all());
    std::printf("scale %d enemies, world step: %.3f ms per frame (target %g ms)\n", k.n, world, k.world_target);
    std::printf("scale %d enemies, whole frame 1280x720: %.3f ms per frame (target %g ms)\n", k.n, whole,
                k.whole_target);
    if (k.n == 2000)
      lines.push_back("scale 2000 enemies, darkness overlay: " + std::to_string(bench::median(dark)).substr(0, 5) +
                      " ms per frame (target 1 ms)");
    if (k.n == 500 || k.n == 2000) {
      double grid = 0, brute = 0;
      const double ratio = query_ratio(c, grid, brute);
      char text[200];
      std::snprintf(text, sizeof text,
                    "scale %d enemies, enemy pass tests by grid %.3f ms, by scan %.3f ms: %.1fx faster (target 20x)",
                    k.n, grid, brute, ratio);
      lines.push_back(text);
    }
  }
  for (const std::string& l : lines) std::printf("%s\n", l.c_str());
  int ghosts = 0;
  const double swarm = swarm_frame_ms(dir.string(), ghosts);
  std::printf("ghost swarm of %d made over a late crowd, world step of the slowest of 9 such frames: %.3f ms per frame "
              "(target 2 ms)\n", ghosts, swarm);
  std::filesystem::remove_all(dir);
  return 0;
}
