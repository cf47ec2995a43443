// The window's frames come one period apart, whatever each frame took, and never before their
// deadline; a loop that fell far behind starts afresh instead of racing through what it missed.
#include <gtest/gtest.h>

#include "platform/frame_pacer.h"

namespace {

using plat::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, DeadlinesFollowThePeriodAndStartAfreshFarBehind) {
  const FramePacer::Clock::time_point t0{};
  FramePacer pacer(t0);
  const auto period = std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(1.0 / 30));
  struct Frame {
    const char* what;
    FramePacer::Clock::duration now;  // when the frame ended, after t0
    FramePacer::Clock::duration deadline;
  };
  const Frame frames[] = {
      {"a quick frame", 5ms, period},
      {"a slow one keeps the beat", period + 30ms, 2 * period},
      {"late, but within two periods", 4 * period + 1ms, 3 * period},
      {"past two periods behind: from now on", 6 * period + 1ms, 6 * period + 1ms},
      {"and the beat from there", 6 * period + 10ms, 7 * period + 1ms},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(pacer.next_deadline(t0 + f.now, 30) - t0, f.deadline);
  }
}

TEST(FramePacer, TheWaitEndsNoSoonerThanItsDeadline) {
  for (const auto ahead : {0ms, 1ms, 5ms}) {
    const auto deadline = FramePacer::Clock::now() + ahead;
    FramePacer::wait_until(deadline);
    EXPECT_GE(FramePacer::Clock::now(), deadline);
  }
}

}  // namespace
