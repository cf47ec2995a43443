#pragma once
// A lightning bolt drawn as a random walk between two points, with a new shape in every frame:
// the strike of the Thunderstorm manuscript and the links of every chain lightning.
#include "platform/types.h"

class Game;

struct JaggedBolt {
  plat::Colour colour;
  int particle;             // the spark type left at about one bend in four, in the upper system
  bool reaches_end = true;  // false: the walk stops short, within 16 px of the end point
};

// Walks from the start toward the end in steps of 3 to 15 px, each up to 45 degrees off the
// straight line, drawing a 1-px line per step, until it is within 16 px of the end. Every step
// brings it at least about 2 px nearer, so the walk always ends. A start already that near
// draws nothing (but the closing segment, when the bolt reaches its end).
void draw_jagged_bolt(Game& g, double x1, double y1, double x2, double y2, const JaggedBolt& bolt);
