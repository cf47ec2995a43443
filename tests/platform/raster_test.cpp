// A float surface becomes 8-bit colour by rounding every channel to the nearest step, halves away
// from zero, as lround does; what lies outside 0 to 1 is cut first, and not-a-number is 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/raster.h"

namespace {

TEST(Raster, FloatChannelsBecomeBytesRoundedAsLroundRoundsThem) {
  std::vector<float> values = {0.f, -0.f, 1.f, 0.5f / 255.f, 127.5f / 255.f, 254.5f / 255.f, -3.f, 7.f,
                               std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  // Every 997th float from just below 0 to just above 1, the halves between steps among them.
  for (std::uint32_t bits = 0; bits <= 0x3F800400u; bits += 997) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    values.push_back(v);
    values.push_back(-v);
  }
  while (values.size() % 4) values.push_back(0.f);
  plat::FloatImage f(static_cast<int>(values.size() / 4), 1);
  std::copy(values.begin(), values.end(), f.px.begin());
  plat::Image out;
  plat::float_to_rgba(f, out);
  ASSERT_EQ(out.w, f.w);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const float v = values[k];
    const auto want = std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    const plat::Rgba& p = out.px[k / 4];
    const int got = k % 4 == 0 ? p.r : k % 4 == 1 ? p.g : k % 4 == 2 ? p.b : p.a;
    ASSERT_EQ(got, want) << "channel value " << v;
  }
}

}  // namespace
