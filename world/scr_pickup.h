#pragma once
// What coins and bonuses share: they lie still until the character comes within the pull
// radius, then hop back a little and fly to it at 120 px/s, aimed afresh every frame, until its
// touch collects them. Far-forgotten ones remove themselves, also while the world is paused.
//
// A caller is any object type with the fields
//     double _magnit = 0;         // 1 once caught; never lets go
//     double _magnit_delta = -1;  // the flight factor, -1 (backing off) rising to 1
//     double _dist = 0;           // px to the character at the start of the step
// and calls scr_pickup_step(g, *this) in its step and scr_pickup_draw(g, *this, glow) in its draw.
#include "platform/types.h"

class Game;
namespace plat {
class Instance;
}

inline constexpr double kPickupForget = 10000;  // px from the character
inline constexpr double kPickupPull = 32;       // px at a pickup radius factor of 1
inline constexpr double kPickupSpeed = 120.0 / 30;  // px per frame at full flight
inline constexpr double kPickupGlowAlpha = 0.2;

struct PickupFlight {
  double& magnit;
  double& magnit_delta;
  double& dist;
};

void pickup_step(Game& g, plat::Instance& self, PickupFlight f);

template <class Self>
void scr_pickup_step(Game& g, Self& self) {
  pickup_step(g, self, {self._magnit, self._magnit_delta, self._dist});
}
// At its depth among the actors: its glow, then its own look.
void scr_pickup_draw(Game& g, plat::Instance& self, plat::Colour glow);
