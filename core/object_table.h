#pragma once
#include <vector>

#include "platform/runtime.h"

// The runtime's table of every object type, built from core/object_types.def.
std::vector<plat::ObjectType> object_type_table();
