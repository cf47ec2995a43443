#pragma once
// What the window loop needs of the canvas beyond the game's interface. Internal to platform/.
#include <SDL.h>

#include "platform/canvas.h"

namespace plat {

// From now on the canvas draws into this window (through an accelerated renderer when there is
// one); without a window it draws into an off-screen software renderer of the display's size.
void canvas_attach_window(Canvas& canvas, SDL_Window* window);
void canvas_present(Canvas& canvas);

}  // namespace plat
