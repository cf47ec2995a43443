/*
 * Poses legs from one four-frame table: walk() supplies foot offsets and a bob, trot() spreads
 * them over four legs, and leg() draws each. The bob moves only the hips, so planted feet stay on
 * the ground row.
 */
#include "assets/rig.h"

namespace art {

Gait walk(int frame) {
  // The mask wraps every frame number, negatives included: 5 gives 1, -1 gives 3.
  switch (frame & 3) {
    // Near foot, far foot, bob; y grows downward, so a bob of -1 raises the body.
    case 0: return {{1, 0}, {-1, 0}, 0};
    case 1: return {{0, 0}, {0, 1}, -1};
    case 2: return {{-1, 0}, {1, 0}, 0};
    default: return {{0, 1}, {0, 0}, -1};
  }
}

Trot trot(int frame) {
  const Gait g = walk(frame);
  return {g.near, g.far, g.far, g.near, g.bob};
}

void leg(Layer& layer, int hip_x, int hip_y, int ground_y, Foot f, const LegStyle& style) {
  const int foot_y = ground_y - f.lift;
  const int foot_x = hip_x + f.swing * style.stride;
  // Stops one row above foot_y, which is left to the foot's ink.
  for (int dx = 0; dx < style.width; ++dx) layer.line(hip_x + dx, hip_y, foot_x + dx, foot_y - 1, style.leg);
  // The foot: one row, reaching forward by the toe.
  for (int dx = 0; dx < style.width + style.toe; ++dx) layer.put(foot_x + dx, foot_y, style.foot);
}

int walk_legs(Layer& layer, int frame, int far_x, int near_x, int hip_y, const LegStyle& far, const LegStyle& near) {
  const Gait g = walk(frame);
  const int ground = layer.h() - 2;
  leg(layer, far_x, hip_y + g.bob, ground, g.far, far);
  leg(layer, near_x, hip_y + g.bob, ground, g.near, near);
  return g.bob;
}

int trot_legs(Layer& layer, int frame, int hind_x, int fore_x, int hip_y, const LegStyle& far, const LegStyle& near) {
  const Trot t = trot(frame);
  const int ground = layer.h() - 2;
  leg(layer, hind_x + 1, hip_y + t.bob, ground, t.hind_far, far);
  leg(layer, fore_x + 1, hip_y + t.bob, ground, t.fore_far, far);
  leg(layer, hind_x, hip_y + t.bob, ground, t.hind_near, near);
  leg(layer, fore_x, hip_y + t.bob, ground, t.fore_near, near);
  return t.bob;
}

}  // namespace art
