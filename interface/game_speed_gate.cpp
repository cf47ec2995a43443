/*
 * Folds the window, pause and game-over flags into one test and stores its result as a speed of 0
 * or 1.
 */
#include "interface/game_speed_gate.h"

#include "core/game.h"
#include "interface/o_hud.h"
#include "interface/window_lvlup.h"

bool gui_world_held(const Game& g, const o_hud& hud) {
  return hud._paused || hud._hud_open_popup || lvlup_window_holds(hud) || hud._hud_open_trade ||
         hud._hud_open_astrolog || truth(g._gameover);
}

void game_speed_gate(Game& g, const o_hud& hud) { g.game_speed = gui_world_held(g, hud) ? 0 : 1; }
