#include "core/game.h"

#include <cstdio>

#include "assets/names.h"
#include "assets/sound_set.h"
#include "assets/sprite_set.h"
#include "core/object_table.h"
#include "core/rooms.h"

Game::Game(const GameConfig& cfg) : rt(object_type_table(), room_table(), cfg.seed), config(cfg) {
  rt.set_host(this);
  rt.drawing_enabled = !cfg.headless;  // headless games draw only when asked (screenshots)
  // A headless game stands on an ordinary day, so a seed and a script replay a run exactly
  // whatever the calendar says (presents come on the year's last days and at midnight); a
  // test or the driver's --date sets another.
  if (cfg.headless) rt.clock.set({.year = 2026, .month = 6, .day = 15, .hour = 12, .minute = 0}, 0);
  rt.save = plat::SaveFolder(cfg.save_dir, cfg.save_dir_why_none);
  rt.saver.waits = !cfg.background_saves;
  rt.display.window_w = rt.display.display_w = cfg.width;
  rt.display.window_h = rt.display.display_h = cfg.height;
  for (plat::SpriteId id = 0; id < spr::count; ++id) rt.sprites.declare(id, sprite_name(id));
  art::install_sprites(rt.sprites);
  // Made in the background once a sound device asks for them; a game without one needs only
  // their lengths.
  rt.audio->set_library(std::make_shared<sfx::SoundSet>());
  // Closing the window is the exit button: progress is saved on the way out.
  rt.on_quit_request = [this] { game_exit(*this); };
}

namespace {

std::string hash_text(std::uint64_t h) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Game::state_fields() const {
  return {
      {"frame", std::to_string(rt.frame())},
      {"room", rt.room_info(rt.room()).name},
      {"instances", std::to_string(rt.instance_count())},
      {"gold", number_text(_gold)},
      {"level", number_text(_lvl)},
      {"exp", number_text(_exp)},
      {"hash", hash_text(rt.state_hash())},
  };
}
