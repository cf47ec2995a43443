#pragma once
// Paces the window's frames at the frame rate: every frame has its deadline one period after the
// last one's, and the loop sleeps to it. A loop that fell far behind starts afresh from now rather
// than racing through the frames it missed.
#include <chrono>

namespace plat {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : next_(start) {}

  // The deadline of the frame after the one that just ran, at `frame_rate` frames a second.
  Clock::time_point next_deadline(Clock::time_point now, int frame_rate);

  // Sleeps until the deadline without spinning: the system's own timer wakes the thread,
  // within a fraction of a millisecond of it where the system allows.
  static void wait_until(Clock::time_point deadline);

 private:
  Clock::time_point next_;
};

}  // namespace plat
