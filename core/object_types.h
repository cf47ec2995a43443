#pragma once
// The one enumeration of object types: obj::o_player and the rest, in the order of the list.
#include "platform/types.h"

namespace obj {
enum : plat::TypeId {
#define OBJECT(name, folder, resident, solid) name,
#include "core/object_types.def"
#undef OBJECT
  count
};
}  // namespace obj
