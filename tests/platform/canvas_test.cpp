// Surfaces blend opacity as they blend colour; a sprite drawn again shows what it asks for; text
// measures what it draws; a small scene composes to the same picture as its stored screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/png.h"
#include "tests/platform/platform_fixture.h"

namespace {

using Canvas = test::PlatformTest;

// ---- surfaces ---------------------------------------------------------------------------------

TEST_F(Canvas, SurfaceBlendsApplyTheSameFactorsToOpacityAsToColour) {
  struct Case {
    const char* what;
    plat::Blend blend;
    plat::Colour start;
    double start_alpha;
    plat::Colour source;
    double alpha;
    double red, opacity;  // the red channel and the opacity afterwards
  };
  const Case cases[] = {
      {"normal, half white over nothing", plat::Blend::Normal, plat::c_black, 0, plat::c_white, 0.5, 0.5, 0.25},
      {"normal, half white over black", plat::Blend::Normal, plat::c_black, 1, plat::c_white, 0.5, 0.5, 0.75},
      {"normal, opaque black over red", plat::Blend::Normal, 0x0000FF, 0.6, plat::c_black, 1, 0, 1},
      {"subtract, opaque black clears the darkness", plat::Blend::Subtract, plat::c_black, 0.45, plat::c_black, 1, 0, 0},
      {"subtract, half black halves it", plat::Blend::Subtract, plat::c_black, 0.45, plat::c_black, 0.5, 0, 0.225},
      {"subtract, black keeps the colour", plat::Blend::Subtract, plat::c_white, 1, plat::c_black, 0.5, 1, 0.5},
      {"add, a quarter white onto half black", plat::Blend::Add, plat::c_black, 0.5, plat::c_white, 0.25, 0.25, 0.5625},
      {"add, capped at one", plat::Blend::Add, plat::c_white, 1, plat::c_white, 1, 1, 1},
  };
  const plat::SurfaceId s = rt.canvas->surface_create(4, 4);
  ASSERT_TRUE(rt.canvas->surface_exists(s));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.canvas->surface_clear(s, c.start, c.start_alpha);
    rt.canvas->surface_target(s);
    rt.canvas->set_blend(c.blend);
    rt.canvas->rectangle(0, 0, 4, 4, c.source, c.alpha);
    rt.canvas->set_blend(plat::Blend::Normal);
    rt.canvas->surface_reset_target();
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const plat::Canvas::Point p = rt.canvas->surface_point(s, x, y);
        EXPECT_NEAR(p.r, c.red, 1e-4);
        EXPECT_NEAR(p.a, c.opacity, 1e-4);
      }
  }
}

TEST_F(Canvas, DarknessFilledEveryFrameSettlesAtFortyFivePercent) {
  // A black fill at 0.45 over what the surface kept from the frame before, then the surface over
  // a white world: opacity 0.45 * 0.45 + 0.55 * before, from nothing and from full darkness.
  const plat::SurfaceId s = rt.canvas->surface_create(160, 90);
  rt.canvas->view = {0, 0, 160, 90};
  auto& p = rt.create<test::Painter>(0, 0);
  p.on_draw = [&](test::Painter&) {
    rt.canvas->rectangle(0, 0, 160, 90, plat::c_white);
    rt.canvas->surface_target(s);
    rt.canvas->rectangle(0, 0, 160, 90, plat::c_black, 0.45);
    rt.canvas->surface_reset_target();
    rt.canvas->surface_draw(s, 0, 0, 160, 90);
  };
  struct Start {
    double opacity;
    std::vector<double> sequence;
  };
  const Start starts[] = {
      {0, {0.2025, 0.3139, 0.3751, 0.4088, 0.4273}},
      {1, {0.7525, 0.6164, 0.5415, 0.5003, 0.4777}},
  };
  for (const Start& st : starts) {
    SCOPED_TRACE(st.opacity);
    rt.canvas->surface_clear(s, plat::c_black, st.opacity);
    for (double want : st.sequence) {
      rt.run_frame();
      EXPECT_NEAR(rt.canvas->surface_point(s, 80, 45).a, want, 1e-3);
      // The white world shows through by what the darkness leaves.
      EXPECT_NEAR(rt.canvas->screenshot().at(160, 90).r, 255 * (1 - want), 2.0);
    }
    for (int f = 0; f < 40; ++f) rt.run_frame();
    EXPECT_NEAR(rt.canvas->surface_point(s, 0, 0).a, 0.45, 1e-4);
    EXPECT_NEAR(rt.canvas->surface_point(s, 159, 89).a, 0.45, 1e-4);
  }
}

