#pragma once
// Memory for a type whose instances are made and removed in great numbers (short-lived
// decorations): a removed instance's block goes on a free list of the type's own and serves the
// next one made, so a steady crowd of them costs no heap traffic. Bind it on the final type:
//
//   struct o_grass final : Member<Grass, obj::o_grass>, plat::Pooled<o_grass> {};
//
// Blocks are kept for the whole process (a list reached from a static, so no leak is reported)
// and reused only at the type's own size; anything larger goes to the heap as usual. Under the
// address sanitizer the pool stands aside, so that a use after removal is still caught.
#include <cstddef>
#include <new>

namespace plat {

// g++ marks an address-sanitized build with a macro; clang tells it only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define GRIMVALE_ADDRESS_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRIMVALE_ADDRESS_SANITIZED
#endif
#endif

#if defined(GRIMVALE_ADDRESS_SANITIZED)
inline constexpr bool kPoolsOn = false;
#else
inline constexpr bool kPoolsOn = true;
#endif

template <class T>
struct Pooled {
  static void* operator new(std::size_t size) {
    if (kPoolsOn && size == sizeof(T) && free_) {
      Block* b = free_;
      free_ = b->next;
      return b;
    }
    return ::operator new(size);
  }
  static void operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPoolsOn || size != sizeof(T)) {
      ::operator delete(p);
      return;
    }
    Block* b = static_cast<Block*>(p);
    b->next = free_;
    free_ = b;
  }

 private:
  struct Block {
    Block* next;
  };
  static inline Block* free_ = nullptr;
};

}  // namespace plat
