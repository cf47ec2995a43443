/*
 * A xoshiro256** generator whose four state words are filled from one seed by splitmix. randomize
 * draws that seed from meta_, which set_seed leaves alone, and the number methods all go through
 * next, so the order of calls decides the results.
 */
#include "platform/random.h"

#include <cmath>

namespace plat {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t launch_seed) : meta_(launch_seed) { randomize(); }

void Random::set_seed(std::int64_t seed) {
  seed_ = seed;
  std::uint64_t x = static_cast<std::uint64_t>(seed);
  // Mixing keeps even seed 0 from giving the all-zero state, in which next would return 0 forever.
  for (auto& s : s_) s = splitmix(x);
}

void Random::randomize() { set_seed(static_cast<std::int64_t>(splitmix(meta_) >> 33)); }

std::uint64_t Random::next() {  // xoshiro256**
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// The top 53 bits, as many as a double holds exactly, scaled to 0 up to below 1.
double Random::random(double n) { return static_cast<double>(next() >> 11) * 0x1.0p-53 * n; }

double Random::random_range(double lo, double hi) { return lo + random(hi - lo); }

std::int64_t Random::irandom(double n) {
  const std::int64_t whole = static_cast<std::int64_t>(std::trunc(n));
  // A negative n mirrors the range: -3.7 gives -3 to 0.
  if (whole < 0) return -irandom(static_cast<double>(-whole));
  const std::uint64_t span = static_cast<std::uint64_t>(whole) + 1;
  // Rejection keeps every outcome equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  return static_cast<std::int64_t>(r % span);
}

std::int64_t Random::irandom_range(double lo, double hi) {
  const std::int64_t a = static_cast<std::int64_t>(std::trunc(lo));
  const std::int64_t b = static_cast<std::int64_t>(std::trunc(hi));
  return a <= b ? a + irandom(static_cast<double>(b - a)) : b + irandom(static_cast<double>(a - b));
}

// Reads the state without advancing it, so hashing does not disturb a replay.
std::uint64_t Random::state_hash() const {
  return s_[0] ^ rotl(s_[1], 13) ^ rotl(s_[2], 29) ^ rotl(s_[3], 47) ^ meta_;
}

}  // namespace plat
