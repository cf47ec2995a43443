#pragma once
// Afterimage trails: fading copies of an instance along the path it took in the frames it was
// drawn with the world running.
//
// A caller is any object type with the field
//     TraceBody _trace_body;  // its trail history (the game's __body), kept for its life
// and calls scr_move_draw_trace(g, *this, length, alpha) in its draw handler before drawing
// itself. The history grows by one entry per running frame until it holds length + 1 entries,
// and never shrinks; copy i of n entries is drawn at opacity image_alpha x (alpha - alpha x i / n).
// While the world is frozen nothing is recorded or drawn.
#include <vector>

class Game;
struct Globals;
namespace plat {
class Instance;
}

struct TraceEntry {
  double x = 0, y = 0, angle = 0;
};
// Entry 0 is scratch; entry i from 1 on is where the caller was i - 1 running frames ago.
using TraceBody = std::vector<TraceEntry>;

// Records the caller's place in its history; false when the world is frozen.
bool trace_record(const Globals& g, const plat::Instance& self, TraceBody& body, double length);
// The opacity factor of copy i (1 to n - 1) of a history of n entries.
inline double trace_copy_alpha(double alpha, std::size_t i, std::size_t n) {
  return alpha - alpha * static_cast<double>(i) / static_cast<double>(n);
}
void move_draw_trace(Game& g, const plat::Instance& self, TraceBody& body, double length, double alpha);

template <class Self>
void scr_move_draw_trace(Game& g, Self& self, double length, double alpha) {
  move_draw_trace(g, self, self._trace_body, length, alpha);
}
