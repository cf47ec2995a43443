#pragma once
// The trader's window: three permanent upgrades for gold, bought as often as the gold allows.
#include <string>

#include "interface/gui_frame.h"

class Game;
class o_hud;
struct Globals;

inline constexpr int kTradeRows = 3;  // 0 max hp, 1 hp regeneration, 2 weapon damage

// Purchases row `row` holds so far, from its stored value: whole, never below 0, whatever
// rounding error or a damaged save left in it.
double trade_purchases(const Globals& g, int row);
double trade_price(const Globals& g, int row);
// The price of the row's next purchase after `purchases` of them: the first price for the first
// ten, then one first price more for every further ten.
inline double trade_first_price(int row) { return row == 1 ? 10 : 5; }
double trade_price_after(int row, double purchases);
// The most purchases of the row that `gold` pays for, from none.
double trade_purchases_affordable(int row, double gold);
// The row's current value as shown: "104%", "0.3/sec".
std::string trade_value_text(const Globals& g, int row);
// Buys one step of the row when the gold covers its price; true when it did.
bool trade_buy(Game& g, int row);

void window_trade(Game& g, o_hud& hud);

// The screen dimmed under the trader's or the astrologer's window, following the fade-in;
// answers the opacity the window draws at.
double window_dim(Game& g, const o_hud& hud);
// The close button of the trader's and the astrologer's windows, under their rows or cards.
// On a release: the popup that waited behind the window fades in and takes no tap for 2 s.
bool window_close_button(Game& g, o_hud& hud, const GuiBox& box);
