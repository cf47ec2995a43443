#pragma once
// Counts the heap allocations a benchmark's measured code makes: it sets bench::counting around
// that code and reads bench::allocations. Replaces the global operator new, so a benchmark
// program includes this in one file only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};
inline bool counting = false;

}  // namespace bench

void* operator new(std::size_t n) {
  if (bench::counting) bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
