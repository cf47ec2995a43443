#include "core/scr_save.h"

#include <charconv>
#include <iterator>
#include <cmath>
#include <optional>

#include "core/game.h"
#include "core/numbers.h"

namespace {

// How a file writes its numbers: the counters and options as the screen shows numbers (no
// decimals when whole, else two), the tables in the shortest form that reads back exactly.
enum class Form { Text, Number };

// A value that would break the game is put back to a safe one; every other stays as read.
double as_read(double v) { return v; }
double safe_language(double v) {  // indexes every text
  const double w = std::trunc(v);
  return w >= 0 && w <= 2 ? v : 0;
}
double safe_factor(double v) { return num_gt(v, 0) ? v : 1; }  // a factor of 0 or less breaks a run
double safe_regen(double v) { return num_lt(v, 0) ? 0 : v; }

struct Line {
  double* value;
  double (*safe)(double) = as_read;
};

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
       {{&g._gold}, {&g._gold_by_mobs}, {&g._mobs_killed}, {&g._boss_killed}, {&g._death},
        {&g._chests}, {&g._bonus_hearts}, {&g._bonus_skulls}, {&g._runes}, {&g._reincarnations},
        {&g._hp_up, safe_factor}, {&g._hp_reg_up, safe_regen}, {&g._dmg_up, safe_factor},
        {&g._speed_up, safe_factor}}},
      {kFileNames[1], Form::Text, 1,
       {{&g.option_sound}, {&g.option_controller_side}, {&g.option_language, safe_language},
        {&g.option_hp_bars}, {&g.option_dmg_show}, {&g.option_orientation}}},
      {kFileNames[2], Form::Number, 1, {}},
      {kFileNames[3], Form::Number, 30, {}},  // best times: frames in memory, seconds on disk
      {kFileNames[4], Form::Number, 1, {}},
      {kFileNames[5], Form::Number, 1, {}},
  };
  for (map_entry& m : g.map_array) files[2].lines.push_back({&m.unlock_state});
  for (map_entry& m : g.map_array) files[3].lines.push_back({&m.best_time});
  for (weapon_unlock& w : g.weapon_array_active) files[4].lines.push_back({&w.unlock_state});
  for (mega_entry& m : g.mega_array) files[5].lines.push_back({&m.beaten});
  return files;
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
    double v = *numbers[k] * file.file_unit;
    if (file.file_unit != 1 && num_eq(v, std::round(v))) v = std::round(v);  // whole frames stay whole
    const double safe = file.lines[k].safe(v);
    if (safe != v) clean = false;
    *file.lines[k].value = safe;
  }
  return clean;
}

}  // namespace

std::vector<std::string> save_file_names() { return {std::begin(kFileNames), std::end(kFileNames)}; }

void scr_save(Game& g) {
  for (const SaveFile& file : save_files(g)) {
    std::string text;
    for (const Line& line : file.lines) text += number_line(*line.value / file.file_unit, file.form);
    g.rt.save.write_atomic(file.name, text);
  }
}

void scr_load(Game& g) {
  for (SaveFile& file : save_files(g)) {
    if (!g.rt.save.exists(file.name)) continue;
    if (file.name == kFileNames[0]) g._first_start = 0;
    const std::optional<std::string> text = g.rt.save.read(file.name, kMaxFileBytes);
    if (!load_file(text.value_or(""), file)) g.rt.save.copy(file.name, std::string(file.name) + ".bad");
  }
}
