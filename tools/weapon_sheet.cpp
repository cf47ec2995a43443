// The weapon sheet: one picture per weapon row, so a weapon can be judged at a glance. A
// still crowd of 30 enemies stands around the character, who owns the weapon at count 3 and
// size 1; the battle is seen 0.5 s, 1.5 s and 3 s after the weapon's first firing, side by side
// at 2x, under the row's number and English title.
//
//   grimvale-weapon-sheet OUT_DIR [--row N]   writes weapon_<NNN>_<title>.png per row
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/battle_room.h"
#include "bench/weapon_stage.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/png.h"
#include "tools/scratch_folder.h"
#include "tools/sheet_text.h"

namespace {

using plat::Image;
using plat::Rgba;

constexpr int kCount = 3;
constexpr double kSize = 1;
constexpr int kZoom = 2;
constexpr int kShotFrames[] = {15, 45, 90};  // after the first firing
constexpr const char* kShotLabels[] = {"0.5 s", "1.5 s", "3 s"};
constexpr int kHeader = 28, kPad = 6;
constexpr Rgba kSheet{40, 38, 46, 255}, kText{236, 232, 220, 255}, kMuted{180, 176, 168, 255};

// Thirty enemies on three rings about the character, of a few kinds, standing still: no walk,
// no bite, hp to spare, and made hitboxes so nothing pushes them apart or sends them away.
void still_crowd(Game& g) {
  const o_player& hero = *g.rt.first<o_player>();
  struct Ring {
    double radius;
    int n;
  };
  int k = 0;
  for (const Ring ring : {Ring{36, 6}, Ring{64, 10}, Ring{92, 14}})
    for (int i = 0; i < ring.n; ++i, ++k) {
      const double a = (i + 0.5 * (k % 2)) * 2 * M_PI / ring.n;
      o_enemy& e = bench::place_enemy(g, k % 6, hero.x + ring.radius * std::cos(a), hero.y + ring.radius * std::sin(a));
      e._speed = 0;
      e._dmg = 0;
      e._is_dmg_area = 1;
      e._hp = e._hp_prev = e._hp_max = 1e9;
    }
}

// The window's picture resampled to kZoom x the view.
Image at_zoom(const Image& shot, const plat::View& v) {
  Image out(static_cast<int>(v.w * kZoom), static_cast<int>(v.h * kZoom));
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      out.at(x, y) = shot.at(x * shot.w / out.w, y * shot.h / out.h);
  return out;
}

void paste(Image& into, const Image& from, int x0, int y0) {
  for (int y = 0; y < from.h; ++y)
    for (int x = 0; x < from.w; ++x)
      if (into.inside(x0 + x, y0 + y)) into.at(x0 + x, y0 + y) = from.at(x, y);
}

std::string slug(const std::string& title) {
  std::string s;
  for (char c : title) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!s.empty() && s.back() != '_')
      s += '_';
  }
  while (!s.empty() && s.back() == '_') s.pop_back();
  return s;
}

// One row's picture, written into dir; false when it could not be written.
bool draw_row(int row, const std::filesystem::path& dir, const std::filesystem::path& scratch) {
  Game g(GameConfig{.seed = 1, .save_dir = scratch.string(), .headless = true});
  bench::enter_battle(g);
  bench::hold_spawner(g);
  g.rt.deactivate_type(obj::o_hud);  // the world alone: no HUD over it, nothing freezes it
  still_crowd(g);
  bench::own_weapon(g, row, kCount, kSize);

  std::vector<Image> shots;
  g.rt.run_frame();  // the first firing
  for (int f = 1, next = 0; next < 3; ++f) {
    bench::keep_world_running(g);
    const bool shot = f == kShotFrames[next];
    g.rt.drawing_enabled = shot;
    g.rt.run_frame();
    if (shot) {
      shots.push_back(at_zoom(g.rt.canvas->screenshot(), g.rt.canvas->view));
      ++next;
    }
  }
  g.rt.drawing_enabled = false;

  const int pw = shots[0].w, ph = shots[0].h;
  Image sheet(kPad + 3 * (pw + kPad), kHeader + ph + kPad);
  picture::fill(sheet, 0, 0, sheet.w, sheet.h, kSheet);
  const std::string title = g.weapon_array[static_cast<std::size_t>(row)].title[0];
  picture::text(sheet, kPad, 6, std::to_string(row) + "  " + title, kText, 3);
  for (int k = 0; k < 3; ++k) {
    const int x = kPad + k * (pw + kPad);
    paste(sheet, shots[static_cast<std::size_t>(k)], x, kHeader);
    picture::text(sheet, x + 4, kHeader + 4, kShotLabels[k], kMuted);
  }
  char name[32];
  std::snprintf(name, sizeof name, "weapon_%03d_", row);
  const auto path = dir / (name + slug(title) + ".png");
  if (!plat::write_png(sheet, path.string())) return false;
  std::printf("%s\n", path.string().c_str());
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: grimvale-weapon-sheet OUT_DIR [--row N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::filesystem::path dir = argv[1];
  int only = -1;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--row" && i + 1 < argc)
      only = std::atoi(argv[++i]);
    else
      return usage();
  }
  std::filesystem::create_directories(dir);
  const ScratchFolder scratch("grimvale-weapon-sheet");  // saves of this run only, gone at exit
  if (scratch.path.empty()) {
    std::fprintf(stderr, "cannot make a scratch folder\n");
    return 1;
  }

  std::vector<int> rows;
  for (int r = 0; r < kWeaponCount; ++r)
    if (only < 0 || r == only) rows.push_back(r);
  if (rows.empty()) {
    std::fprintf(stderr, "no weapon row of that number\n");
    return 1;
  }
  int failed = 0;
  for (int r : rows) failed += draw_row(r, dir, scratch.path) ? 0 : 1;
  if (failed) std::fprintf(stderr, "%d pictures could not be written\n", failed);
  return failed ? 1 : 0;
}