// ---- sprites ------------------------------------------------------------------------------------

// The world keeps copies of big frames drawn again in one colour: every draw must still show the
// colour it asks for, and the sprite's new pixels once it is painted again.
TEST_F(Canvas, ABigSpriteDrawnAgainShowsItsTintAndItsNewPixels) {
  // 40 x 40: big enough that the world keeps ready copies of it.
  const plat::SpriteId id = solid_sprite(40, 40, {200, 40, 40, 255}, plat::MaskKind::Rectangle, 0, 0);
  const plat::SpriteId blue = solid_sprite(40, 40, {30, 90, 220, 255}, plat::MaskKind::Rectangle, 0, 0);
  rt.canvas->view = {0, 0, 160, 90};
  plat::Colour tint = plat::c_white;
  auto& p = rt.create<test::Painter>(0, 0);
  p.on_draw = [&](test::Painter&) {
    for (int k = 0; k < 3; ++k) rt.canvas->sprite(id, 0, 10 + 50 * k, 20, 1, 1, 0, tint, 1);
  };
  auto shown = [&](int k) { return rt.canvas->screenshot().at(2 * (30 + 50 * k), 2 * 40); };
  struct Step {
    const char* what;
    plat::Colour tint;
    bool repaint;
    plat::Rgba want;
  };
  const Step steps[] = {
      {"as painted", plat::c_white, false, {200, 40, 40, 255}},
      {"again", plat::c_white, false, {200, 40, 40, 255}},
      {"tinted green", 0x00FF00, false, {0, 40, 0, 255}},
      {"painted blue", plat::c_white, true, {30, 90, 220, 255}},
      {"blue again", plat::c_white, false, {30, 90, 220, 255}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.repaint) rt.sprites.set(id, plat::Sprite(rt.sprites.get(blue)));
    tint = step.tint;
    rt.run_frame();
    for (int k = 0; k < 3; ++k) {
      const plat::Rgba got = shown(k);
      EXPECT_EQ((std::array{got.r, got.g, got.b}), (std::array{step.want.r, step.want.g, step.want.b})) << "copy " << k;
    }
  }
}

// Opaque rectangles that cover the window in the GUI pass (the menus' backdrop) are drawn over
// what lies under them rather than blended, and when they cover it from edge to edge the world
// image under them is not drawn at all. Either way the window must show what blending them over
// the world shows: each case is drawn once with an opaque sprite and once with its twin, whose
// one clear texel lies outside the window and so takes the plain path.
TEST_F(Canvas, OpaqueRectanglesOverTheWorldShowWhatBlendingThemShows) {
  plat::Sprite solid;
  plat::Image img(16, 9);
  for (int k = 0; k < 16 * 9; ++k)
    img.px[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(k * 37), static_cast<std::uint8_t>(k * 11 + 90),
                                           static_cast<std::uint8_t>(255 - k), 255};
  solid.frames.push_back(img);
  plat::Sprite twin = solid;
  twin.frames[0].px[0].a = 0;
  const plat::SpriteId ids[2] = {rt.sprites.add(std::move(solid)), rt.sprites.add(std::move(twin))};
  rt.canvas->view = {0, 0, 160, 90};
  struct Case {
    const char* name;
    double second_x, height;  // of the second piece, and of both (the first starts at x = -124)
    plat::Colour tint = plat::c_white;
    double alpha = 1;
    plat::Blend blend = plat::Blend::Normal;
  };
  // Pieces 384 x 216 from y = -24: their first texel row lies above the window.
  const Case cases[] = {
      {"two pieces edge to edge", 260, 216},
      {"tinted grey", 260, 216, 0x8C8C8C},
      {"a pixel's gap between them", 261, 216},
      {"short of the bottom edge", 260, 200},
      {"a little transparent", 260, 216, plat::c_white, 0.9},
      {"added", 260, 216, plat::c_white, 1, plat::Blend::Add},
  };
  const Case* now = nullptr;
  int which = 0;
  auto& p = rt.create<test::Painter>(0, 0);
  p.on_draw = [&](test::Painter&) {
    rt.canvas->rectangle(0, 0, 160, 90, 0x2040E0);
    rt.canvas->circle(80, 45, 30, 0x30C060);
  };
  p.on_gui = [&](test::Painter&) {
    rt.canvas->set_blend(now->blend);
    for (double x : {-124.0, now->second_x})
      rt.canvas->sprite_stretched(ids[which], 0, x, -24, 384, now->height, now->tint, now->alpha);
    rt.canvas->set_blend(plat::Blend::Normal);
    rt.canvas->rectangle(100, 100, 140, 120, 0x808080, 0.5);  // and what the interface draws over them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    now = &c;
    plat::Image shots[2];
    for (which = 0; which < 2; ++which) {
      rt.run_frame();
      shots[which] = rt.canvas->screenshot();
    }
    ASSERT_EQ(shots[0].w, 320);
    EXPECT_TRUE(shots[0].px == shots[1].px);
  }
}

