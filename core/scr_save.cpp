#include "core/scr_save.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

#include "core/game.h"
#include "core/language.h"
#include "core/numbers.h"
#include "interface/window_trade.h"

namespace {

// How a file writes its numbers: the counters and options as the screen shows numbers (no
// decimals when whole, else two), the tables in the shortest form that reads back exactly.
enum class Form { Text, Number };

// No counter passes this in play: it is a thousand a second for over thirty years. Whole
// numbers up to it are exact in a double and print without an exponent.
constexpr double kMaxCount = 1e12;
// The permanent upgrades rise only by the trader's steps, so no more of them can be bought than
// all the gold there could ever be pays for, at the trader's rising prices.
const double kMaxHpUp = 1 + 0.01 * trade_purchases_affordable(0, kMaxCount);
const double kMaxRegen = 0.1 * trade_purchases_affordable(1, kMaxCount);
const double kMaxDmgUp = 1 + 0.01 * trade_purchases_affordable(2, kMaxCount);
// Play never changes the speed factor; a file may, up to the speed the level-up's buff reaches.
constexpr double kMaxSpeedUp = 2;

// One line of a file: where its value lives and the range play can give it, in memory units,
// and whether play only ever makes it whole. A value read outside the range, or with a fraction
// where play makes none, is a damaged line: the value keeps its default.
struct Line {
  double* value;
  double lo, hi;
  bool whole = true;
};

Line counter(double& v) { return {&v, 0, kMaxCount}; }
Line flag(double& v) { return {&v, 0, 1}; }
Line unlock(double& v) { return {&v, 0, 2}; }  // locked, new, seen
// The trader's steps and the best times (seconds on disk) are fractions by nature.
Line fraction(double& v, double lo, double hi) { return {&v, lo, hi, false}; }

constexpr const char* kFileNames[] = {"_save.txt",         "_options.txt", "_maps.txt",
                                     "_maps_records.txt", "_weapons.txt", "_mega.txt"};

struct SaveFile {
  const char* name;
  Form form;
  double file_unit = 1;  // memory value = file value x file_unit
  std::vector<Line> lines;
};

std::vector<SaveFile> save_files(Globals& g) {
  std::vector<SaveFile> files = {
      {kFileNames[0], Form::Text, 1,
       {counter(g._gold), counter(g._gold_by_mobs), counter(g._mobs_killed), counter(g._boss_killed),
        counter(g._death), counter(g._chests), counter(g._bonus_hearts), counter(g._bonus_skulls),
        counter(g._runes), counter(g._reincarnations), fraction(g._hp_up, 1, kMaxHpUp),
        fraction(g._hp_reg_up, 0, kMaxRegen), fraction(g._dmg_up, 1, kMaxDmgUp),
        fraction(g._speed_up, 1, kMaxSpeedUp)}},
      {kFileNames[1], Form::Text, 1,
       {flag(g.option_sound), flag(g.option_controller_side), {&g.option_language, 0, kLanguageCount - 1},
        flag(g.option_hp_bars), flag(g.option_dmg_show), flag(g.option_orientation)}},
      {kFileNames[2], Form::Number, 1, {}},
      {kFileNames[3], Form::Number, 30, {}},  // best times: frames in memory, seconds on disk
      {kFileNames[4], Form::Number, 1, {}},
      {kFileNames[5], Form::Number, 1, {}},
  };
  for (map_entry& m : g.map_array) files[2].lines.push_back(unlock(m.unlock_state));
  for (map_entry& m : g.map_array) files[3].lines.push_back(fraction(m.best_time, 0, kMaxCount));  // frames
  for (weapon_unlock& w : g.weapon_array_active) files[4].lines.push_back(unlock(w.unlock_state));
  for (mega_entry& m : g.mega_array) files[5].lines.push_back(flag(m.beaten));
  return files;
}

// The value as written: inside its range, whatever the memory holds (not-a-number as the
// bottom), and only then in the file's unit, so the text is never infinite or negative.
double value_to_write(const Line& line, double file_unit) {
  const double v = *line.value;
  const double inside = std::isnan(v) ? line.lo : std::clamp(v, line.lo, line.hi);
  const double out = inside / file_unit;
  return std::isfinite(out) && out >= 0 ? out : line.lo / file_unit;
}

std::string number_line(double v, Form form) {
  if (form == Form::Text) return number_text(v) + "\n";
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? end : buf) + "\n";
}

