#pragma once
// The resource names of every sprite and sound: spr::s_hero_0, snd::snd_unlock_0.
#include "platform/types.h"

namespace spr {
enum : plat::SpriteId {
#define SPRITE(name) name,
#include "assets/sprite_names.def"
#undef SPRITE
  count
};
}  // namespace spr

namespace snd {
enum : plat::SoundId {
#define SOUND(name) name,
#include "assets/sound_names.def"
#undef SOUND
  count
};
}  // namespace snd

// The names as text, indexed by id (for the contact sheet and debugging).
const char* sprite_name(plat::SpriteId id);
const char* sound_name(plat::SoundId id);
