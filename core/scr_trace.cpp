/*
 * Keeps a history of where an instance was and draws faded copies of it there. Each draw first
 * shifts the history by one entry, then draws from entry 1 on.
 */
#include "core/scr_trace.h"

#include "core/game.h"
#include "platform/canvas.h"

bool trace_record(const Globals& g, const plat::Instance& self, TraceBody& body, double length) {
  if (num_eq(g.game_speed, 0)) return false;
  if (body.empty()) body.emplace_back();
  body[0] = {self.x, self.y, self.image_angle};
  if (length >= static_cast<double>(body.size())) body.push_back(body[0]);
  // Runs from the back so each entry takes its neighbour's old value; from the front, entry 0
  // would be smeared over the whole trail.
  for (std::size_t i = body.size() - 1; i >= 1; --i) body[i] = body[i - 1];
  return true;
}

void move_draw_trace(Game& g, const plat::Instance& self, TraceBody& body, double length, double alpha) {
  if (!trace_record(g, self, body, length)) return;
  const std::size_t n = body.size();
  for (std::size_t i = 1; i < n; ++i)
    g.rt.canvas->sprite(self.sprite_index, self.image_index, body[i].x, body[i].y, self.image_xscale,
                        self.image_yscale, body[i].angle, self.image_blend,
                        self.image_alpha * trace_copy_alpha(alpha, i, n));
}
