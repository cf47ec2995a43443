// Contact sheets of every registered sprite: each frame at 4x, on a dark and on a light ground,
// one PNG per family of names (sheet_enemy.png, sheet_mega.png, ...), so the art can be judged
// at a glance. A red dot marks each frame's origin.
//
//   grimvale-contact-sheet OUT_DIR [--zoom N] [--only PREFIX]   writes the sheets
//   grimvale-contact-sheet --hashes                              prints "name fingerprint" per painted sprite
// Families of fewer than three sprites share sheet_misc.png. sheet_grounds.png lays each map's
// tiles in a field about the size of the battle view, with its walls standing on it, at 2x.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/ground.h"
#include "assets/names.h"
#include "assets/sprite_set.h"
#include "core/game.h"
#include "platform/png.h"
#include "tools/sheet_text.h"

namespace {

using plat::Image;
int kZoom = 4;
using plat::Rgba;
using picture::fill;
using picture::text;

constexpr int kPad = 6;
constexpr int kMaxWidth = 1600;
constexpr Rgba kDark{30, 28, 38, 255}, kLight{206, 204, 192, 255}, kSheet{64, 62, 70, 255};
constexpr Rgba kText{236, 232, 220, 255}, kMuted{255, 120, 110, 255}, kFrameEdge{90, 88, 100, 255};

// Draws a frame at 4x over a ground colour, with its origin marked.
void frame(Image& img, int x, int y, const Image& f, const plat::Sprite& s, Rgba ground) {
  fill(img, x - 1, y - 1, f.w * kZoom + 2, f.h * kZoom + 2, kFrameEdge);
  fill(img, x, y, f.w * kZoom, f.h * kZoom, ground);
  for (int j = 0; j < f.h; ++j)
    for (int i = 0; i < f.w; ++i) {
      const Rgba p = f.at(i, j);
      if (p.a == 0) continue;
      auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * p.a + b * (255 - p.a)) / 255); };
      fill(img, x + i * kZoom, y + j * kZoom, kZoom, kZoom, Rgba{mix(p.r, ground.r), mix(p.g, ground.g), mix(p.b, ground.b), 255});
    }
  fill(img, x + static_cast<int>(s.xorigin * kZoom) - 1, y + static_cast<int>(s.yorigin * kZoom) - 1, 3, 3, Rgba{255, 0, 64, 255});
}

// The family of a name: "s_enemy_12" -> "enemy", "s_dmg_area_3_0" -> "dmg".
std::string family(const std::string& name) {
  std::string rest = name.rfind("s_", 0) == 0 ? name.substr(2) : name;
  return rest.substr(0, rest.find('_'));
}

std::string label_of(const plat::Sprite& s) {
  return s.name + " " + std::to_string(s.width()) + "x" + std::to_string(s.height()) + " " +
         std::to_string(s.frames.size()) + (s.placeholder ? " (placeholder)" : "");
}

// One sprite's block: its label over two strips of its frames, dark ground above light.
struct Block {
  const plat::Sprite* sprite;
  int per_row, w, h;
};

Block block_of(const plat::Sprite& s) {
  const int fw = s.width() * kZoom + kPad, fh = s.height() * kZoom + kPad;
  const int n = static_cast<int>(s.frames.size());
  const int per_row = std::max(1, std::min(n, (kMaxWidth - kPad) / fw));
  const int rows = (n + per_row - 1) / per_row;
  const int label_w = static_cast<int>(label_of(s).size()) * 8;
  return {&s, per_row, std::max(per_row * fw, label_w), 14 + 2 * rows * fh};
}

Image sheet(const std::vector<const plat::Sprite*>& sprites) {
  // Blocks flow left to right and wrap at the sheet's width.
  struct Placed {
    Block b;
    int x, y;
  };
  std::vector<Placed> placed;
  int x = kPad, y = kPad, line_h = 0, width = 0;
  for (const auto* s : sprites) {
    const Block b = block_of(*s);
    if (x > kPad && x + b.w > kMaxWidth) x = kPad, y += line_h + 2 * kPad, line_h = 0;
    placed.push_back({b, x, y});
    x += b.w + 3 * kPad;
    line_h = std::max(line_h, b.h);
    width = std::max(width, x);
  }
  Image img(width, y + line_h + kPad);
  fill(img, 0, 0, img.w, img.h, kSheet);
  for (const auto& p : placed) {
    const plat::Sprite& s = *p.b.sprite;
    const int fw = s.width() * kZoom + kPad, fh = s.height() * kZoom + kPad;
    const int n = static_cast<int>(s.frames.size());
    const int rows = (n + p.b.per_row - 1) / p.b.per_row;
    text(img, p.x, p.y, label_of(s), s.placeholder ? kMuted : kText);
    for (int ground = 0; ground < 2; ++ground)
      for (int i = 0; i < n; ++i) {
        const int col = i % p.b.per_row, row = i / p.b.per_row + ground * rows;
        frame(img, p.x + col * fw, p.y + 14 + row * fh, s.frames[static_cast<std::size_t>(i)], s, ground ? kLight : kDark);
      }
  }
  return img;
}

