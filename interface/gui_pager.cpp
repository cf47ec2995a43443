/*
 * Steps a row of items page by page: picks the page size from the window's shape, draws the two
 * arrows and moves the index of the first visible item. The caller owns that index; gui_pager
 * changes it through the reference and gui_pager_label turns it into a page number. Both read
 * hud._gui, so the frame set-up must have run before them.
 */
#include "interface/gui_pager.h"

#include <string>

#include "core/game.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"

namespace {

struct Arrow {
  double tip, base, y0, y1;  // the tip's and the base's x, the top and bottom
  // The zone reaches 0.09 H past the tip but 0.03 H past the base, where the items lie. With the
  // landscape gap of 0.05 H it ends 0.02 H short of the row, so a tap on an item turns no page.
  GuiBox zone(double h) const {
    const double lo = tip < base ? tip - 0.09 * h : base - 0.03 * h;
    const double hi = tip < base ? base + 0.03 * h : tip + 0.09 * h;
    return GuiBox{lo, y0 - 0.1 * h, hi, y1 + 0.1 * h};
  }
};

// Left and right arrows: in portrait at fixed places, in landscape a gap of 0.05 H outside the row.
std::pair<Arrow, Arrow> arrows(const GuiSize& s, const GuiBox& row) {
  if (s.portrait) {
    const double y0 = 0.1 * s.h + 0.15 * s.w, y1 = 0.1 * s.h + 0.2 * s.w;
    return {Arrow{0.15 * s.w, 0.2 * s.w, y0, y1}, Arrow{0.85 * s.w, 0.8 * s.w, y0, y1}};
  }
  const double side = 0.05 * s.h, gap = 0.05 * s.h, mid = row.cy();
  return {Arrow{row.x0 - gap - side, row.x0 - gap, mid - side / 2, mid + side / 2},
          Arrow{row.x1 + gap + side, row.x1 + gap, mid - side / 2, mid + side / 2}};
}

void draw_arrow(Game& g, const Arrow& a, double alpha) {
  g.rt.canvas->triangle(a.tip, (a.y0 + a.y1) / 2, a.base, a.y0, a.base, a.y1, plat::c_white, alpha);
}

// The range is cut to the existing items, so a page that runs past the end is harmless and an
// empty range gives false.
bool any_new(const GuiPager& p, int from, int to) {
  if (!p.is_new) return false;
  for (int i = std::max(from, 0); i < std::min(to, p.items); ++i)
    if (p.is_new(i)) return true;
  return false;
}

}  // namespace

int gui_per_page(double w, double h, bool portrait, GuiPageSizes sizes) {
  if (portrait) return sizes.portrait;
  // A height of 0 counts as a ratio of 2, the wide layout, instead of dividing by zero.
  const double ratio = h > 0 ? w / h : 2;
  if (ratio < 1.2) return sizes.narrow;
  if (ratio < 1.5) return sizes.mid;
  return sizes.wide;
}

void gui_pager(Game& g, o_hud& hud, const GuiPager& p, int& first) {
  const GuiSize& s = hud._gui;
  const auto [left, right] = arrows(s, p.row);
  draw_arrow(g, left, first <= 0 ? 0.1 : 1);
  if (src_check_mouse_gui(g, GuiTouch::released, left.zone(s.h))) first -= p.per_page;
  draw_arrow(g, right, first >= p.items - p.per_page ? 0.1 : 1);
  // A step needs items beyond this page: with 10 items and 4 a page, 0 goes to 4, then 8, and 8
  // stays because it is not below 6.
  if (src_check_mouse_gui(g, GuiTouch::released, right.zone(s.h)) && first < p.items - p.per_page)
    first += p.per_page;
  if (first < 0) first = 0;

  // Tested after the step, so the marks already fit the new page. Both sit at the top left of
  // their arrow, which is the tip's x on the left and the base's x on the right.
  if (any_new(p, 0, first)) scr_hud_red_circle_draw(g, hud, left.tip, left.y0);
  if (any_new(p, first + p.per_page, p.items)) scr_hud_red_circle_draw(g, hud, right.base, right.y0);
}

void gui_pager_label(Game& g, o_hud& hud, const GuiPager& p, int first) {
  // At least 1, as it divides. With 10 items and 4 a page, first = 8 reads "3/3".
  const int per = std::max(p.per_page, 1);
  const std::string label = std::to_string(first / per + 1) + "/" + std::to_string((p.items - 1) / per + 1);
  gui_text(g, hud, 0.5 * hud._gui.w, 0.42 * hud._gui.h, label, hud._f_0);
}
