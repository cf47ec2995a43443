#pragma once
// The popup that announces an unlock (a weapon, a map) or a Giant's or a boss's defeat. Opening
// it saves the game. It waits behind the level-up, trader and astrologer windows and the pause,
// and a tap closes it once it has stood for 2 s.
#include <string>

#include "platform/types.h"

class Game;
class o_hud;

// Shows a picture (a sprite's frame) with a title and two lines; a popup still open is replaced.
void scr_hud_popup_open(Game& g, plat::SpriteId picture, double frame, const std::string& line0,
                        const std::string& line1, const std::string& line2);

// Whether the popup is the overlay drawn this frame.
bool popup_shown(const o_hud& hud);
void window_popup(Game& g, o_hud& hud);
