#pragma once
// Small value types shared by every part of the runtime layer.
#include <cstdint>

// The game that hosts the runtime. The runtime passes it to every event handler
// and never looks inside it.
class Game;

namespace plat {

using InstanceId = std::uint64_t;  // never reused within one game
inline constexpr InstanceId noone = 0;

using TypeId = int;    // index into the game's object type table
using RoomId = int;    // index into the game's room table
using SpriteId = int;  // index into the sprite registry
using SoundId = int;   // index into the sound registry
inline constexpr SpriteId no_sprite = -1;
inline constexpr TypeId no_type = -1;

// Colours are 24-bit with blue in the high byte: 255 is red, 0xFF0000 is blue.
using Colour = std::uint32_t;
inline constexpr Colour c_white = 0xFFFFFF;
inline constexpr Colour c_black = 0x000000;

}  // namespace plat
