#pragma once
// Counts the heap allocations a benchmark's measured code makes: it sets bench::counting around
// that code and reads bench::allocations. Replaces every form of the global operator new and
// delete (plain, array, nothrow, aligned), so that all memory passes through malloc and free and
// a sanitizer sees matching pairs; a benchmark program includes this in one file only.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};
inline std::atomic<bool> counting{false};  // a sound may be made on another thread meanwhile

// The one allocation every form below shares; nullptr when the heap is out of memory.
inline void* allocate(std::size_t n, std::size_t align = 0) noexcept {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  if (n == 0) n = 1;
  if (align <= alignof(std::max_align_t)) return std::malloc(n);
  return std::aligned_alloc(align, (n + align - 1) / align * align);  // a multiple of the alignment
}

inline void* allocate_or_throw(std::size_t n, std::size_t align = 0) {
  if (void* p = allocate(n, align)) return p;
  throw std::bad_alloc();
}

}  // namespace bench

void* operator new(std::size_t n) { return bench::allocate_or_throw(n); }
void* operator new[](std::size_t n) { return bench::allocate_or_throw(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return bench::allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return bench::allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) {
  return bench::allocate_or_throw(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return bench::allocate_or_throw(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return bench::allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return bench::allocate(n, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
