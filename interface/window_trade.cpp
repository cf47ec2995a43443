/*
 * Sells three upgrades for gold without keeping a purchase counter: the count is worked back from
 * the stored factor or regeneration, and the price follows from the count. A purchase reads the
 * price, checks the gold, raises the stored value and then takes the gold, so the next price rises
 * by itself. The window follows the game's trade flag, draws its rows in the level-up window's
 * card boxes and buys on a release over a row. The dimming and the close button also serve the
 * astrologer's window.
 */
#include "interface/window_trade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/names.h"
#include "core/game.h"
#include "interface/gui_colours.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"
#include "interface/window_lvlup.h"
#include "platform/audio.h"

namespace {

struct TradeRow {
  int title, line;  // rows of _text
};
// The order must match the row numbers in the switches below and the frames of s_up_0.
constexpr TradeRow kRows[kTradeRows] = {{12, 13}, {14, 15}, {16, 17}};

// Each purchase adds 0.01 to a factor or 0.1 hp a second to the regeneration.
double stored_steps(const Globals& g, int row) {
  // The inverse of buy_step: a factor of 1.04 gives about 4, a regeneration of 0.3 about 3.
  // Rounding error is left in for trade_purchases to remove.
  switch (row) {
    case 0: return (g._hp_up - 1) * 100;
    case 1: return g._hp_reg_up * 10;
    default: return (g._dmg_up - 1) * 100;
  }
}

// A changed step size needs the matching multiplier in stored_steps, or counts and prices go
// wrong.
void buy_step(Globals& g, int row) {
  switch (row) {
    case 0: g._hp_up += 0.01; break;
    case 1: g._hp_reg_up += 0.1; break;
    default: g._dmg_up += 0.01; break;
  }
}

}  // namespace

double trade_purchases(const Globals& g, int row) {
  const double steps = stored_steps(g, row);
  if (!std::isfinite(steps)) return 0;
  // Rounds to the nearest whole, so 9.9999 counts as 10 and the price rises on time.
  return std::max(0.0, std::floor(steps + 0.5));
}

// For row 0, 9 purchases give 5, 10 give 10 and 25 give 15.
double trade_price_after(int row, double purchases) {
  return trade_first_price(row) * (1 + std::floor(purchases / 10));
}

double trade_price(const Globals& g, int row) { return trade_price_after(row, trade_purchases(g, row)); }

double trade_purchases_affordable(int row, double gold) {
  // The first ten cost the first price each, the next ten twice that, and so on: 10 t blocks
  // cost 5 t (t + 1) first prices in all.
  const double first = trade_first_price(row), units = std::max(0.0, gold) / first;
  // Solves 5 t (t + 1) = units for the full blocks of ten; the two loops then correct a root that
  // rounding left one off. 100 gold in row 0 is 20 units: the root gives 1.56, so t = 1, which
  // uses 10 units.
  double t = std::floor((std::sqrt(1 + 0.8 * units) - 1) / 2);
  while (5 * (t + 1) * (t + 2) <= units) ++t;
  while (t > 0 && 5 * t * (t + 1) > units) --t;
  // The next block costs t + 1 units apiece: the 10 units left buy 5 at 2 each, 15 purchases in
  // all. Less than a full block's price remains, so nine is the most, and the min holds that
  // against rounding.
  const double rest = std::floor((units - 5 * t * (t + 1)) / (t + 1));
  return 10 * t + std::min(9.0, rest);
}

std::string trade_value_text(const Globals& g, int row) {
  // Built from the rounded count, so the text agrees with the price and shows no rounding error.
  const double p = trade_purchases(g, row);
  if (row != 1) return number_text(100 + p) + "%";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", p / 10);
  return std::string(buf) + ui_text(g, 53);
}

bool trade_buy(Game& g, int row) {
  // Read before buy_step, which raises the count: the tenth purchase in row 0 costs 5, though the
  // price is 10 right after it.
  const double price = trade_price(g, row);
  if (num_lt(g._gold, price)) return false;
  buy_step(g, row);
  g._gold -= price;
  g.rt.audio->play(snd::snd_trader_gold_0, {.gain = 1, .pitch = g.rt.random.random_range(0.9, 1.1)});
  return true;
}

double window_dim(Game& g, const o_hud& hud) {
  g.rt.canvas->rectangle(0, 0, hud._gui.w, hud._gui.h, plat::c_black, 0.75 * hud._hud_alpha);
  return hud._hud_alpha;
}