// The table files hold a few kilobytes; anything past this is not progress of ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// Reads one file into its values; answers whether every line read cleanly.
bool load_file(const std::string& text, SaveFile& file) {
  const auto numbers = plat::read_numbers(text, file.lines.size());
  bool clean = numbers.size() == file.lines.size();
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (!numbers[k]) {
      clean = false;
      continue;
    }
    double v = *numbers[k] * file.file_unit;  // checked after the conversion: it may overflow
    if (file.file_unit != 1 && num_eq(v, std::round(v))) v = std::round(v);  // whole frames stay whole
    const Line& line = file.lines[k];
    if (!(v >= line.lo && v <= line.hi) || (line.whole && v != std::floor(v))) {
      clean = false;
      continue;
    }
    *line.value = v;
  }
  return clean;
}

// What keeps progress from being kept, told once on stderr and shown on the main menu while it
// lasts. Nothing overrides progress that could not be read: that is the trouble to fix first.
void save_problem(Game& g, int headline_row, const std::string& reason) {
  if (g._save_problem_row == text_row::progress_unread && headline_row != text_row::progress_unread) return;
  g._save_problem = reason;
  g._save_problem_row = headline_row;
  if (g.save_problem_told) return;
  g.save_problem_told = true;
  const char* what = headline_row == text_row::progress_unread ? "read" : "saved";
  std::fprintf(stderr, "grimvale: progress can't be %s: %s\n", what, reason.c_str());
}

// Only files that can be read are read; anything unreadable stops every save of the launch, so
// nothing is ever written over progress that is still there.
void unreadable(Game& g, const std::string& reason) {
  save_problem(g, text_row::progress_unread, reason);
  g._save_blocked = 1;
}

// Nowhere to save to, or the folder is another copy's: saving is off for the launch.
void unsavable(Game& g, const std::string& reason) {
  save_problem(g, text_row::progress_unsaved, reason);
  g._save_blocked = 1;
}

}  // namespace

std::vector<std::string> save_file_names() { return {std::begin(kFileNames), std::end(kFileNames)}; }

void scr_save(Game& g) {
  if (g._save_blocked) {  // never over files that could not be read, nor into a bad folder
    g.last_save_failed = true;
    return;
  }
  std::vector<plat::SavedFile> set;
  for (const SaveFile& file : save_files(g)) {
    std::string text;
    for (const Line& line : file.lines) text += number_line(value_to_write(line, file.file_unit), file.form);
    set.push_back({file.name, std::move(text)});
  }
  g.rt.saver.save(std::move(set));
  if (g.rt.saver.waits) scr_save_outcome(g);  // else the frames take it in once the saver reports
}

void scr_save_outcome(Game& g) {
  const std::optional<plat::SaveOutcome> outcome = g.rt.saver.take_outcome();
  if (!outcome) return;
  g.last_save_failed = !outcome->written;
  if (outcome->written) {
    g._save_problem.clear();  // a disk that was full has room again
    g._save_problem_row = 0;
  } else {
    save_problem(g, text_row::progress_unsaved, outcome->error);
  }
}

void scr_save_wait(Game& g) {
  g.rt.saver.wait();
  scr_save_outcome(g);
}

void scr_load(Game& g) {
  scr_save_wait(g);  // a game restart reads what its room exit saved
  plat::SaveFolder& folder = g.rt.save;
  // The folder is this launch's alone: a second copy of the game reads the progress and never
  // writes, finishes or removes anything there.
  const bool ours = folder.hold();
  if (!ours) {
    unsavable(g, folder.error());
    g._save_folder_taken = 1;
  }
  switch (folder.check()) {
    case plat::SaveFolder::Use::Usable: break;
    case plat::SaveFolder::Use::Unreadable: return unreadable(g, folder.error());
    case plat::SaveFolder::Use::Missing: return unsavable(g, folder.error());
    case plat::SaveFolder::Use::Unwritable: unsavable(g, folder.error()); break;
  }
  // A save cut short by a crash is finished or undone. One that can't be finished is told, and
  // its new set is what loads; every save retries it before starting a set of its own.
  if (ours && !folder.recover_set(save_file_names())) save_problem(g, text_row::progress_unsaved, folder.error());
  for (SaveFile& file : save_files(g)) {
    const plat::SaveFolder::Presence presence = folder.presence(file.name);
    if (presence == plat::SaveFolder::Presence::Missing) continue;
    if (file.name == kFileNames[0]) g._first_start = 0;
    std::optional<std::string> text;
    if (presence == plat::SaveFolder::Presence::Present) text = folder.read(file.name, kMaxFileBytes);
    if (!text) {
      unreadable(g, folder.error());
      continue;
    }
    if (!load_file(*text, file) && ours) folder.copy(file.name, std::string(file.name) + ".bad");
  }
}
