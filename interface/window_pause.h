#pragma once
// The pause menu: continue, and restart and menu that each want a second tap.
class Game;
class o_hud;

void window_pause(Game& g, o_hud& hud);
