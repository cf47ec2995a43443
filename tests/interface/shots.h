#pragma once
// Screens drawn for real in the three languages, in landscape and portrait. The pictures go to
// GRIMVALE_SHOT_DIR when it is set, for a person to look at; the check is that each one was
// drawn and holds more than a blank screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <tuple>

#include "tests/interface/battle.h"

namespace test {

struct ShotScreen {
  const char* name;
  void (*set_up)(Battle&);
};

// Each screen starts from a fresh game past its splash, in the menu or, with `battle`, in the
// battle room, and is set up by its own function before the picture is taken.
inline void shoot_every_screen(std::span<const ShotScreen> screens, bool battle, std::size_t min_colours) {
  ScratchDir dir;
  const char* out = std::getenv("GRIMVALE_SHOT_DIR");
  const std::filesystem::path shots = out ? std::filesystem::path(out) : dir / "shots";
  std::filesystem::create_directories(shots);
  for (const auto& [w, h, orient] : {std::tuple{1280, 720, "land"}, std::tuple{720, 1280, "port"}})
    for (int lang = 0; lang < 3; ++lang)
      for (const ShotScreen& s : screens) {
        const std::filesystem::path save = dir / ("save_" + std::string(s.name));
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        Battle b(save.string(), w, h);
        b.g().option_language = lang;
        if (battle) b.enter(room::r_game);
        s.set_up(b);
        const std::string file =
            (shots / (std::string(s.name) + "_" + orient + "_" + std::to_string(lang) + ".png")).string();
        ASSERT_TRUE(b.shot(file)) << file;
        const plat::Image img = b.g().rt.canvas->screenshot();
        std::set<std::uint32_t> colours;  // a blank or frozen screen has few
        for (int y = 0; y < img.h; y += 5)
          for (int x = 0; x < img.w; x += 5) {
            const plat::Rgba& p = img.at(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
          }
        EXPECT_GT(colours.size(), min_colours) << file;
      }
}

}  // namespace test
