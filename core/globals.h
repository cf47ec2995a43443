#pragma once
// The game-wide state: plain globals with the names the game uses everywhere.
// Game derives from Globals, so every handler reads them as g._gold, g.game_speed.

struct Globals {
  double game_speed = 1;  // the world's time scale: 1 running, 0 frozen
};
