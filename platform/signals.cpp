/*
 * The signal handler only stores the signal's number; quit_on_signal, polled from ordinary code,
 * turns it into a single quit request to the runtime.
 */
#include "platform/signals.h"

#include <csignal>
#include <initializer_list>

#include "platform/runtime.h"

namespace plat {
namespace {

volatile std::sig_atomic_t g_quit_signal = 0;
bool g_quit_asked = false;

extern "C" void note_quit_signal(int sig) { g_quit_signal = sig; }

}  // namespace

void catch_quit_signals() {
  struct sigaction sa {};
  sa.sa_handler = note_quit_signal;
  sigemptyset(&sa.sa_mask);
  // System calls that a signal interrupts are restarted where possible, instead of failing with
  // EINTR.
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

int quit_signal() { return g_quit_signal; }

bool quit_on_signal(Runtime& rt) {
  if (!g_quit_signal) return false;
  if (!g_quit_asked) rt.request_quit();
  g_quit_asked = true;
  return true;
}

}  // namespace plat
