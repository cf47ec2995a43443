#pragma once
// The endless ground of a battle. One tile layer a little larger than the view travels with
// it and is refilled from a table of 100 x 100 cells drawn once per run (one of 65 grounds per
// map); walls are made only in the fill window around the view and removed once they are
// 128 px outside it, so their number stays bounded however far the character walks.
#include <array>

#include "core/object_types.h"
#include "platform/canvas.h"
#include "platform/instance.h"

struct back_cell {
  int tile = 1;  // 1 to 7 of the map's tile set
  int wall = 0;  // 1: the cell holds a wall spot
  double wall_x = 0, wall_y = 0;  // the spot inside the cell, px
};

class o_back : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_back;
  static constexpr int kCells = 100;
  static constexpr double kCell = 32;

  std::array<std::array<back_cell, kCells>, kCells> _back_arr{};  // [column index][row index]
  int _game_seed = 0;  // the ground seed, 0 to 64
  plat::TileLayerId _lay_id = plat::no_tile_layer;
  double _layer_x = 0, _layer_y = 0, _layer_x_prev = 0, _layer_y_prev = 0;

  void create(Game& g) override;
  void room_start(Game& g) override;
  void end_step(Game& g) override;

  // The entry of the cell whose top-left corner is (cx, cy), both multiples of 32: the ground
  // repeats every 800 px and mirrors about the origin's column and row.
  const back_cell& cell_at(double cx, double cy) const;

 private:
  void fill(Game& g);
  void remove_far_walls(Game& g);
  bool wall_covers(Game& g, double px, double py);
  void make_wall(Game& g, double px, double py);
};
