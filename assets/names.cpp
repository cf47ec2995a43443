/*
 * Looks up resource names in tables expanded from the same lists as the id enums, so an id is its
 * name's index.
 */
#include "assets/names.h"

namespace {
constexpr const char* kSpriteNames[] = {
#define SPRITE(name) #name,
#include "assets/sprite_names.def"
#undef SPRITE
};
constexpr const char* kSoundNames[] = {
#define SOUND(name) #name,
#include "assets/sound_names.def"
#undef SOUND
};
}  // namespace

const char* sprite_name(plat::SpriteId id) {
  // A negative id, or count and above, gives an empty string, not null.
  return id >= 0 && id < spr::count ? kSpriteNames[id] : "";
}
const char* sound_name(plat::SoundId id) { return id >= 0 && id < snd::count ? kSoundNames[id] : ""; }
