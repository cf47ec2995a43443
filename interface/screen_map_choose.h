#pragma once
// The map choice: pages of map cards with their previews, locks and titles, the start or buy
// button of the picked map, the locked weapons that map yields, and the way back.
class Game;
class o_hud;

void screen_map_choose(Game& g, o_hud& hud);

// Maps on a page for a GUI of this size: 4, 3 or 2 by the window's shape, 1 in portrait.
int map_choose_per_page(double w, double h, bool portrait);
