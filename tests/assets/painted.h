#pragma once
// The painted sprite of a name, failing the test (and giving an empty sprite) when it is missing.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "assets/sprite_set.h"

namespace test {

inline const plat::Sprite& painted(plat::SpriteId id) {
  const plat::Sprite* s = art::painted().find(id);
  EXPECT_NE(s, nullptr) << sprite_name(id) << " is not painted";
  static const plat::Sprite kNone;  // immutable stand-in
  return s ? *s : kNone;
}

}  // namespace test
