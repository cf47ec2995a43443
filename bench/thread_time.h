#pragma once
// The processor time this thread has used, in ms: what a frame costs on one core, without the
// time the thread spent waiting while other work had the machine.
#include <time.h>

namespace bench {

inline double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace bench
