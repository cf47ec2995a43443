#pragma once
// The collection: every weapon in pages, in the order of its key, the locked ones as locked
// cards, and the selected weapon's title and description or how to get it. And the options
// screen with its six option rows.
#include <string>
#include <vector>

class Game;
class o_hud;
struct Globals;

void screen_collection(Game& g, o_hud& hud);
void screen_options(Game& g, o_hud& hud);

// The two lines under the grid for a weapon: its title and description once unlocked; else no
// title and its hint, or "Can be found in " and the map whose chests hold it.
struct CollectionText {
  std::string title, line;
};
CollectionText collection_text(const Game& g, int weapon);

// Cells on a collection page: 16, 12 or 8 by the window's shape, 4 in portrait.
int collection_per_page(double w, double h, bool portrait);
// The weapons by ascending order key; equal keys keep their table order.
std::vector<int> collection_order(const Globals& g);
