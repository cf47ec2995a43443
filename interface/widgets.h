#pragma once
// What every screen of the interface draws with: texts at the frame's scale, text buttons,
// icon buttons and the red "new" mark.
#include <string_view>

#include "interface/gui_frame.h"
#include "platform/canvas.h"
#include "platform/types.h"

class Game;
class o_hud;

// How the interface draws a text: one of o_hud's fonts at the frame's text scale, with a dark
// rim (a pixel or two, by the screen's size) so that it reads over bright bars and busy ground.
plat::TextStyle gui_text_style(const o_hud& hud, plat::FontId font, plat::HAlign halign = plat::HAlign::Center,
                               plat::VAlign valign = plat::VAlign::Middle, plat::Colour colour = plat::c_white,
                               double alpha = 1);
// The dark backing of a button or an option row over its box widened by `margin` on each side.
void gui_backing(Game& g, const GuiBox& box, double margin, double alpha = 1);
// A text in one of o_hud's fonts, scaled by the frame's text scale.
void gui_text(Game& g, const o_hud& hud, double x, double y, std::string_view text, plat::FontId font,
              plat::HAlign halign = plat::HAlign::Center, plat::VAlign valign = plat::VAlign::Middle,
              plat::Colour colour = plat::c_white, double alpha = 1);
// The same, shrunk to fit within max_width (0: no limit) when it would be wider.
void gui_text_fit(Game& g, const o_hud& hud, double x, double y, std::string_view text, plat::FontId font,
                  double max_width, plat::HAlign halign = plat::HAlign::Center,
                  plat::VAlign valign = plat::VAlign::Middle, plat::Colour colour = plat::c_white, double alpha = 1);
double gui_text_width(Game& g, const o_hud& hud, std::string_view text, plat::FontId font);
double gui_text_height(Game& g, const o_hud& hud, std::string_view text, plat::FontId font);
// The box of a text centred on (x, y): the touch target of a text button.
GuiBox gui_text_box(Game& g, const o_hud& hud, double x, double y, std::string_view text, plat::FontId font);

// Who may press a button: any of the pointers, or the primary one alone.
enum class GuiPresser { any, primary };

// A text button centred on (x, y), white, with an outline a little wider than its text; it looks
// pressed (greyer) while a pointer holds it. True in the frame in which it is pressed: a release
// inside the text's own box (the outline's margin does not count).
bool gui_text_button(Game& g, const o_hud& hud, double x, double y, std::string_view label, plat::FontId font,
                     double alpha = 1, GuiPresser presser = GuiPresser::any);

// A picture filling the box that shrinks to 90 % while held; true when released inside.
bool gui_icon_button(Game& g, plat::SpriteId sprite, double frame, const GuiBox& box, double alpha = 1);

// The red "new" mark over the top-left corner (x, y) of a button's box or a card.
void scr_hud_red_circle_draw(Game& g, const o_hud& hud, double x, double y);

// A sprite's frame stretched to a box of the given height with the sprite's own aspect ratio,
// centred on (cx, cy); answers the width it took.
double gui_sprite_fit_height(Game& g, plat::SpriteId sprite, double frame, double cx, double cy, double height,
                             plat::Colour blend = plat::c_white, double alpha = 1);
