#pragma once
// The game's one random generator. Seeded runs replay exactly; randomize() draws a fresh seed
// from a second generator that is itself seeded once per launch (from the clock in a window,
// from --seed headless), so even "random" seeds replay in tests.
#include <cstdint>
#include <initializer_list>

namespace plat {

class Random {
 public:
  explicit Random(std::uint64_t launch_seed = 1);

  void set_seed(std::int64_t seed);  // the seed of the following sequence
  std::int64_t seed() const { return seed_; }
  void randomize();  // a fresh, unpredictable seed

  double random(double n);                     // real in [0, n)
  double random_range(double lo, double hi);   // real in [lo, hi)
  std::int64_t irandom(double n);              // whole number from 0 to n, both ends included
  std::int64_t irandom_range(double lo, double hi);  // whole number from lo to hi, both included
  template <class T>
  T choose(std::initializer_list<T> options) {
    auto k = irandom(static_cast<double>(options.size()) - 1);
    return *(options.begin() + k);
  }

  std::uint64_t state_hash() const;

 private:
  std::uint64_t next();
  std::uint64_t s_[4];
  std::uint64_t meta_;
  std::int64_t seed_ = 0;
};

}  // namespace plat
