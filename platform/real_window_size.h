#pragma once
// The size a window really has on the screen, asked of the windowing system. SDL takes a
// fullscreen request as done at once, but without a window manager nobody carries it out and the
// window keeps its old size. False when the system cannot tell (not X11). Internal to the
// platform layer; kept apart because the X11 headers clash with the game's names.
struct SDL_Window;

namespace plat {

bool real_window_size(SDL_Window* window, int& w, int& h);

}  // namespace plat