// The GUI pass uploads only the part of a page that changed: pictures and glyphs met one frame
// after another must show whole, and the glyphs exactly as when all of them are on the page
// before its first upload.
TEST_F(Canvas, PicturesAndGlyphsMetFrameByFrameShowWhole) {
  struct Other : test::PlatformTest {
    using test::PlatformTest::rt;
    void TestBody() override {}
  };
  Other fresh;
  const plat::Rgba colours[3] = {{200, 40, 40, 255}, {30, 200, 90, 255}, {60, 90, 220, 255}};
  const char* words[3] = {"ab", "Жц", "¡ñ9"};
  plat::SpriteId pictures[3];
  for (int k = 0; k < 3; ++k) pictures[k] = solid_sprite(6 + 3 * k, 5 + k, colours[k]);
  const plat::FontId font = rt.canvas->font_add(16), fresh_font = fresh.rt.canvas->font_add(16);
  int shown = 0;
  auto& p = rt.create<test::Painter>(0, 0);
  p.on_gui = [&](test::Painter&) {
    for (int k = 0; k < shown; ++k) {
      rt.canvas->sprite_stretched(pictures[k], 0, 20 + 60 * k, 20, 40, 30);
      rt.canvas->text(20 + 60 * k, 80, words[k], {.font = font});
    }
  };
  auto& q = fresh.rt.create<test::Painter>(0, 0);
  q.on_gui = [&](test::Painter&) {
    for (int k = 0; k < 3; ++k) fresh.rt.canvas->text(20 + 60 * k, 80, words[k], {.font = fresh_font});
  };
  for (shown = 1; shown <= 3; ++shown) rt.run_frame();
  for (const char* w : words) fresh.rt.canvas->prepare_text(w, {.font = fresh_font});
  fresh.rt.run_frame();
  const plat::Image a = rt.canvas->screenshot(), b = fresh.rt.canvas->screenshot();
  ASSERT_EQ(a.w, 320);
  for (int k = 0; k < 3; ++k)
    for (int y = 20; y < 50; ++y)
      for (int x = 20 + 60 * k; x < 60 + 60 * k; ++x) {
        const plat::Rgba got = a.at(x, y);
        ASSERT_EQ((std::array{got.r, got.g, got.b}), (std::array{colours[k].r, colours[k].g, colours[k].b}))
            << "picture " << k << " at " << x << "," << y;
      }
  for (int y = 70; y < 110; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << "glyphs at " << x << "," << y;
}

// ---- text ---------------------------------------------------------------------------------------

// The box of the pixels brighter than the background.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool any() const { return right >= left; }
};
Ink ink_of(const plat::Image& img) {
  Ink k;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y).g > 60) {
        k.left = std::min(k.left, x);
        k.right = std::max(k.right, x);
        k.top = std::min(k.top, y);
        k.bottom = std::max(k.bottom, y);
      }
  return k;
}

