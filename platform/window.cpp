#include "platform/window.h"

#include <SDL.h>

#include "platform/canvas_backend.h"

#include <cstdio>
#include <cstring>

#include "platform/audio.h"
#include "platform/debug.h"
#include "platform/frame_pacer.h"
#include "platform/real_window_size.h"
#include "platform/signals.h"
#include "platform/window_fit.h"

namespace plat {
namespace {

bool map_key(SDL_Keycode k, Key& out) {
  switch (k) {
    case SDLK_w: out = Key::W; return true;
    case SDLK_a: out = Key::A; return true;
    case SDLK_s: out = Key::S; return true;
    case SDLK_d: out = Key::D; return true;
    case SDLK_r: out = Key::R; return true;
    case SDLK_ESCAPE: out = Key::Esc; return true;
    case SDLK_F11: out = Key::F11; return true;
    default: return false;
  }
}

void poll_events(Runtime& rt, SDL_Window* window) {
  Input& in = rt.input;
  int w = 1, h = 1;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        rt.request_quit();
        break;
      case SDL_KEYDOWN: {
        Key k;
        if (!e.key.repeat && map_key(e.key.keysym.sym, k)) {
          in.key_down(k);
          if (k == Key::F11) rt.display.set_fullscreen(!rt.display.fullscreen);
        }
        break;
      }
      case SDL_KEYUP: {
        Key k;
        if (map_key(e.key.keysym.sym, k)) in.key_up(k);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT) in.mouse_down(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_RIGHT) in.key_down(Key::Rmb);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT) in.mouse_up(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_RIGHT) in.key_up(Key::Rmb);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        in.mouse_move(e.motion.x, e.motion.y);
        break;
      case SDL_FINGERDOWN:
        in.finger_down(e.tfinger.fingerId, e.tfinger.x * w, e.tfinger.y * h);
        break;
      case SDL_FINGERMOTION:
        in.finger_move(e.tfinger.fingerId, e.tfinger.x * w, e.tfinger.y * h);
        break;
      case SDL_FINGERUP:
        in.finger_up(e.tfinger.fingerId, e.tfinger.x * w, e.tfinger.y * h);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.release_all();
        break;
      default:
        break;
    }
  }
}

void refresh_display(Runtime& rt, SDL_Window* window) {
  Display& d = rt.display;
  SDL_GetWindowSize(window, &d.window_w, &d.window_h);
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0) {
    d.display_w = mode.w;
    d.display_h = mode.h;
  }
  d.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The smallest window the layout is drawn for (its portrait shape when taller than wide), so
// that text never shrinks below reading size.
constexpr int kMinLong = 640, kMinShort = 360;

void keep_minimum_size(SDL_Window* window, const Display& d, bool& portrait_min) {
  const bool portrait = d.window_w < d.window_h;
  if (portrait == portrait_min) return;
  portrait_min = portrait;
  if (portrait) SDL_SetWindowMinimumSize(window, kMinShort, kMinLong);
  else SDL_SetWindowMinimumSize(window, kMinLong, kMinShort);
}

// A fullscreen request waits this many frames for the window manager, then is checked.
constexpr int kFullscreenGrace = 30;

struct FullscreenCheck {
  int frames_left = 0;
  int before_w = 0, before_h = 0;  // the window's size when fullscreen was asked for
  int fit_frames_left = 0;         // after leaving fullscreen: frames left to wait for the frame
};

void apply_requests(Runtime& rt, SDL_Window* window, FullscreenCheck& check) {
  Display& d = rt.display;
  if (d.want_fullscreen != d.fullscreen) {
    check = FullscreenCheck{d.want_fullscreen ? kFullscreenGrace : 0, d.window_w, d.window_h,
                            d.want_fullscreen ? 0 : kFullscreenGrace};
    SDL_SetWindowFullscreen(window, d.want_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    d.fullscreen = d.want_fullscreen;
  }
}

// Back from fullscreen the window takes its old size, which on a screen of that size puts the
// title bar on the screen and the bottom off it. Once the window manager has framed the window
// again (or has had a second to), the window and its frame are fitted to the usable area.
void fit_after_fullscreen(Runtime& rt, SDL_Window* window, FullscreenCheck& check, bool portrait_min) {
  if (check.fit_frames_left <= 0) return;
  FrameBorders frame;
  const bool framed = SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
                      (frame.top | frame.left | frame.bottom | frame.right) != 0;
  if (!framed && --check.fit_frames_left > 0) return;
  check.fit_frames_left = 0;
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &area) != 0) return;
  ScreenRect now;
  SDL_GetWindowPosition(window, &now.x, &now.y);
  SDL_GetWindowSize(window, &now.w, &now.h);
  const ScreenRect fit = fit_window(now, frame, ScreenRect{area.x, area.y, area.w, area.h},
                                    portrait_min ? kMinShort : kMinLong, portrait_min ? kMinLong : kMinShort);
  if (fit == now) return;
  SDL_SetWindowSize(window, fit.w, fit.h);
  SDL_SetWindowPosition(window, fit.x, fit.y);
  refresh_display(rt, window);
}

