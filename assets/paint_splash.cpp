// The title art shown on the splash: a moonlit vale of graves and dead trees, the hooded
// wanderer on a hill with the lantern lit, eyes watching from the dark, and GRIMVALE carved
// in bone across the foot. It is drawn square, half the screen high, over black, so its
// edges fade into black.
//
// The menus stand in front of the same vale seen wide: a panorama that joins at its left and
// right edges, so the menus can drift along it for ever.
#include <cmath>
#include <tuple>

#include "assets/names.h"
#include "assets/painter.h"
#include "assets/painters.h"

namespace art {
namespace {

constexpr int kSize = 128;

Rgba mix(Rgba a, Rgba b, int t256) {
  auto m = [t256](int x, int y) { return static_cast<std::uint8_t>(x + (y - x) * t256 / 256); };
  return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// Ordered dithering threshold, 0 to 15.
int bayer(int x, int y) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return kBayer[y & 3][x & 3];
}

// The sky darkens upward through the night ramp in dithered bands; `horizon` is where the last
// band begins.
Rgba sky(int x, int y, int horizon = 96) {
  static constexpr Rgba kBands[4] = {shade_of(night, 3), shade_of(night, 2), shade_of(night, 1), shade_of(cloak, 2)};
  const int pos = y * 3 * 16 / horizon;  // 0 at the top, 48 near the horizon
  const int band = std::min(pos / 16, 2), frac = pos - band * 16;
  return frac > bayer(x, y) ? kBands[band + 1] : kBands[band];
}

// Heights of a hill line: value noise over x, between top and top + span.
int ridge(int x, int top, int span, int cell, std::uint32_t seed) { return top + value_noise(x, 0, cell, seed) * span / 256; }

void paint_moon(Image& img, double cx = 94, double cy = 30, double r = 15) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
      if (d < r) {
        // Lit from the top left like everything else; craters sit in the body.
        Rgba c = shade_of(bone, d < r - 2 && dx + dy > 6 ? 1 : 0);
        if (dx + dy > 14) c = shade_of(bone, 2);
        if (value_noise(x, y, 3, 0x300a) > 190) c = shade_of(bone, dx + dy > 14 ? 3 : 2);
        img.at(x, y) = c;
      } else if (d < r + 7) {
        // A pale halo, thinning outward.
        const int t = static_cast<int>((r + 7 - d) * 16 / 7);
        if (t > bayer(x, y) + 2) img.at(x, y) = mix(img.at(x, y), shade_of(spirit, 3), 110);
      }
    }
}

// A dead tree: a trunk and crooked boughs, in one dark colour.
void paint_tree(Layer& l, int x, int ground, int height, bool lean_right) {
  const Ink bark = Ink::fixed(kOutline);
  const int s = lean_right ? 1 : -1;
  l.stroke(x, ground, x + s, ground - height, 2, bark);
  l.stroke(x + s, ground - height * 2 / 3, x + s * 6, ground - height + 1, 1, bark);
  l.stroke(x + s * 6, ground - height + 1, x + s * 8, ground - height - 2, 1, bark);
  l.stroke(x, ground - height / 2, x - s * 5, ground - height * 3 / 4, 1, bark);
  l.stroke(x + s, ground - height, x - s * 2, ground - height - 4, 1, bark);
  l.stroke(x - s * 5, ground - height * 3 / 4, x - s * 6, ground - height * 3 / 4 - 3, 1, bark);
}

void paint_grave(Layer& l, int x, int ground, int h, bool cross) {
  const Ink stone_dark = Ink::fixed(mix(kOutline, shade_of(cloak, 3), 120));
  if (cross) {
    l.rect(x, ground - h - 3, 1, h + 3, stone_dark);
    l.rect(x - 2, ground - h - 1, 5, 1, stone_dark);
  } else {
    l.rect(x - 2, ground - h, 5, h, stone_dark);
    l.rect(x - 1, ground - h - 1, 3, 1, stone_dark);
  }
}

void paint_graves(Layer& l, int ground) {
  for (auto [x, h, cross] : {std::tuple{14, 7, true}, {28, 5, false}, {74, 6, false}, {86, 8, true}, {110, 6, false}})
    paint_grave(l, x, ground, h, cross);
}