bool window_close_button(Game& g, o_hud& hud, const GuiBox& box) {
  // The button is a square in the middle of the box, so the rest of a wide card row doesn't close
  // the window.
  const double side = std::min(box.x1 - box.x0, box.y1 - box.y0);
  const GuiBox icon{box.cx() - side / 2, box.cy() - side / 2, box.cx() + side / 2, box.cy() + side / 2};
  if (!gui_icon_button(g, spr::s_up_0, 3, icon, hud._hud_alpha)) return false;
  hud._hud_open_popup_cd = hud._hud_open_popup_cd_max;
  hud._hud_alpha_cd = hud._hud_alpha_cd_max;
  hud._hud_alpha = 0;
  // The caller still has to clear its own open state, as window_trade does.
  return true;
}

void window_trade(Game& g, o_hud& hud) {
  const bool wanted = truth(g._trade);
  if (wanted && !hud._hud_open_trade) scr_hud_alpha(g, 0.25);
  // Kept in step even under the pause, so the popup goes on waiting; the fade starts only on the
  // change from closed to open.
  hud._hud_open_trade = wanted;
  if (!wanted || hud._paused) return;

  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const double a = window_dim(g, hud);
  for (int i = 0; i < kTradeRows; ++i) {
    const GuiBox row = lvlup_card_box(s, i);
    const bool held = src_check_mouse_gui(g, GuiTouch::held, row);
    c.rectangle(row.x0, row.y0, row.x1, row.y1, held ? gui_colour::card_held : gui_colour::card, a);
    c.rectangle(row.x0, row.y0, row.x1, row.y1, gui_colour::yellow, 0.3 * a);
    const double h = row.y1 - row.y0, side = 0.8 * h, pad = 0.1 * h;
    c.sprite_stretched(spr::s_up_0, i, row.x0 + pad + 0.1 * side, row.y0 + pad + 0.1 * side, side, side,
                       plat::c_black, 0.15 * a);
    c.sprite_stretched(spr::s_up_0, i, row.x0 + pad, row.y0 + pad, side, side, plat::c_white, a);

    // Right: the value on top, the price and a coin below; the words take the room between.
    const double right = row.x1 - 0.02 * s.u;
    const std::string value = trade_value_text(g, i);
    const std::string price = number_text(trade_price(g, i));
    const double coin = 0.035 * s.u;
    gui_text(g, hud, right, row.y0 + pad, value, hud._f_1, plat::HAlign::Right, plat::VAlign::Top, plat::c_white, a);
    const double py = row.y1 - pad - coin / 2;
    c.sprite_stretched(spr::s_hud_gold_0, 0, right - coin, py - coin / 2, coin, coin, plat::c_white, a);
    // The same test as in trade_buy, so a red price is one that would be refused.
    const bool affordable = !num_lt(g._gold, trade_price(g, i));
    gui_text(g, hud, right - coin - 0.01 * s.u, py, price, hud._f_1, plat::HAlign::Right, plat::VAlign::Middle,
             affordable ? gui_colour::yellow : gui_colour::red, a);
    const double numbers =
        std::max(gui_text_width(g, hud, value, hud._f_1), gui_text_width(g, hud, price, hud._f_1) + coin);
    // The 0.03 covers the 0.01 gap before the coin and leaves 0.02 free between words and numbers.
    const double text_left = row.x0 + 2 * pad + side, room = right - numbers - 0.03 * s.u - text_left;
    gui_text_fit(g, hud, text_left, row.cy() - 0.005 * s.u, ui_text(g, kRows[i].title), hud._f_1, room,
                 plat::HAlign::Left, plat::VAlign::Bottom, plat::c_white, a);
    gui_text_fit(g, hud, text_left, row.cy() + 0.005 * s.u, ui_text(g, kRows[i].line), hud._f_0, room,
                 plat::HAlign::Left, plat::VAlign::Top, plat::c_white, a);
    if (src_check_mouse_gui(g, GuiTouch::released, row)) trade_buy(g, i);
  }
  if (window_close_button(g, hud, lvlup_card_box(s, kTradeRows))) {
    // Were the game's flag left set, the next call would open the window again.
    g._trade = 0;
    hud._hud_open_trade = false;
  }
}
