#include "world/o_back.h"

#include <cmath>
#include <cstdlib>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "world/o_camera.h"
#include "world/o_player.h"
#include "world/o_wall.h"

namespace {

constexpr int kTiles[] = {1, 2, 3, 4, 5, 4, 5, 4, 5, 6, 7};  // tiles 4 and 5 three times as common
constexpr double kWallMargin = 128;  // walls this far outside the view go
constexpr double kGroundDepth = 1e9;

// Whole multiples of 32 toward zero, as the ground's cells are named.
double snap(double v) { return std::trunc(v / o_back::kCell) * o_back::kCell; }

int cell_index(double corner) { return std::abs(static_cast<int>(std::fmod(corner, o_back::kCells))); }

}  // namespace

// The layer of the chosen map's tile set, large enough to cover the view from its snapped spot.
void o_back::create(Game& g) {
  const int map = g.map_choose >= 0 && g.map_choose < 14 ? g.map_choose : 0;
  const int columns = static_cast<int>(std::ceil((g.rt.room_width + 64) / kCell)) + 2;
  const int rows = static_cast<int>(std::ceil((g.rt.room_height + 64) / kCell)) + 2;
  _lay_id = g.rt.canvas->tile_layer_create(kGroundDepth, spr::s_tileset_0 + map, columns, rows);
}

void o_back::room_start(Game& g) {
  // 1.
  _layer_x = _layer_y = _layer_x_prev = _layer_y_prev = 0;
  // 2. and 3. One of 65 grounds per map.
  plat::Random& rnd = g.rt.random;
  _game_seed = static_cast<int>(rnd.irandom(64));
  rnd.set_seed(_game_seed);
  const int rarity = g.map_choose >= 0 && g.map_choose < static_cast<int>(g.map_array.size())
                         ? g.map_array[static_cast<std::size_t>(g.map_choose)].wall_rarity
                         : 5;
  for (auto& column : _back_arr)
    for (back_cell& c : column) {
      c.tile = kTiles[rnd.irandom(std::size(kTiles) - 1)];
      c.wall = 0;
      c.wall_x = c.wall_y = 0;
      if (rnd.irandom(rarity) == 0) {
        c.wall = 1;
        c.wall_x = rnd.random(kCell);
        c.wall_y = rnd.random(kCell);
      }
    }
  // 4.
  rnd.randomize();
}

const back_cell& o_back::cell_at(double cx, double cy) const {
  return _back_arr[static_cast<std::size_t>(cell_index(cx))][static_cast<std::size_t>(cell_index(cy))];
}

void o_back::end_step(Game& g) {
  // The camera, a resident made before the character, ran its end step before the character
  // moved: place it again so the ground is laid about this frame's view.
  if (auto* camera = g.rt.first<o_camera>()) camera->place(g);
  // 1. and 2.
  const plat::View& v = g.rt.canvas->view;
  _layer_x = snap(v.x) - kCell;
  _layer_y = snap(v.y) - kCell;
  if (_layer_x != _layer_x_prev || _layer_y != _layer_y_prev) fill(g);
  // 5.
  remove_far_walls(g);
}

void o_back::fill(Game& g) {
  plat::Canvas& canvas = *g.rt.canvas;
  const plat::View& v = canvas.view;
  // 3.
  canvas.tile_layer_position(_lay_id, _layer_x, _layer_y);
  for (double px = v.x - 64; px < v.x + v.w + 64; px += kCell)
    for (double py = v.y - 64; py < v.y + v.h + 128; py += kCell) {
      const double cx = snap(px), cy = snap(py);
      const back_cell& c = cell_at(cx, cy);
      canvas.tile_set_at(_lay_id, cx, cy, c.tile);
      if (!c.wall) continue;
      const double wx = cx + c.wall_x, wy = cy + c.wall_y;
      if (!wall_covers(g, wx, wy)) make_wall(g, wx, wy);
    }
  // 4.
  g.rt.random.randomize();
  _layer_x_prev = _layer_x;
  _layer_y_prev = _layer_y;
}

// A spot is taken when a wall's picture covers it, not only its footprint: the walls stand as
// far apart as their looks, and the forests stay as thick as they were drawn. The footprint
// counts too, since some pictures leave their own spot open (a log, a bell's frame).
bool o_back::wall_covers(Game& g, double px, double py) {
  const plat::Collision& c = *g.rt.collision;
  bool covered = false;
  g.rt.each<o_wall>([&](o_wall& w) {
    covered = covered || c.picture_holds_point(w, px, py) || c.holds_point(w, px, py);
  });
  return covered;
}

// A wall that would stand on the character is not made: it would hold the character fast, since
// sliding only undoes the motion that ran into a wall.
void o_back::make_wall(Game& g, double px, double py) {
  o_wall& w = g.rt.create<o_wall>(px, py, 0);
  const o_player* hero = g.rt.first<o_player>();
  if (w.live() && hero && g.rt.collision->meets(w, w.x, w.y, *hero)) g.rt.remove(w);
}

void o_back::remove_far_walls(Game& g) {
  const plat::View& v = g.rt.canvas->view;
  const double l = v.x - kWallMargin, t = v.y - kWallMargin;
  const double r = v.x + v.w + kWallMargin, b = v.y + v.h + kWallMargin;
  g.rt.each<o_wall>([&](o_wall& w) {
    if (w.x < l || w.x > r || w.y < t || w.y > b) g.rt.remove(w);
  });
}