// The hooded wanderer with its top-left at hx, hy, the lantern's light pooling round it.
void wanderer(Image& img, const Image& hero, int hx, int hy, int glow) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const int dx = x - (hx + 12), dy = y - (hy + 16), d2 = dx * dx + dy * dy;
      if (d2 < glow * glow) {
        const int t = (glow * glow - d2) * 16 / (glow * glow);
        if (t > bayer(x, y) / 2) img.at(x, y) = mix(img.at(x, y), shade_of(ember, 1), 20 + t * 6);
      }
    }
  draw_over(img, hero, hx, hy);
}

// GRIMVALE in a 5 x 7 letter grid, each cell two texels square.
constexpr const char* kLetters[8][7] = {
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."},  // G
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},  // I
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."},  // V
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
};

Image title() {
  constexpr int kCell = 2, kPitch = 5 * kCell + 3;
  constexpr int kWidth = 8 * kPitch - 3;
  Layer l(kWidth + 4, 7 * kCell + 8);
  for (int n = 0; n < 8; ++n)
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (kLetters[n][row][col] == '#') l.rect(2 + n * kPitch + col * kCell, 2 + row * kCell, kCell, kCell, Ink::mat(bone));
  // Blood runs from a few strokes.
  for (auto [x, len] : {std::pair{2 + kPitch + 8, 4}, {2 + 5 * kPitch + 1, 3}, {2 + 5 * kPitch + 9, 5}, {2 + 7 * kPitch + 4, 2}}) {
    l.rect(x, 2 + 7 * kCell, 1, len, Ink::mat(blood));
  }
  return render(l, Light{1});
}

Image splash(const Image& hero) {
  Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) img.at(x, y) = sky(x, y);
  // Stars, fewer toward the horizon.
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < kSize; ++x)
      if (sprinkle(x, y, 0x57a2, 6 - y / 14)) img.at(x, y) = (hash(x, y, 0x57a3) & 3) ? shade_of(steel, 1) : kWhite;
  paint_moon(img);

  // Far hills, then the near ground, each a shade darker.
  const Rgba far_hill = shade_of(cloak, 3), near_hill = mix(kOutline, shade_of(cloak, 3), 60);
  // The near hill rises to a knoll under the wanderer.
  auto ground = [](int x) {
    const int knoll = x > 34 && x < 70 ? (17 * 17 - (x - 52) * (x - 52)) / 24 : 0;
    return ridge(x, 84, 10, 14, 0xf1a8) - knoll;
  };
  for (int x = 0; x < kSize; ++x) {
    for (int y = ridge(x, 62, 16, 22, 0xf1a7); y < kSize; ++y) img.at(x, y) = far_hill;
    for (int y = ground(x); y < kSize; ++y) img.at(x, y) = near_hill;
  }
  Layer dark(kSize, kSize);
  paint_tree(dark, 9, 92, 26, true);
  paint_tree(dark, 118, 90, 30, false);
  paint_tree(dark, 100, 88, 14, true);
  paint_graves(dark, 94);
  draw_over(img, shade(dark), 0, 0);

  // The wanderer on the knoll, the lantern's light pooling round it.
  const int hx = 52 - hero.w / 2, hy = ground(52) + 1 - hero.h;
  wanderer(img, hero, hx, hy, 18);

  // Eyes in the dark below the hill.
  for (auto [x, dy] : {std::pair{20, 3}, {31, 6}, {76, 4}, {93, 7}, {108, 3}}) {
    const int y = ground(x + 1) + dy;
    img.at(x, y) = kEyeRed;
    img.at(x + 2, y) = kEyeRed;
  }

  const Image name = title();
  draw_over(img, name, (kSize - name.w) / 2, 102);

  // The edges sink into the black of the screen.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int edge = std::min(std::min(x, kSize - 1 - x), std::min(y, kSize - 1 - y));
      if (edge < 10) img.at(x, y) = mix(img.at(x, y), kBlack, (10 - edge) * 256 / 11);
    }
  return img;
}


// ---- the menus' panorama -------------------------------------------------------------------