// Each map's ground as the battle shows it: tiles drawn as the ground draws them (4 and 5 three
// times as often as the others), walls on some cells, mirrored at random, the deeper first.
Image grounds(const plat::Sprites& registry) {
  constexpr int kCols = 12, kRows = 7, kCell = art::kTileSize, kZ = 2;
  constexpr int kFieldW = kCols * kCell, kFieldH = kRows * kCell;
  constexpr int kPerRow = 3;
  Image img(kPad + kPerRow * (kFieldW * kZ + kPad), kPad + (art::kMapCount + kPerRow - 1) / kPerRow * (kFieldH * kZ + 16 + kPad));
  fill(img, 0, 0, img.w, img.h, kSheet);
  for (int map = 0; map < art::kMapCount; ++map) {
    Image field(kFieldW, kFieldH);
    const plat::Sprite& tiles = registry.get(spr::s_tileset_0 + map);
    constexpr int kDraw[] = {1, 2, 3, 4, 5, 4, 5, 4, 5, 6, 7};
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        const int t = kDraw[art::hash(c, r, 7u + static_cast<std::uint32_t>(map)) % 11u];
        art::draw_over(field, tiles.frames[static_cast<std::size_t>(t) % tiles.frames.size()], c * kCell, r * kCell);
      }
    for (int r = 0; r < kRows + 1; ++r)
      for (int c = 0; c < kCols; ++c) {
        const std::uint32_t h = art::hash(c, r, 99u + static_cast<std::uint32_t>(map));
        if (h % 6u != 0u) continue;
        const plat::Sprite& wall = registry.get(art::first_wall_of(map) + static_cast<int>((h >> 4) % static_cast<std::uint32_t>(art::wall_looks_of(map))));
        const Image& f = wall.frames[(h >> 8) % wall.frames.size()];
        const bool mirror = (h >> 12) & 1u;
        const int x = c * kCell + static_cast<int>((h >> 16) % 32u), y = r * kCell + static_cast<int>((h >> 21) % 32u);
        art::draw_over(field, mirror ? art::flipped_x(f) : f, x - static_cast<int>(mirror ? f.w - 1 - wall.xorigin : wall.xorigin),
                       y - static_cast<int>(wall.yorigin));
      }
    const int ox = kPad + map % kPerRow * (kFieldW * kZ + kPad), oy = kPad + map / kPerRow * (kFieldH * kZ + 16 + kPad);
    text(img, ox, oy, "map " + std::to_string(map), kText);
    for (int y = 0; y < kFieldH; ++y)
      for (int x = 0; x < kFieldW; ++x) fill(img, ox + x * kZ, oy + 16 + y * kZ, kZ, kZ, field.at(x, y));
  }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir, only;
  bool hashes = false, bad = argc < 2;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--hashes")
      hashes = true;
    else if (a == "--zoom" && i + 1 < argc)
      kZoom = std::clamp(std::atoi(argv[++i]), 1, 16);
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else if (a.rfind("--", 0) != 0 && out_dir.empty())
      out_dir = a;
    else
      bad = true;
  }
  if (bad || (!hashes && out_dir.empty())) {
    std::fprintf(stderr, "usage: %s OUT_DIR [--zoom N] [--only PREFIX] | --hashes\n", argv[0]);
    return 2;
  }
  GameConfig config;
  config.headless = true;
  config.save_dir = (std::filesystem::temp_directory_path() / "grimvale-contact-sheet").string();
  Game game(config);
  const plat::Sprites& registry = game.rt.sprites;

  if (hashes) {
    for (plat::SpriteId id = 0; id < registry.size(); ++id)
      if (registry.valid(id) && !registry.get(id).placeholder)
        std::printf("%s %016llx\n", registry.get(id).name.c_str(),
                    static_cast<unsigned long long>(art::fingerprint(registry.get(id))));
    return 0;
  }

  const std::filesystem::path out = out_dir;
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::map<std::string, std::vector<const plat::Sprite*>> families;
  for (plat::SpriteId id = 0; id < registry.size(); ++id)
    if (registry.valid(id) && registry.get(id).name.rfind(only, 0) == 0)
      families[family(registry.get(id).name)].push_back(&registry.get(id));
  for (auto it = families.begin(); it != families.end();)
    if (it->second.size() < 3 && it->first != "misc") {
      auto& misc = families["misc"];
      misc.insert(misc.end(), it->second.begin(), it->second.end());
      it = families.erase(it);
    } else {
      ++it;
    }
  int failures = 0;
  for (const auto& [name, sprites] : families) {
    const std::string path = (out / ("sheet_" + name + ".png")).string();
    if (!plat::write_png(sheet(sprites), path)) {
      std::fprintf(stderr, "could not write %s\n", path.c_str());
      ++failures;
    }
  }
  if (std::string("s_tileset").rfind(only, 0) == 0 && !plat::write_png(grounds(registry), (out / "sheet_grounds.png").string()))
    ++failures;
  std::printf("%zu sheets in %s\n", families.size(), out.string().c_str());
  return failures ? 1 : 0;
}
