/*
 * Expands the object list into one row per type, in list order, so a row's index equals its obj::
 * number.
 */
#include "core/object_table.h"

#include "core/all_objects.h"

namespace {
template <class T>
std::unique_ptr<plat::Instance> make() {
  // Gives every type the same plain function signature for its row.
  return std::make_unique<T>();
}
}  // namespace

std::vector<plat::ObjectType> object_type_table() {
  std::vector<plat::ObjectType> table;
#define OBJECT(name, folder, resident, solid)                      \
  static_assert(name::kind == obj::name, #name " has the wrong kind"); \
  table.push_back({#name, (resident) != 0, (solid) != 0, &make<name>});
#include "core/object_types.def"
#undef OBJECT
  return table;
}
