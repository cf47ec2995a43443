#pragma once
// The game-over screen of a run: its results revealed over 3 s, then restart, menu and, once per
// room visit when an interstitial waits, the revive after a confirming second tap.
class Game;
class o_hud;

// Called by the character's death, after the death is counted and the game over set.
void scr_hud_gameover_open(Game& g);

void window_gameover(Game& g, o_hud& hud);
// Back to life: enemies made harmless, Giants gone, full hp, a black wave at the player.
void scr_hud_revive(Game& g, o_hud& hud);
