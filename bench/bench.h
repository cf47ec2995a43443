#pragma once
// The timing every benchmark shares: the median of several runs of one case, in ms.
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "bench/thread_time.h"

namespace bench {

// The middle of a case's timings (0 when it has none).
inline double median(std::vector<double> t) {
  if (t.empty()) return 0;
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

// The wall time of each run: for work that spreads over several threads.
template <class F>
double median_ms(int runs, F f) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const auto a = std::chrono::steady_clock::now();
    f();
    t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  return median(std::move(t));
}

// The processor time this thread spends in each run: what a frame costs on one core, whatever
// else the machine is doing.
template <class F>
double median_thread_ms(int runs, F f) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const double a = thread_ms();
    f();
    t.push_back(thread_ms() - a);
  }
  return median(std::move(t));
}

}  // namespace bench
