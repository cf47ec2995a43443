#pragma once
// The window and the screen, as the game sees them. The backend refreshes the sizes every
// frame and carries out the requests (fullscreen, orientation) between frames.

namespace plat {

enum class Orientation { Any, Landscape, Portrait };

struct Display {
  int window_w = 1280, window_h = 720;    // also the GUI size
  int display_w = 1920, display_h = 1080;
  bool fullscreen = false;
  bool want_fullscreen = false;
  Orientation orientation_lock = Orientation::Any;  // honoured on touch systems only
  int frame_rate = 30;

  void set_fullscreen(bool on) { want_fullscreen = on; }
  void lock_orientation(Orientation o) { orientation_lock = o; }
};

}  // namespace plat
