/*
 * Derives the canvas view from the room's size and the character's position.
 */
#include "world/o_camera.h"

#include "core/game.h"
#include "platform/canvas.h"
#include "world/o_player.h"

void o_camera::room_start(Game& g) {
  _cam_x = _cam_y = 0;
  g.rt.canvas->view = {.x = 0, .y = 0, .w = g.rt.room_width, .h = g.rt.room_height};
}

void o_camera::end_step(Game& g) { place(g); }

// Without a character the last corner stays. With a room 640 wide and the character at x 1000, the
// left edge is 680.
void o_camera::place(Game& g) {
  const double w = g.rt.room_width, h = g.rt.room_height;
  if (const o_player* p = g.rt.first<o_player>()) {
    _cam_x = p->x - w / 2;
    _cam_y = p->y - h / 2;
  }
  g.rt.canvas->view = {.x = _cam_x, .y = _cam_y, .w = w, .h = h};
}
