// Masks worked out from the pixels, the hit-sprite copy with its one rectangle, placeholders.
#include "platform/sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Frames of 12 x 10, each with one block of pixels of the given alpha.
struct Block {
  int left, top, right, bottom;  // inclusive
  std::uint8_t alpha = 255;
};
plat::Sprite sprite_of(const std::vector<std::vector<Block>>& frames, plat::MaskKind kind, bool per_frame) {
  plat::Sprite s;
  for (const auto& blocks : frames) {
    plat::Image img(12, 10);
    for (const Block& b : blocks)
      for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) img.at(x, y) = plat::Rgba{10, 20, 30, b.alpha};
    s.frames.push_back(img);
  }
  s.mask = kind;
  s.mask_per_frame = per_frame;
  s.xorigin = 6;
  s.yorigin = 9;
  return s;
}

void expect_box(const plat::Mask& m, int l, int t, int r, int b) {
  EXPECT_EQ(m.left, l);
  EXPECT_EQ(m.top, t);
  EXPECT_EQ(m.right, r);
  EXPECT_EQ(m.bottom, b);
}

TEST(SpriteMasks, BoxesBoundThePixelsAboveTheTolerance) {
  // One mask over both frames bounds the pixels of both.
  plat::Sprite shared = sprite_of({{{2, 3, 4, 5}}, {{7, 1, 9, 2}}}, plat::MaskKind::Rectangle, false);
  shared.build_masks();
  ASSERT_EQ(shared.masks.size(), 1u);
  expect_box(shared.mask_at(0), 2, 1, 9, 5);
  EXPECT_EQ(&shared.mask_at(1), &shared.mask_at(0));

  // A mask per frame follows each frame; frames wrap and fractions are cut.
  plat::Sprite each = sprite_of({{{2, 3, 4, 5}}, {{7, 1, 9, 2}}}, plat::MaskKind::Rectangle, true);
  each.build_masks();
  ASSERT_EQ(each.masks.size(), 2u);
  expect_box(each.mask_at(0), 2, 3, 4, 5);
  expect_box(each.mask_at(1.9), 7, 1, 9, 2);
  expect_box(each.mask_at(2.2), 2, 3, 4, 5);
  expect_box(each.mask_at(-1), 7, 1, 9, 2);

  // Faint pixels fall below a tolerance; an all-clear frame has an empty mask that holds nothing.
  plat::Sprite faint = sprite_of({{{0, 0, 11, 9, 40}, {5, 5, 6, 6, 200}}, {}}, plat::MaskKind::Rectangle, true);
  faint.alpha_tolerance = 50;
  faint.build_masks();
  expect_box(faint.mask_at(0), 5, 5, 6, 6);
  EXPECT_TRUE(faint.mask_at(1).empty());
  EXPECT_FALSE(faint.mask_at(1).holds(0.5, 0.5));

  // A box given by hand, clipped to the frame.
  plat::Sprite manual = sprite_of({{{2, 3, 4, 5}}}, plat::MaskKind::Rectangle, false);
  manual.bbox_auto = false;
  manual.bbox_left = -3;
  manual.bbox_top = 1;
  manual.bbox_right = 20;
  manual.bbox_bottom = 4;
  manual.build_masks();
  expect_box(manual.mask_at(0), 0, 1, 11, 4);
}

TEST(SpriteMasks, KindsHoldTheirShapeInsideTheBox) {
  // An L: a bar down the left and a foot along the bottom.
  const std::vector<std::vector<Block>> ell{{{1, 1, 2, 8}, {1, 7, 10, 8}}};
  plat::Sprite precise = sprite_of(ell, plat::MaskKind::Precise, false);
  precise.build_masks();
  const plat::Mask& p = precise.mask_at(0);
  expect_box(p, 1, 1, 10, 8);
  EXPECT_TRUE(p.holds(1.5, 1.5));
  EXPECT_TRUE(p.holds(10.9, 8.9));
  EXPECT_FALSE(p.holds(6.5, 3.5));  // inside the box, outside the L
  EXPECT_FALSE(p.holds(11.0, 8.5));  // a pixel covers x to x + 1, no further

  plat::Sprite rect = sprite_of(ell, plat::MaskKind::Rectangle, false);
  rect.build_masks();
  EXPECT_TRUE(rect.mask_at(0).holds(6.5, 3.5));

  plat::Sprite round = sprite_of(ell, plat::MaskKind::Ellipse, false);
  round.build_masks();
  EXPECT_TRUE(round.mask_at(0).holds(6, 5));     // the centre of the box
  EXPECT_FALSE(round.mask_at(0).holds(1.2, 1.2));  // a corner of it
}

TEST(SpriteRegistry, HitCopiesGetOneRectangleOverEveryFrameAndGoWhenFreed) {
  plat::Sprites reg;
  reg.declare(3, "s_thing_0");
  plat::Sprite painted = sprite_of({{{4, 2, 5, 6}}, {{1, 5, 3, 9}}, {{8, 0, 8, 0, 1}}}, plat::MaskKind::Precise, true);
  reg.set(3, std::move(painted));
  const plat::SpriteId copy = reg.duplicate_with_rectangle_mask(3);
  ASSERT_TRUE(reg.valid(copy));
  EXPECT_NE(copy, 3);
  EXPECT_EQ(reg.live_copies(), 1);
  const plat::Sprite& c = reg.get(copy);
  ASSERT_EQ(c.masks.size(), 1u);
  EXPECT_EQ(c.masks[0].kind, plat::MaskKind::Rectangle);
  expect_box(c.masks[0], 1, 0, 8, 9);  // even the faintest pixel counts
  EXPECT_EQ(c.frame_count(), 3);
  EXPECT_EQ(c.xorigin, 6);
  EXPECT_EQ(c.yorigin, 9);
  // The source keeps its own masks.
  EXPECT_EQ(reg.get(3).masks.size(), 3u);
  EXPECT_EQ(reg.get(3).mask_at(0).kind, plat::MaskKind::Precise);

  reg.free(copy);
  EXPECT_FALSE(reg.valid(copy));
  EXPECT_EQ(reg.live_copies(), 0);
  EXPECT_TRUE(reg.get(copy).mask_at(0).empty());
  reg.free(3);  // a painted sprite stays
  EXPECT_TRUE(reg.valid(3));
  EXPECT_EQ(reg.duplicate_with_rectangle_mask(99), plat::no_sprite);
}

TEST(SpriteRegistry, UnpaintedNamesShowAPlaceholderThatCollides) {
  plat::Sprites reg;
  reg.declare(0, "s_hero_0");
  reg.declare(1, "s_light_0");
  EXPECT_EQ(reg.find("s_light_0"), 1);
  EXPECT_EQ(reg.find("s_nothing"), plat::no_sprite);
  const plat::Sprite& p = reg.get(1);
  EXPECT_TRUE(p.placeholder);
  EXPECT_EQ(p.width(), 16);
  EXPECT_EQ(p.height(), 16);
  expect_box(p.mask_at(0), 0, 0, 15, 15);
  const std::uint64_t before = reg.version(1);
  reg.set(1, sprite_of({{{0, 0, 3, 3}}}, plat::MaskKind::Rectangle, false));
  EXPECT_FALSE(reg.get(1).placeholder);
  EXPECT_EQ(reg.get(1).name, "s_light_0");
  EXPECT_NE(reg.version(1), before);
  reg.declare(1, "s_light_0");  // declaring again keeps the painting
  EXPECT_FALSE(reg.get(1).placeholder);
}

}  // namespace
