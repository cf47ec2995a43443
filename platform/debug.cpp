/*
 * Gates stderr on an environment variable and swaps its descriptor for a scope, so output that C
 * libraries write is silenced too.
 */
#include "platform/debug.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

bool debug_output() {
  const char* v = std::getenv("GRIMVALE_DEBUG");
  return v && std::strcmp(v, "1") == 0;
}

QuietStderr::QuietStderr(bool on) {
  if (!on) return;
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
}

QuietStderr::~QuietStderr() {
  // Still -1 when built with on false or when dup failed: nothing to restore.
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace plat
