#pragma once
// Helpers that pose and animate painted figures: walk cycles, legs, frame loops.
#include <vector>

#include "assets/painter.h"

namespace art {

// Where a foot is in a frame of a walk: ahead of its hip (+x, figures face right) and raised.
struct Foot {
  int swing = 0;
  int lift = 0;
};

// A two-legged walk in 4 frames: 0 the stance (feet apart; also the idle and attack pose),
// 1 passing (the far foot raised), 2 the stance with the feet swapped, 3 passing again.
// `bob` lifts the body while a foot passes.
struct Gait {
  Foot near, far;
  int bob = 0;
};
Gait walk(int frame);

// A four-legged trot: the diagonal pairs move together.
struct Trot {
  Foot fore_near, fore_far, hind_near, hind_far;
  int bob = 0;
};
Trot trot(int frame);

struct LegStyle {
  int width = 2;  // 1 or 2 texels
  Ink leg;
  Ink foot;
  int toe = 1;    // how far the foot reaches forward of the leg
  int stride = 1; // how far the feet swing
};
// A leg from its hip down to the ground row, its foot placed by `f`.
void leg(Layer& layer, int hip_x, int hip_y, int ground_y, Foot f, const LegStyle& style);

// Two walking legs, the far one first (paint it darker); their feet stand on the layer's
// second-last row, above the outline. Returns the body's bob for the frame.
int walk_legs(Layer& layer, int frame, int far_x, int near_x, int hip_y, const LegStyle& far, const LegStyle& near);
// Four trotting legs (far pair first); returns the bob.
int trot_legs(Layer& layer, int frame, int hind_x, int fore_x, int hip_y, const LegStyle& far, const LegStyle& near);

// Paints `count` frames of w x h with paint(layer, frame) and renders each.
template <class Paint>
std::vector<Image> frames(int w, int h, int count, Paint paint, const Light& light = {}, Rgba outline_colour = kOutline) {
  std::vector<Image> out;
  for (int f = 0; f < count; ++f) {
    Layer layer(w, h);
    paint(layer, f);
    out.push_back(render(layer, light, outline_colour));
  }
  return out;
}

// The n frames paint(0) .. paint(n - 1) of a sprite painted one finished image at a time.
template <class Paint>
std::vector<Image> each_frame(int n, Paint paint) {
  std::vector<Image> out;
  for (int f = 0; f < n; ++f) out.push_back(paint(f));
  return out;
}

}  // namespace art
