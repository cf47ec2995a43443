#pragma once
// The level-up window of the battle: its open test, the roll when it is first shown, the four
// cards and the choice; and the reroll button of level 0.
#include "interface/gui_frame.h"

class Game;
class o_hud;

// The box of card row i (0 at the top): the rows the trader's window uses too.
GuiBox lvlup_card_box(const GuiSize& gui, int i);
// The reroll button's box.
GuiBox lvlup_reroll_box(const GuiSize& gui);

void window_lvlup(Game& g, o_hud& hud);
void window_lvlup_reroll(Game& g, o_hud& hud);

// The window holds the world while it is open with a card to choose; one whose roll found
// nothing to offer does not, so a run whose weapons are all locked still plays on.
bool lvlup_window_holds(const o_hud& hud);
void lvlup_window_close(o_hud& hud);
