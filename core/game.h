#pragma once
// One running game: the runtime with its instances and rooms, the game's globals, the painted
// sprites and synthesised sounds. A test makes a Game, runs frames, looks inside, drops it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/scr_dmg.h"
#include "platform/runtime.h"
#include "weapons/weapon_world.h"

struct GameConfig {
  std::uint64_t seed = 1;  // the launch seed: every random draw of the game follows from it
  std::string save_dir;    // the folder of the six progress files
  bool headless = false;   // no window: as fast as possible, nothing drawn unless asked
  int width = 1280, height = 720;
  // Saves are written while the frames go on; else each save is on disk before the frame goes on,
  // so runs and tests see its outcome in the same frame.
  bool background_saves = false;
  std::string save_dir_why_none = "";  // why there is no save folder, or why it could not be made
};

class Game : public Globals {
 public:
  explicit Game(const GameConfig& config);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  plat::Runtime rt;
  GameConfig config;
  DmgScratch dmg_scratch;
  bool save_problem_told = false;  // stderr has heard why progress can't be saved (once a launch)
  bool last_save_failed = false;   // the last save asked for was not written
  WeaponWorld weapon_world;        // which types are weapons, block shots, shine

  // key=value pairs of the state the headless driver prints.
  std::vector<std::pair<std::string, std::string>> state_fields() const;
};
