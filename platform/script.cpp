/*
 * Turns the text of an input script into a list of events sorted by frame, then replays that list
 * into an Input. parse_script checks one line at a time and gives up at the first bad one, so a
 * caller gets the whole script or nothing. ScriptPlayer keeps a cursor into the sorted list that
 * only moves forward, so feed needs frame numbers that never go back.
 */
#include "platform/script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace plat {
namespace {

bool parse_key(const std::string& s, Key& k) {
  static constexpr std::pair<const char*, Key> kKeys[] = {
      {"W", Key::W}, {"A", Key::A}, {"S", Key::S}, {"D", Key::D}, {"R", Key::R},
      {"Esc", Key::Esc}, {"RMB", Key::Rmb}, {"F11", Key::F11}};
  for (auto& [name, key] : kKeys)
    if (s == name) {
      k = key;
      return true;
    }
  return false;
}

// The whole word must be a finite number: "12x" fails because strtod stops before its end, and
// "inf" fails isfinite. out is overwritten even on failure.
bool parse_number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

std::optional<std::vector<ScriptEvent>> parse_script(std::string_view text, std::string& error) {
  std::vector<ScriptEvent> events;
  std::istringstream in{std::string(text)};
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(line_no) + ": " + why;
      return std::nullopt;
    };
    ScriptEvent e;
    double frame;
    // The range is checked before the cast below, since converting an out-of-range double to an
    // integer is undefined; 2.5 fails the floor test.
    if (!parse_number(w[0], frame) || frame < 1 || frame > kMaxScriptFrame || frame != std::floor(frame))
      return fail("the frame must be a whole number from 1 to " + std::to_string(kMaxScriptFrame));
    e.frame = static_cast<std::uint64_t>(frame);
    // A line holding only a frame gets an empty verb and ends in the unknown-input error.
    const std::string& verb = w.size() > 1 ? w[1] : "";
    if (verb == "down" || verb == "up" || verb == "move") {
      double p;
      if (w.size() != 5) return fail("expected: FRAME " + verb + " POINTER X Y");
      if (!parse_number(w[2], p) || p < 0 || p > 15 || p != std::floor(p))
        return fail("the pointer must be 0 to 15");
      if (!parse_number(w[3], e.x) || !parse_number(w[4], e.y)) return fail("X and Y must be numbers");
      e.pointer = static_cast<int>(p);
      e.kind = verb == "down" ? ScriptEvent::Down : verb == "up" ? ScriptEvent::Up : ScriptEvent::Move;
    } else if (verb == "keydown" || verb == "keyup") {
      if (w.size() != 3) return fail("expected: FRAME " + verb + " KEY");
      if (!parse_key(w[2], e.key)) return fail("unknown key '" + w[2] + "' (W, A, S, D, R, Esc, RMB)");
      e.kind = verb == "keydown" ? ScriptEvent::KeyDown : ScriptEvent::KeyUp;
    } else {
      return fail("unknown input '" + verb + "' (down, up, move, keydown, keyup)");
    }
    events.push_back(e);
  }
  // Stable, so inputs for the same frame keep their script order: a down written before its up is
  // still fed first.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

void ScriptPlayer::feed(Input& input, std::uint64_t frame) {
  // With <=, events of a frame that was passed over are still delivered instead of blocking the
  // cursor.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const ScriptEvent& e = events_[next_++];
    switch (e.kind) {
      case ScriptEvent::Down: input.pointer_down(e.pointer, e.x, e.y); break;
      case ScriptEvent::Up: input.pointer_up(e.pointer, e.x, e.y); break;
      case ScriptEvent::Move: input.pointer_move(e.pointer, e.x, e.y); break;
      case ScriptEvent::KeyDown: input.key_down(e.key); break;
      case ScriptEvent::KeyUp: input.key_up(e.key); break;
    }
  }
}

}  // namespace plat
