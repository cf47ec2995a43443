/*
 * Turns GUI positions and o_hud's scale into canvas calls for texts, buttons and marks. Text
 * drawing goes through one style builder, and measuring uses the same font and scale, so boxes
 * match the drawn words. Buttons keep no state: each call draws, tests the pointers against the
 * box and returns the press, so a button must be called in each frame in which it is to work.
 */
#include "interface/widgets.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "interface/gui_colours.h"
#include "interface/o_hud.h"

namespace {

plat::TextStyle style(plat::FontId font, double scale, plat::HAlign ha, plat::VAlign va,
                      plat::Colour colour, double alpha) {
  return plat::TextStyle{.font = font, .scale = scale, .halign = ha, .valign = va, .colour = colour, .alpha = alpha};
}

}  // namespace

plat::TextStyle gui_text_style(const o_hud& hud, plat::FontId font, plat::HAlign halign, plat::VAlign valign,
                               plat::Colour colour, double alpha) {
  plat::TextStyle s = style(font, hud._font_scale, halign, valign, colour, alpha);
  // Rounded to whole pixels but at least 1: u at 1200 gives 1.8, rounded to 2, while 300 gives
  // 0.45 and is raised to 1.
  s.outline = std::max(1.0, std::round(0.0015 * hud._gui.u));
  s.outline_colour = gui_colour::text_rim;
  return s;
}

// Widens sideways alone; alpha multiplies the backing's own, so a fading button takes its backing
// with it.
void gui_backing(Game& g, const GuiBox& box, double margin, double alpha) {
  g.rt.canvas->rectangle(box.x0 - margin, box.y0, box.x1 + margin, box.y1, gui_colour::backing,
                         gui_colour::backing_alpha * alpha);
}

void gui_text(Game& g, const o_hud& hud, double x, double y, std::string_view text, plat::FontId font,
              plat::HAlign halign, plat::VAlign valign, plat::Colour colour, double alpha) {
  g.rt.canvas->text(x, y, text, gui_text_style(hud, font, halign, valign, colour, alpha));
}

void gui_text_fit(Game& g, const o_hud& hud, double x, double y, std::string_view text, plat::FontId font,
                  double max_width, plat::HAlign halign, plat::VAlign valign, plat::Colour colour, double alpha) {
  plat::TextStyle s = gui_text_style(hud, font, halign, valign, colour, alpha);
  // Glyphs come in whole pixel sizes, so a shrunk text may still be a little too wide: measure
  // again and shrink once more.
  for (int pass = 0; pass < 2 && max_width > 0; ++pass) {
    const double w = g.rt.canvas->text_width(text, s);
    // A text 300 wide for 200 gets two thirds of its scale; if it then measures 204, the second
    // pass takes off the rest. Text that fits keeps its scale, so nothing is enlarged.
    if (w > max_width) s.scale *= max_width / w;
  }
  g.rt.canvas->text(x, y, text, s);
}

// Measured with the plain style, without the rim that gui_text_style adds.
double gui_text_width(Game& g, const o_hud& hud, std::string_view text, plat::FontId font) {
  return g.rt.canvas->text_width(text, style(font, hud._font_scale, plat::HAlign::Left, plat::VAlign::Top,
                                             plat::c_white, 1));
}

double gui_text_height(Game& g, const o_hud& hud, std::string_view text, plat::FontId font) {
  return g.rt.canvas->text_height(text, style(font, hud._font_scale, plat::HAlign::Left, plat::VAlign::Top,
                                              plat::c_white, 1));
}

GuiBox gui_text_box(Game& g, const o_hud& hud, double x, double y, std::string_view text, plat::FontId font) {
  const double w = gui_text_width(g, hud, text, font), h = gui_text_height(g, hud, text, font);
  return GuiBox{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

bool gui_text_button(Game& g, const o_hud& hud, double x, double y, std::string_view label, plat::FontId font,
                     double alpha, GuiPresser presser) {
  // One box, from the text alone, serves the held look, the drawing and the release, so they
  // agree.
  const GuiBox box = gui_text_box(g, hud, x, y, label, font);
  const plat::Colour colour = src_check_mouse_gui(g, GuiTouch::held, box) ? gui_colour::pressed : plat::c_white;
  const double margin = 0.01 * hud._gui.u;
  const double thickness = std::max(1.0, std::round(0.002 * hud._gui.u));
  gui_backing(g, box, margin, alpha);
  g.rt.canvas->rectangle(box.x0 - margin, box.y0, box.x1 + margin, box.y1, colour, alpha, true, thickness);
  gui_text(g, hud, x, y, label, font, plat::HAlign::Center, plat::VAlign::Middle, colour, alpha);
  return presser == GuiPresser::primary ? gui_primary_released(g, box)
                                        : src_check_mouse_gui(g, GuiTouch::released, box);
}

bool gui_icon_button(Game& g, plat::SpriteId sprite, double frame, const GuiBox& box, double alpha) {
  GuiBox shown = box;
  // Takes 5 % off each side while held. The touch test stays on the full box, so a pointer near
  // the edge does not lose the picture as it shrinks.
  if (src_check_mouse_gui(g, GuiTouch::held, box)) {
    const double dx = (box.x1 - box.x0) * 0.05, dy = (box.y1 - box.y0) * 0.05;
    shown = GuiBox{box.x0 + dx, box.y0 + dy, box.x1 - dx, box.y1 - dy};
  }
  g.rt.canvas->sprite_stretched(sprite, frame, shown.x0, shown.y0, shown.x1 - shown.x0, shown.y1 - shown.y0,
                                plat::c_white, alpha);
  return src_check_mouse_gui(g, GuiTouch::released, box);
}

void scr_hud_red_circle_draw(Game& g, const o_hud& hud, double x, double y) {
  // The centre lies half a radius inside the corner: with r = 20 the circle spans from 10 outside
  // it to 30 inside.
  const double r = 0.02 * hud._gui.u;
  g.rt.canvas->circle(x + r / 2, y + r / 2, r, gui_colour::red);
}

double gui_sprite_fit_height(Game& g, plat::SpriteId sprite, double frame, double cx, double cy, double height,
                             plat::Colour blend, double alpha) {
  const plat::Sprite& s = g.rt.sprites.get(sprite);
  // The cast keeps the division from dropping the fraction: 48 by 32 gives 1.5, so a height of 50
  // takes a width of 75. A sprite without height counts as square.
  const double aspect = s.height() > 0 ? static_cast<double>(s.width()) / s.height() : 1;
  const double width = height * aspect;
  g.rt.canvas->sprite_stretched(sprite, frame, cx - width / 2, cy - height / 2, width, height, blend, alpha);
  return width;
}
