// Runs the real game from launch without a window or a sound device, from a script of inputs,
// and writes screenshots. For tests, tools and benchmarks; not the game's user interface.
//
//   grimvale-headless --frames N [--seed S] [--save-dir DIR] [--size WxH]
//                     [--date YYYY-MM-DDTHH:MM] [--script FILE] [--shot FRAME:FILE.png]... [--state]
//                     [--keep-alive]
// --state prints a line of key=value pairs at the end, among them the hash of everything that
// moves (the same seed and script always give the same hash); --keep-alive tops the character's
// hp up before every frame, so random play stays in its battle as long as the script lets it.
//
// Exit status: 0 when every frame ran, every screenshot was written and every save asked for
// was written; 1 when a screenshot could not be written or its frame was never reached; 2 for a
// bad argument or script; 3 when the last save asked for could not be written (the folder can't
// be used, another copy of the game holds it, the disk is full: stderr says why); 128 plus the
// signal's number after SIGTERM, SIGINT or SIGHUP, which save and end the game as the window's
// close does. Without --save-dir the run keeps its saves in a fresh temporary folder,
// removed at the end.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>


#include "core/game.h"
#include "platform/canvas.h"
#include "platform/script.h"
#include "platform/signals.h"
#include "tools/scratch_folder.h"
#include "world/o_player.h"

namespace {

int usage_error(const std::string& message) {
  std::fprintf(stderr, "grimvale-headless: %s\n", message.c_str());
  std::fprintf(stderr,
               "usage: grimvale-headless --frames N [--seed S] [--save-dir DIR] [--size WxH]\n"
               "         [--date YYYY-MM-DDTHH:MM] [--script FILE] [--shot FRAME:FILE.png]... [--state]\n"
               "         [--keep-alive]\n");
  return 2;
}

template <class T>
std::optional<T> whole(const std::string& s, T lo, T hi) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);  // refuses overflow
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

// A window no smaller than a stamp and no larger than a display can be.
constexpr int kMinSide = 16, kMaxSide = 8192;

// A script of a few hundred million frames of input fits in this; anything longer is not one.
constexpr std::size_t kMaxScriptBytes = 64u << 20;

