#pragma once
// The desktop backend: a resizable SDL window, its events as input, frames paced in real time.
#include <string>

#include "platform/runtime.h"

namespace plat {

struct WindowConfig {
  const char* title = "GRIMVALE";
  int width = 1280, height = 720;  // the windowed size
};

// Starts the game's first room and runs frames until the game ends. Returns the exit status.
int run_window(Runtime& rt, const WindowConfig& config);

// The per-user folder for saved progress (created when missing); "" when there is none, with
// the system's reason in why_none.
std::string user_data_folder(std::string& why_none);

}  // namespace plat