// A fullscreen request nobody carried out (the window still has its old size, not the one SDL
// assumes): back to the window as it really is, laid out for its own size, and given the
// keyboard, which no window manager will hand it.
void check_fullscreen(Runtime& rt, SDL_Window* window, FullscreenCheck& check) {
  if (check.frames_left <= 0 || --check.frames_left > 0) return;
  int w = 0, h = 0;
  Display& d = rt.display;
  if (!real_window_size(window, w, h) || (w == d.window_w && h == d.window_h)) return;
  if (w != check.before_w || h != check.before_h) return;  // the window manager is still at it
  SDL_SetWindowFullscreen(window, 0);
  d.fullscreen = d.want_fullscreen = false;
  SDL_SetWindowSize(window, w, h);
  SDL_RaiseWindow(window);
  SDL_SetWindowInputFocus(window);
  refresh_display(rt, window);
}

// SDL falls back to drivers that draw nowhere when there is no display; the game would then run
// unseen and still write its saves.
bool draws_nowhere(const char* driver) {
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

}  // namespace

std::string user_data_folder(std::string& why_none) {
  char* p = SDL_GetPrefPath("", "grimvale");
  if (!p) {
    why_none = SDL_GetError();  // names the folder it could not make
    if (why_none.empty()) why_none = "there is no save folder";
    return "";
  }
  std::string s(p);
  SDL_free(p);
  return s;
}

int run_window(Runtime& rt, const WindowConfig& config) {
  int init = 0;
  {
    const QuietStderr quiet(!debug_output());  // the display servers not found say so
    init = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (init != 0) {
    std::fprintf(stderr, "grimvale: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  if (draws_nowhere(SDL_GetCurrentVideoDriver())) {
    std::fprintf(stderr, "grimvale: no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                         "grimvale-headless runs the game without one\n");
    SDL_Quit();
    return 1;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  catch_quit_signals();  // a closed terminal, Ctrl+C or SIGTERM: saved like a closed window
  SDL_Window* window = SDL_CreateWindow(config.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.width, config.height,
                                        SDL_WINDOW_RESIZABLE);
  if (!window) {
    std::fprintf(stderr, "grimvale: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  canvas_attach_window(*rt.canvas, window);

  // Sound from the default device, or silence when there is none.
  rt.set_audio(Audio::device());

  SDL_SetWindowMinimumSize(window, kMinLong, kMinShort);
  bool portrait_min = false;
  FullscreenCheck fullscreen_check;

  refresh_display(rt, window);
  rt.display.want_fullscreen = rt.display.fullscreen;
  rt.start();
  apply_requests(rt, window, fullscreen_check);

  FramePacer pacer(FramePacer::Clock::now());
  while (!rt.ended()) {
    rt.input.begin_frame();
    poll_events(rt, window);
    check_fullscreen(rt, window, fullscreen_check);
    fit_after_fullscreen(rt, window, fullscreen_check, portrait_min);
    quit_on_signal(rt);
    refresh_display(rt, window);
    keep_minimum_size(window, rt.display, portrait_min);
    rt.run_frame();
    apply_requests(rt, window, fullscreen_check);

    if (rt.drawing_enabled) canvas_present(*rt.canvas);

    FramePacer::wait_until(pacer.next_deadline(FramePacer::Clock::now(), rt.display.frame_rate));
  }
  rt.set_audio(Audio::silent());  // the device closes before the window
  canvas_attach_window(*rt.canvas, nullptr);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace plat
