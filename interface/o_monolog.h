#pragma once
// Not built yet: only what the floating-text launcher sets.
#include <string>

#include "core/object_types.h"
#include "platform/instance.h"

class o_monolog : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_monolog;

  std::string _text;                 // what floats up
  plat::Colour _col = plat::c_white;  // 255 red for damage, 32768 green for healing
};
