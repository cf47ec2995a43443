/*
 * Asks the X server for the window's size through SDL's native handles; builds without
 * GRIMVALE_X11 give false and leave w and h untouched.
 */
#include "platform/real_window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef GRIMVALE_X11
#include <X11/Xlib.h>
#endif

namespace plat {

bool real_window_size(SDL_Window* window, int& w, int& h) {
#ifdef GRIMVALE_X11
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes a;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) {
      w = a.width;
      h = a.height;
      return true;
    }
  }
#else
  (void)window, (void)w, (void)h;
#endif
  return false;
}

}  // namespace plat
