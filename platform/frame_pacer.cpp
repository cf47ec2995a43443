#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace plat {

FramePacer::Clock::time_point FramePacer::next_deadline(Clock::time_point now, int frame_rate) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(1, frame_rate)));
  next_ += period;
  if (now > next_ + 2 * period) next_ = now;  // fell far behind: do not race to catch up
  return next_;
}

void FramePacer::wait_until(Clock::time_point deadline) {
  // The deadlines are one period apart whatever the wake-ups were, so a late one does not add up
  // from frame to frame. Linux wakes the thread some 0.1 ms after the deadline; Windows within
  // the 1 ms timer period that SDL asks for.
  std::this_thread::sleep_until(deadline);
}

}  // namespace plat