TEST_F(Canvas, TextMeasuresLinesScaleAndWrapping) {
  const plat::FontId f = rt.canvas->font_add(20);
  auto width = [&](const char* s, plat::TextStyle st) { return rt.canvas->text_width(s, st); };
  auto height = [&](const char* s, plat::TextStyle st) { return rt.canvas->text_height(s, st); };
  const plat::TextStyle one{.font = f};
  EXPECT_EQ(width("", one), 0);
  const double hello = width("Hello", one), line = height("Hello", one);
  EXPECT_GT(hello, 30);
  EXPECT_LT(hello, 80);
  EXPECT_GE(line, 20);
  EXPECT_LT(line, 30);
  EXPECT_NEAR(width("HelloHello", one), 2 * hello, 2);
  // Lines end at a line break; the widest line is the width.
  EXPECT_EQ(height("Hello\nHello\nHi", one), 3 * line);
  EXPECT_EQ(width("Hi\nHello\nHi", one), hello);
  // Glyphs are made at the drawn size, so a scaled text measures close to, not exactly, a multiple.
  EXPECT_NEAR(width("Hello", {.font = f, .scale = 2}), 2 * hello, 0.06 * 2 * hello);
  EXPECT_NEAR(height("Hello", {.font = f, .scale = 0.5}), line / 2, 2);
  // Wrapping breaks between words to stay within the width, never inside a word.
  const char* words = "The crowd closes in from every side";
  const double flat = width(words, one);
  const plat::TextStyle wrapped{.font = f, .wrap_width = 120};
  EXPECT_LE(width(words, wrapped), 120);
  EXPECT_GE(height(words, wrapped), std::ceil(flat / 120) * line);
  EXPECT_EQ(width("Unbreakable", {.font = f, .wrap_width = 10}), width("Unbreakable", one));
  // Every language of the game measures as letters, not as one replacement mark each.
  for (const char* s : {"Привет, мир", "¡Año pequeño!", "It’s here"}) {
    SCOPED_TRACE(s);
    EXPECT_GT(width(s, one), 40);
    EXPECT_EQ(height(s, one), line);
  }
}

TEST_F(Canvas, DrawnTextFillsItsMeasuredBoxByItsAlignment) {
  const plat::FontId f = rt.canvas->font_add(16);
  struct Case {
    plat::HAlign h;
    plat::VAlign v;
    double scale;
  };
  const Case cases[] = {{plat::HAlign::Left, plat::VAlign::Top, 1},
                        {plat::HAlign::Center, plat::VAlign::Middle, 1},
                        {plat::HAlign::Right, plat::VAlign::Bottom, 1},
                        {plat::HAlign::Center, plat::VAlign::Middle, 2.5}};
  auto& p = rt.create<test::Painter>(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    const plat::TextStyle st{.font = f, .scale = c.scale, .halign = c.h, .valign = c.v};
    const double x = 160, y = 90;
    p.on_gui = [&](test::Painter&) { rt.canvas->text(x, y, "Grimvale", st); };
    rt.run_frame();
    const Ink ink = ink_of(rt.canvas->screenshot());
    ASSERT_TRUE(ink.any());
    const double w = rt.canvas->text_width("Grimvale", st), h = rt.canvas->text_height("Grimvale", st);
    const double left = c.h == plat::HAlign::Left ? x : c.h == plat::HAlign::Center ? x - w / 2 : x - w;
    const double top = c.v == plat::VAlign::Top ? y : c.v == plat::VAlign::Middle ? y - h / 2 : y - h;
    EXPECT_GE(ink.left, left - 1);
    EXPECT_LE(ink.right, left + w + 1);
    EXPECT_GE(ink.top, top - 1);
    EXPECT_LE(ink.bottom, top + h + 1);
    EXPECT_GE(ink.right - ink.left + 1, 0.85 * w);  // the letters fill the width
    EXPECT_GE(ink.bottom - ink.top + 1, 0.55 * h);  // capitals and the descender of g
  }
}

// ---- the golden scene ---------------------------------------------------------------------------

// An arrow pointing right with a dark outline, so that mirroring and turning show.
plat::SpriteId arrow(plat::Runtime& rt) {
  plat::Sprite s;
  plat::Image img(16, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool shaft = x < 9 && y >= 4 && y < 8;
      const bool head = x >= 9 && std::abs(y - 5.5) < (16 - x) * 0.8;
      if (shaft || head) img.at(x, y) = plat::Rgba{240, 200, 60, 255};
    }
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      if (img.at(x, y).a && (x == 0 || y == 0 || x == 15 || y == 11 || !img.at(x - 1, y).a || !img.at(x + 1, y).a ||
                             !img.at(x, y - 1).a || !img.at(x, y + 1).a))
        img.at(x, y) = plat::Rgba{60, 30, 20, 255};
  s.frames.push_back(img);
  s.xorigin = 8;
  s.yorigin = 6;
  return rt.sprites.add(std::move(s));
}

plat::SpriteId tiles(plat::Runtime& rt) {
  plat::Sprite s;
  for (int k = 0; k < 3; ++k) {
    plat::Image img(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const auto shade = static_cast<std::uint8_t>(40 + k * 18 + ((x * 7 + y * 3) % 5) * 3);
        img.at(x, y) = plat::Rgba{static_cast<std::uint8_t>(shade / 2), shade, static_cast<std::uint8_t>(shade / 3), 255};
      }
    s.frames.push_back(img);
  }
  return rt.sprites.add(std::move(s));
}

