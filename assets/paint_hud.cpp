#include "assets/names.h"
#include "assets/painters.h"

namespace art {
void paint_hud(SpriteSet&) {}
}  // namespace art
