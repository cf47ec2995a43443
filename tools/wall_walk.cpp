// How the walls of every map treat a walker: the character walks the four diagonals by the
// keys, turning to the next one every 5 s, for 96 s a map with no enemy about. The tool counts
// the frames in which a key is held but the character stands still (and among them those with
// only one wall in its way, not two meeting), and the longest such run. Along the way it samples
// the view every second: how many walls show in it and how much of it their pictures cover.
//
//   grimvale-wall-walk [--seeds N] [--map M] [--shots DIR]
//
// One line per map, then the totals; with --shots, a picture of the view every 10 s of each
// map's first walk (DIR/map<M>_<s>s.png). After each walk the tool also surveys 36 fixed views,
// so the density can be compared whatever way the walker took.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "core/game.h"
#include "core/rooms.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/input.h"
#include "platform/sprite.h"
#include "tools/scratch_folder.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/o_spawner.h"
#include "world/o_wall.h"

namespace {

constexpr int kFramesPerMap = 96 * 30;
constexpr int kFramesPerTurn = 5 * 30;  // a walker stuck for good would count only once

struct Density {
  long long samples = 0, walls = 0;
  double covered = 0;

  void add(const Density& o) {
    samples += o.samples;
    walls += o.walls;
    covered += o.covered;
  }
  double walls_a_view() const { return samples ? static_cast<double>(walls) / static_cast<double>(samples) : 0; }
  double percent_covered() const { return samples ? 100.0 * covered / static_cast<double>(samples) : 0; }
};

struct Figures {
  long long held = 0, still = 0, still_at_one = 0;  // still_at_one: with only one wall in the way
  int longest = 0;
  Density walk, survey;