TEST_F(Canvas, ASmallSceneMatchesItsStoredScreenshot) {
  const auto pointer = arrow(rt);
  const auto ground = tiles(rt);
  const auto layer = rt.canvas->tile_layer_create(1000, ground, 12, 8);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c) rt.canvas->tile_set(layer, c, r, 1 + (c + r) % 2 + (c * r == 6 ? 1 : 0));
  const plat::SurfaceId dark = rt.canvas->surface_create(160, 90);
  const plat::FontId font = rt.canvas->font_add(14, plat::FontFace::SansBold);
  rt.canvas->view = {0, 0, 160, 90};
  auto& p = rt.create<test::Painter>(0, 0);
  p.on_draw = [&](test::Painter&) {
    rt.canvas->sprite(pointer, 0, 30, 25);
    rt.canvas->sprite(pointer, 0, 30, 45, -1, 1);                       // mirrored
    rt.canvas->sprite(pointer, 0, 60, 35, 2, 2, 45);                    // doubled and turned up-right
    rt.canvas->sprite(pointer, 0, 95, 35, 1, 1, 0, 0xFF8040, 0.5);      // tinted blue, half seen
    rt.canvas->circle(120, 30, 10, 0x3030D0);
    rt.canvas->circle(120, 30, 14, plat::c_white, 1, true, 1.5);
    rt.canvas->ellipse(100, 55, 140, 70, 0x40C040, 0.7);
    rt.canvas->triangle(10, 80, 30, 60, 50, 80, 0xC0C0C0);
    rt.canvas->line(55, 60, 90, 85, 3, 0x00FFFF);
    rt.canvas->round_rectangle(60, 62, 95, 80, 5, 0x804080, 1, true, 2);
    // The darkness with a light hole, as the battle draws it.
    rt.canvas->surface_target(dark);
    rt.canvas->surface_clear(dark, plat::c_black, 0.45);
    rt.canvas->set_blend(plat::Blend::Subtract);
    rt.canvas->circle(120, 30, 22, plat::c_black, 1);
    rt.canvas->set_blend(plat::Blend::Normal);
    rt.canvas->surface_reset_target();
    rt.canvas->surface_draw(dark, 0, 0, 160, 90);
  };
  p.on_gui = [&](test::Painter&) {
    rt.canvas->round_rectangle(8, 140, 312, 174, 8, 0x302020, 0.85);
    rt.canvas->rectangle(16, 148, 16 + 150, 156, 0x00C000);
    rt.canvas->rectangle(16, 148, 16 + 200, 156, plat::c_white, 1, true, 1);
    rt.canvas->sprite_stretched(pointer, 0, 250, 144, 48, 24, 0xFFFFFF, 1);
    rt.canvas->text(160, 4, "Привет ¡Año! It’s 12:34", {.font = font, .halign = plat::HAlign::Center,
                                                        .outline = 1});
  };
  rt.run_frame();
  const plat::Image shot = rt.canvas->screenshot();
  ASSERT_EQ(shot.w, 320);

  const std::string golden = (std::filesystem::path(__FILE__).parent_path() / "golden_small_scene.png").string();
  if (const char* update = std::getenv("GRIMVALE_UPDATE_GOLDEN"); update && *update == '1') {
    ASSERT_TRUE(plat::write_png(shot, golden));
    GTEST_SKIP() << "wrote " << golden;
  }
  const plat::Image want = plat::read_png(golden);
  ASSERT_EQ(want.w, shot.w) << "no stored screenshot at " << golden << " (GRIMVALE_UPDATE_GOLDEN=1 writes it)";
  ASSERT_EQ(want.h, shot.h);
  // Fonts may hint a little differently between library versions: a few pixels may differ,
  // and those only a little on average.
  int off = 0;
  long long total = 0;
  for (std::size_t k = 0; k < shot.px.size(); ++k) {
    const plat::Rgba a = shot.px[k], b = want.px[k];
    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    total += d;
    if (d > 24) ++off;
  }
  const double share = static_cast<double>(off) / static_cast<double>(shot.px.size());
  if (share > 0.004 || total > 2 * static_cast<long long>(shot.px.size())) {
    const std::string got = (std::filesystem::temp_directory_path() / "grimvale_small_scene_got.png").string();
    plat::write_png(shot, got);
    ADD_FAILURE() << off << " pixels differ (" << share * 100 << " %); this frame is in " << got;
  }
}

}  // namespace
