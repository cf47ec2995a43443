#pragma once
// Whether the terminal may hear the game's chatter: the sound and window libraries' probing of
// devices and the ads provider's answers reach stderr only when GRIMVALE_DEBUG=1 is set.

namespace plat {

bool debug_output();

// Points stderr at /dev/null while it lives (when `on`), then back where it was: for libraries
// that probe noisily.
class QuietStderr {
 public:
  explicit QuietStderr(bool on);
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace plat
