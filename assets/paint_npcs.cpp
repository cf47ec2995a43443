#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {

void paint_npcs(SpriteSet&) {}

}  // namespace art
