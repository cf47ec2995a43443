#pragma once
// Scripted input for headless runs, one input a line:
//   FRAME down|up|move POINTER X Y     pointers 0 to 15, GUI coordinates
//   FRAME keydown|keyup KEY            W, A, S, D, R, Esc, RMB
// '#' starts a comment. Each line takes effect just before its frame runs (frames count from 1).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace plat {

// The last frame a script may name (and a headless run may last).
inline constexpr long long kMaxScriptFrame = 100000000;

struct ScriptEvent {
  enum Kind { Down, Up, Move, KeyDown, KeyUp } kind = Down;
  std::uint64_t frame = 0;
  int pointer = 0;
  double x = 0, y = 0;
  Key key = Key::W;
};

// The events in frame order, or nullopt with a message naming the bad line.
std::optional<std::vector<ScriptEvent>> parse_script(std::string_view text, std::string& error);

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // Feeds every event of this frame into the input.
  void feed(Input& input, std::uint64_t frame);

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace plat
