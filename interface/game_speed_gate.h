#pragma once
// The game-speed gate, last act of every GUI draw: the world runs the next frame at 0 while an
// open window, the pause or the game over holds it, else at 1.
class Game;
class o_hud;

// Whether an open window, the pause or the game over holds the world still.
bool gui_world_held(const Game& g, const o_hud& hud);
// Sets game_speed for the world's next frame.
void game_speed_gate(Game& g, const o_hud& hud);
