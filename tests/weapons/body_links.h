#pragma once
// The links of a segment body over one running frame, as the tail-first placement makes them:
// link i runs from entry i to where its predecessor stood before the frame, link 1 to the head's
// new place. links[0] is 0.
#include <vector>

#include "platform/math.h"
#include "tests/weapons/battle.h"
#include "weapons/persistent/segment_body.h"

namespace test {

inline std::vector<double> links_over_a_frame(WeaponBattle& battle, const SegmentBody& b) {
  std::vector<BodyEntry> before;
  for (int i = 0; i < b.size(); ++i) before.push_back(b[i]);
  battle.frames(1);
  std::vector<double> links(static_cast<std::size_t>(b.size()), 0);
  for (int i = 1; i < b.size(); ++i) {
    const BodyEntry& p = i == 1 ? b[0] : before[static_cast<std::size_t>(i - 1)];
    links[static_cast<std::size_t>(i)] = plat::point_distance(b[i].x, b[i].y, p.x, p.y);
  }
  return links;
}

}  // namespace test
