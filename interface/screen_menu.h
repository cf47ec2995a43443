#pragma once
// The menu room's two screens: the first-start language choice and the main menu, both under the
// pulsing title.
#include <string>

class Game;
class o_hud;

// The language choice of a first launch: the title, the English prompt and one flag per language.
// The frame's interface drawing ends after it.
void screen_first_start(Game& g, o_hud& hud);
// The title and the start, collection, options and exit buttons.
void screen_main_menu(Game& g, o_hud& hud);
// The main menu's line on why progress isn't kept, in the language: whether it can't be saved or
// can't be read, then where and why; "" while progress is kept.
std::string save_problem_line(const Game& g);
