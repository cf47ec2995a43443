#pragma once
// The pager of the map choice and the collection: two arrows beside a row of items that step the
// page, and the page label under the row.
#include <functional>

#include "interface/gui_frame.h"

class Game;
class o_hud;

struct GuiPager {
  int items = 0;     // N
  int per_page = 1;  // P
  GuiBox row;        // the row of items; the arrows stand just outside it, level with its middle
  // Whether item i carries a new mark; the arrow toward such an item carries one too. Null: none.
  std::function<bool(int)> is_new;
};

// Items on a page by the window's shape: `wide` from a width / height of 1.5 on, `mid` from 1.2,
// `narrow` below that, and `portrait` in portrait whatever the shape.
struct GuiPageSizes {
  int wide, mid, narrow, portrait;
};
int gui_per_page(double w, double h, bool portrait, GuiPageSizes sizes);

// Draws both arrows and steps `first` (F) by a page on a release in an arrow's zone; an F below
// 0 becomes 0. The arrows of the portrait layout stand at fixed places whatever the row.
void gui_pager(Game& g, o_hud& hud, const GuiPager& pager, int& first);
// "page/pages" in the small font under the row.
void gui_pager_label(Game& g, o_hud& hud, const GuiPager& pager, int first);