// The script's text, or nullopt with the reason.
std::optional<std::string> read_script(const std::string& path, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "the script " + path + " is a folder";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  std::string text;
  char buf[65536];
  while (in.read(buf, sizeof buf), in.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
      error = "the script " + path + " is longer than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  return text;
}

std::optional<plat::DateTime> parse_date(const std::string& s) {
  int y, mo, d, h, mi;
  char tail;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &y, &mo, &d, &h, &mi, &tail) != 5) return std::nullopt;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h < 0 || h > 23 || mi < 0 || mi > 59) return std::nullopt;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo == 2 && d == 29 && !leap) return std::nullopt;
  return plat::DateTime{y, mo, d, h, mi, 0};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<long long> frames;
  GameConfig config;
  config.headless = true;
  std::optional<plat::DateTime> date;
  std::string script_path;
  std::multimap<long long, std::string> shots;
  bool print_state = false;
  bool keep_alive = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--state") {
      print_state = true;
      continue;
    }
    if (a == "--keep-alive") {
      keep_alive = true;
      continue;
    }
    auto v = value();
    if (!v) return usage_error(a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument '" + a + "'");
    if (a == "--frames") {
      if (!(frames = whole<long long>(*v, 0, plat::kMaxScriptFrame)))
        return usage_error("--frames must be a whole number from 0 to " + std::to_string(plat::kMaxScriptFrame));
    } else if (a == "--seed") {
      auto s = whole<std::uint64_t>(*v, 0, std::numeric_limits<std::uint64_t>::max());
      if (!s) return usage_error("--seed must be a whole number from 0 to 18446744073709551615");
      config.seed = *s;
    } else if (a == "--save-dir") {
      config.save_dir = *v;
    } else if (a == "--size") {
      auto x = v->find('x');
      auto w = x == std::string::npos ? std::nullopt : whole(v->substr(0, x), kMinSide, kMaxSide);
      auto h = x == std::string::npos ? std::nullopt : whole(v->substr(x + 1), kMinSide, kMaxSide);
      if (!w || !h)
        return usage_error("--size must be WxH, each side from " + std::to_string(kMinSide) + " to " +
                           std::to_string(kMaxSide) + ", for example 1280x720");
      config.width = static_cast<int>(*w);
      config.height = static_cast<int>(*h);
    } else if (a == "--date") {
      if (!(date = parse_date(*v))) return usage_error("--date must be YYYY-MM-DDTHH:MM");
    } else if (a == "--script") {
      script_path = *v;
    } else if (a == "--shot") {
      auto colon = v->find(':');
      auto f = colon == std::string::npos ? std::nullopt
                                          : whole<long long>(v->substr(0, colon), 1, plat::kMaxScriptFrame);
      if (!f || colon + 1 >= v->size()) return usage_error("--shot must be FRAME:FILE.png");
      shots.emplace(*f, v->substr(colon + 1));
    } else {
      return usage_error("unknown argument '" + a + "'");
    }
  }
  if (!frames) return usage_error("--frames is required");

  std::vector<plat::ScriptEvent> events;
  if (!script_path.empty()) {
    std::string error;
    const std::optional<std::string> text = read_script(script_path, error);
    if (!text) return usage_error(error);
    auto parsed = plat::parse_script(*text, error);
    if (!parsed) return usage_error(error);
    events = std::move(*parsed);
  }
  std::optional<ScratchFolder> scratch;
  if (config.save_dir.empty()) {
    // Never touch the player's own progress: a fresh folder of its own, gone at the end.
    scratch.emplace("grimvale-headless-" + std::to_string(config.seed));
    config.save_dir = scratch->path.string();
  } else {
    std::error_code ec;
    std::filesystem::create_directories(config.save_dir, ec);
    if (ec) config.save_dir_why_none = ec.message();  // the game tells it
  }

  plat::catch_quit_signals();
  Game game(config);
  if (date) game.rt.clock.set(*date, 0);
  plat::ScriptPlayer script(std::move(events));
  // Pixels are drawn only for the frames before a screenshot, enough for what fades in over
  // frames (the darkness overlay) to settle; every other frame runs its handlers undrawn.
  constexpr long long kWarmUp = 30;
  bool shots_ok = true;
  long long last = 0;
  game.rt.drawing_enabled = false;
  game.rt.start();
  for (long long f = 1; f <= *frames && !game.rt.ended(); ++f) {
    if (plat::quit_on_signal(game.rt)) game.rt.drawing_enabled = false;  // saved and ended at this frame's end
    auto due = shots.lower_bound(f);
    game.rt.drawing_enabled = due != shots.end() && due->first - f < kWarmUp;
    game.rt.input.begin_frame();
    script.feed(game.rt.input, static_cast<std::uint64_t>(f));
    if (keep_alive)
      if (o_player* hero = game.rt.first<o_player>()) hero->_hp = hero->_hp_max = 1e12;
    game.rt.run_frame();
    last = f;
    for (auto [it, end] = shots.equal_range(f); it != end; ++it)
      if (!game.rt.canvas->save_screenshot(it->second)) {
        std::fprintf(stderr, "grimvale-headless: cannot write the screenshot %s\n", it->second.c_str());
        shots_ok = false;
      }
  }
  if (plat::quit_on_signal(game.rt) && !game.rt.ended()) {  // it came with the last frame
    game.rt.drawing_enabled = false;
    game.rt.input.begin_frame();
    game.rt.run_frame();
  }
  if (print_state) {
    std::string line;
    for (auto& [k, v] : game.state_fields()) line += (line.empty() ? "" : " ") + k + "=" + v;
    std::printf("%s\n", line.c_str());
  }
  if (const int sig = plat::quit_signal()) return 128 + sig;
  for (auto it = shots.upper_bound(last); it != shots.end(); ++it) {
    std::fprintf(stderr, "grimvale-headless: warning: the screenshot %s of frame %lld was not taken: the run ended at frame %lld\n",
                 it->second.c_str(), it->first, last);
    shots_ok = false;
  }
  if (!shots_ok) return 1;
  return game.last_save_failed ? 3 : 0;
}