constexpr int kPanoW = 384, kPanoH = 216;

// Value noise along x that repeats every kPanoW texels (period a multiple of the cell).
int ridge_round(int x, int top, int span, int cell, std::uint32_t seed) {
  const int n = kPanoW / cell, c = x / cell, f = x - c * cell;
  const int a = static_cast<int>(hash(c % n, 0, seed) & 255u), b = static_cast<int>(hash((c + 1) % n, 0, seed) & 255u);
  return top + (a * (cell - f) + b * f) / cell * span / 256;
}

Image panorama(const Image& hero) {
  Image img(kPanoW, kPanoH);
  for (int y = 0; y < kPanoH; ++y)
    for (int x = 0; x < kPanoW; ++x) img.at(x, y) = sky(x, y, 150);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < kPanoW; ++x)
      if (sprinkle(x, y, 0x57b2, 5 - y / 24)) img.at(x, y) = (hash(x, y, 0x57b3) & 3) ? shade_of(steel, 1) : kWhite;
  paint_moon(img, 318, 40, 17);

  // Three rows of hills, each nearer one darker; a thin mist lies in the hollows of the far one.
  const Rgba farthest = shade_of(cloak, 2), far_hill = shade_of(cloak, 3),
             near_hill = mix(kOutline, shade_of(cloak, 3), 60);
  auto ground = [](int x) {
    const int d = x - 96, knoll = d > -22 && d < 22 ? (22 * 22 - d * d) / 30 : 0;
    return ridge_round(x, 160, 14, 24, 0xf1b8) - knoll;
  };
  for (int x = 0; x < kPanoW; ++x) {
    const int back = ridge_round(x, 112, 26, 48, 0xf1b6), mid = ridge_round(x, 134, 18, 32, 0xf1b7);
    for (int y = back; y < kPanoH; ++y) img.at(x, y) = farthest;
    for (int y = mid - 5; y < mid; ++y)
      if (y > back && (mid - y) * 3 > bayer(x, y)) img.at(x, y) = mix(farthest, shade_of(spirit, 3), 36);
    for (int y = mid; y < kPanoH; ++y) img.at(x, y) = far_hill;
    for (int y = ground(x); y < kPanoH; ++y) img.at(x, y) = near_hill;
  }

  Layer dark(kPanoW, kPanoH);
  for (auto [x, h, lean] : {std::tuple{22, 34, true}, {58, 18, false}, {170, 40, false}, {214, 22, true},
                            {268, 30, true}, {352, 36, false}})
    paint_tree(dark, x, ground(x) + 2, h, lean);
  for (auto [x, h, cross] : {std::tuple{38, 7, true}, {128, 5, false}, {140, 8, true}, {188, 6, false},
                             {236, 5, false}, {246, 8, true}, {300, 6, false}, {332, 7, true}, {368, 5, false}})
    paint_grave(dark, x, ground(x) + 2, h, cross);
  draw_over(img, shade(dark), 0, 0);

  // The wanderer on the knoll with the lantern lit, as on the splash.
  const int hx = 96 - hero.w / 2, hy = ground(96) + 1 - hero.h;
  wanderer(img, hero, hx, hy, 20);

  // Eyes in the dark of the near slope.
  for (auto [x, dy] : {std::pair{44, 6}, {150, 9}, {205, 5}, {282, 12}, {322, 7}, {376, 10}}) {
    const int y = ground(x + 1) + dy;
    img.at(x, y) = kEyeRed;
    img.at(x + 2, y) = kEyeRed;
  }
  return img;
}

}  // namespace

void paint_splash(SpriteSet& out) {
  const plat::Sprite* hero = out.find(spr::s_hero_0);
  const Image art = splash(hero ? hero->frames[0] : Image(1, 1));
  out.put(spr::s_preloader_0, make_sprite({art}, Origin{kSize / 2.0, kSize / 2.0}));
  const Image wide = panorama(hero ? hero->frames[0] : Image(1, 1));
  out.put(spr::s_menu_back_0, make_sprite({wide}, Origin{kPanoW / 2.0, kPanoH / 2.0}));
}

}  // namespace art
