#include "platform/pooled.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Base {
  virtual ~Base() = default;
  double payload[6] = {};
};
struct Small final : Base, plat::Pooled<Small> {};

TEST(Pooled, ARemovedBlockServesTheNextOneMadeThroughTheBase) {
  if (!plat::kPoolsOn) GTEST_SKIP() << "pools stand aside under the address sanitizer";
  std::unique_ptr<Base> a = std::make_unique<Small>();
  std::unique_ptr<Base> b = std::make_unique<Small>();
  const Base* first = a.get();
  const Base* second = b.get();
  a.reset();  // deleted through the base: the final type's size comes back with it
  b.reset();
  std::unique_ptr<Base> c = std::make_unique<Small>();
  std::unique_ptr<Base> d = std::make_unique<Small>();
  EXPECT_EQ(c.get(), second);  // last removed, first reused
  EXPECT_EQ(d.get(), first);
  std::unique_ptr<Base> e = std::make_unique<Small>();  // the list is empty: a fresh block
  EXPECT_NE(e.get(), first);
  EXPECT_NE(e.get(), second);
}

#ifdef GRIMVALE_SANITIZE_BUILD
// A block reused after its removal would hide a use after removal from the sanitizer.
TEST(Pooled, StandsAsideInTheSanitizerBuild) { EXPECT_FALSE(plat::kPoolsOn); }
#endif

}  // namespace
