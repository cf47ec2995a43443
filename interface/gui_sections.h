#pragma once
// The parts of the interface's frame that belong to no single screen: the menus' backdrop, the
// no-money label, the ad-reward notice, the tip line, the player's coordinates while paused, and the counters with
// the rewarded-video button.
class Game;
class o_hud;

// Behind the menu screens: the moonlit vale, dimmed, drifting slowly to the left. Drawn first, so
// everything else of the frame lies on it.
void gui_menu_backdrop(Game& g, o_hud& hud);
// The prop's joke, drawn where the prop stands, under everything else.
void gui_no_money_label(Game& g, o_hud& hud);
// "you have earned" and the gold over a dark screen; a tap anywhere closes it. It holds the world
// still on its own and ends the frame's interface drawing.
void gui_ad_reward_notice(Game& g, o_hud& hud);
// One tip per room visit: in the menus in landscape, and on the game-over screen.
void gui_tip_line(Game& g, o_hud& hud);
void gui_paused_coordinates(Game& g, o_hud& hud);
// Lifetime gold, kills and deaths at the left edge; in the menus, the rewarded-video button.
void gui_counters(Game& g, o_hud& hud);
