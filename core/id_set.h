#pragma once
// A set of instance ids for one short job (one hit call), kept from job to job so that a warm
// job allocates nothing: open addressing over a power-of-two table, at most half full.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/types.h"

class IdSet {
 public:
  // Empties the set and makes room for up to `most` ids.
  void reset(std::size_t most) {
    std::size_t size = 16;
    while (size < 2 * most) size *= 2;
    keys_.assign(size, plat::noone);  // reuses the table's memory once it has been that large
    mask_ = size - 1;
  }
  // Adds the id; false when it was there already. At most `most` ids since the last reset.
  bool insert(plat::InstanceId id) {
    std::size_t k = slot(id);
    while (keys_[k] != plat::noone) {
      if (keys_[k] == id) return false;
      k = (k + 1) & mask_;
    }
    keys_[k] = id;
    return true;
  }
  bool contains(plat::InstanceId id) const {
    if (keys_.empty()) return false;
    for (std::size_t k = slot(id); keys_[k] != plat::noone; k = (k + 1) & mask_)
      if (keys_[k] == id) return true;
    return false;
  }

 private:
  std::size_t slot(plat::InstanceId id) const {
    return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  std::vector<plat::InstanceId> keys_;
  std::size_t mask_ = 0;
};