  void add(const Figures& o) {
    held += o.held;
    still += o.still;
    still_at_one += o.still_at_one;
    longest = std::max(longest, o.longest);
    walk.add(o.walk);
    survey.add(o.survey);
  }
};

// Whether the wall's drawn picture has an opaque pixel at a world point.
bool picture_covers(const Game& g, const o_wall& w, double px, double py) {
  const plat::Sprite& s = g.rt.sprites.get(w.sprite_index);
  if (s.frames.empty()) return false;
  const int n = static_cast<int>(s.frames.size());
  const plat::Image& f = s.frames[static_cast<std::size_t>(((static_cast<int>(w.image_index) % n) + n) % n)];
  const double lx = (px - w.x) / w.image_xscale + s.xorigin, ly = (py - w.y) / w.image_yscale + s.yorigin;
  const int ix = static_cast<int>(std::floor(lx)), iy = static_cast<int>(std::floor(ly));
  return f.inside(ix, iy) && f.at(ix, iy).a > 0;
}

void sample_view(Game& g, Density& out) {
  const plat::View& v = g.rt.canvas->view;
  std::vector<const o_wall*> seen;
  g.rt.each<o_wall>([&](o_wall& w) {
    const plat::Sprite& s = g.rt.sprites.get(w.sprite_index);
    const double sx = std::abs(w.image_xscale), sy = std::abs(w.image_yscale);
    const double l = w.x - s.xorigin * sx, r = w.x + (s.width() - s.xorigin) * sx;
    const double t = w.y - s.yorigin * sy, b = w.y + (s.height() - s.yorigin) * sy;
    if (r > v.x && l < v.x + v.w && b > v.y && t < v.y + v.h) seen.push_back(&w);
  });
  long long hit = 0, all = 0;
  for (double py = v.y + 0.5; py < v.y + v.h; py += 2)
    for (double px = v.x + 0.5; px < v.x + v.w; px += 2) {
      ++all;
      for (const o_wall* w : seen)
        if (picture_covers(g, *w, px, py)) {
          ++hit;
          break;
        }
    }
  // Walls made twice on one spot show as one.
  std::set<std::pair<double, double>> spots;
  for (const o_wall* w : seen) spots.insert({w->x, w->y});
  ++out.samples;
  out.walls += static_cast<long long>(spots.size());
  out.covered += all ? static_cast<double>(hit) / static_cast<double>(all) : 0;
}

// How many walls a step of the held keys would run into: along either axis or both.
int walls_in_the_way(Game& g, const o_player& hero, const plat::Key (&keys)[2]) {
  const double step = hero._speed * g.buff[buff_speed];
  double dx = 0, dy = 0;
  for (plat::Key k : keys) {
    if (k == plat::Key::A) dx = -step;
    if (k == plat::Key::D) dx = step;
    if (k == plat::Key::W) dy = -step;
    if (k == plat::Key::S) dy = step;
  }
  std::set<const plat::Instance*> in_the_way;
  std::vector<plat::Instance*> met;
  for (const auto& [sx, sy] : {std::pair{dx, 0.0}, std::pair{0.0, dy}, std::pair{dx, dy}}) {
    g.rt.collision->all_meeting(hero, hero.x + sx, hero.y + sy, obj::o_wall, met);
    in_the_way.insert(met.begin(), met.end());
  }
  return static_cast<int>(in_the_way.size());
}

// The density whatever way a walker took: the view at 36 fixed places across the 800 px over
// which the ground repeats, filled afresh at each.
void survey(Game& g, Figures& out) {
  g.rt.input.begin_frame();
  for (plat::Key k : {plat::Key::W, plat::Key::A, plat::Key::S, plat::Key::D}) g.rt.input.key_up(k);
  for (double vx = 0; vx < 800; vx += 800.0 / 6)
    for (double vy = 0; vy < 800; vy += 800.0 / 6) {
      o_player* hero = g.rt.first<o_player>();
      if (!hero) return;
      hero->x = 4000 + vx;  // far from the start's clearing
      hero->y = 4000 + vy;
      hero->_hp = hero->_hp_max = 1e12;
      g.rt.each<o_wall>([&](o_wall& w) { g.rt.remove(w); });
      g.rt.input.begin_frame();
      g.rt.run_frame();
      g.rt.input.begin_frame();
      g.rt.run_frame();
      sample_view(g, out.survey);
    }
}

Figures walk_map(int map, std::uint64_t seed, const std::string& shots) {
  ScratchFolder dir("grimvale-wall-walk");
  Game g(GameConfig{.seed = seed, .save_dir = dir.path.string(), .headless = true});
  g.rt.drawing_enabled = false;
  g.rt.start();
  for (int f = 0; f < 90; ++f) g.rt.run_frame();
  for (weapon_unlock& w : g.weapon_array_active) w.unlock_state = 2;
  for (map_entry& m : g.map_array) m.unlock_state = 2;
  g.map_choose = map;
  g.rt.room_goto(room::r_game);
  g.rt.run_frame();
  g._exp = 0;  // no first level-up: its window would freeze the world
  Figures fig;
  constexpr plat::Key kDiagonals[4][2] = {
      {plat::Key::D, plat::Key::S}, {plat::Key::A, plat::Key::S}, {plat::Key::A, plat::Key::W}, {plat::Key::D, plat::Key::W}};
  int run = 0;
  for (int turn = 0; turn * kFramesPerTurn < kFramesPerMap; ++turn) {
    const auto& keys = kDiagonals[turn % 4];
    for (plat::Key k : keys) g.rt.input.key_down(k);
    for (int f = 0; f < kFramesPerTurn; ++f) {
      g._exp = 0;
      if (auto* s = g.rt.first<o_spawner>()) s->_alarm[0] = s->_alarm[1] = 1e9;
      g.rt.each<o_enemy>([&](o_enemy& e) { g.rt.remove(e); });
      o_player* hero = g.rt.first<o_player>();
      if (!hero) break;
      hero->_hp = hero->_hp_max = 1e12;
      const double x0 = hero->x, y0 = hero->y;
      const int second = (turn * kFramesPerTurn + f) / 30;
      const bool shoot = !shots.empty() && (turn * kFramesPerTurn + f) % 300 == 0;
      g.rt.drawing_enabled = shoot;
      g.rt.input.begin_frame();
      g.rt.run_frame();
      if (shoot)
        g.rt.canvas->save_screenshot(shots + "/map" + std::to_string(map) + "_" + std::to_string(second) + "s.png");
      hero = g.rt.first<o_player>();
      if (!hero || g.game_speed == 0) continue;
      ++fig.held;
      if (hero->x == x0 && hero->y == y0) {
        ++fig.still;
        if (walls_in_the_way(g, *hero, keys) <= 1) ++fig.still_at_one;
        fig.longest = std::max(fig.longest, ++run);
      } else {
        run = 0;
      }
      if (f % 30 == 0) sample_view(g, fig.walk);
    }
    for (plat::Key k : keys) g.rt.input.key_up(k);
    run = 0;
  }
  survey(g, fig);
  return fig;
}

void print(const char* what, const Figures& f) {
  const double held = f.held ? static_cast<double>(f.held) : 1;
  std::printf("%s: still %.2f %% of %lld frames (against one wall %.2f %%), longest %.1f s; on the walk %.1f walls a"
              " view, %.1f %% of it covered; at fixed views %.1f walls, %.2f %% covered\n",
              what, 100.0 * static_cast<double>(f.still) / held, f.held, 100.0 * static_cast<double>(f.still_at_one) / held,
              f.longest / 30.0, f.walk.walls_a_view(), f.walk.percent_covered(), f.survey.walls_a_view(),
              f.survey.percent_covered());
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 3, only = -1;
  std::string shots;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc) seeds = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--map") && i + 1 < argc) only = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) shots = argv[++i];
    else {
      std::fprintf(stderr, "usage: grimvale-wall-walk [--seeds N] [--map M] [--shots DIR]\n");
      return 2;
    }
  }
  Figures total;
  for (int map = 0; map < 14; ++map) {
    if (only >= 0 && map != only) continue;
    Figures m;
    for (int s = 1; s <= seeds; ++s) m.add(walk_map(map, static_cast<std::uint64_t>(s), s == 1 ? shots : std::string()));
    print(("map " + std::to_string(map)).c_str(), m);
    total.add(m);
  }
  print("all", total);
  return 0;
}
