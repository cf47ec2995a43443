#pragma once
// The signals that ask a running game to quit: SIGTERM (the system or a supervisor), SIGINT
// (Ctrl+C) and SIGHUP (the terminal it was started from closed). Each is only noted; the frame
// loop asks the game to quit at its next frame, so progress is saved on the way out.
namespace plat {

class Runtime;

// Notes the quit signals from now on, in place of their default of ending the process at once.
void catch_quit_signals();
// The quit signal that arrived, or 0 while none has.
int quit_signal();
// Once a quit signal has come, asks the game to quit (once: the room's exit saves, then the game
// ends between frames); answers whether one has come.
bool quit_on_signal(Runtime& rt);

}  // namespace plat
