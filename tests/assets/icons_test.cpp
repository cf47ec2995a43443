// The interface's pictures: every name the menus, cards and HUD draw is painted with the frames
// they ask for, and the 112 weapon icons are each their own, with silhouettes that match them.
#include <gtest/gtest.h>

#include <string>

#include "assets/icons.h"
#include "assets/names.h"
#include "assets/sprite_set.h"
#include "tests/assets/painted.h"

namespace {

using test::painted;

TEST(Icons, EveryInterfacePictureIsPaintedWithItsFrames) {
  const struct {
    plat::SpriteId id;
    std::size_t frames;  // 0: any number
  } kDrawn[] = {
      {spr::s_weapon_icon_0, 112}, {spr::s_weapon_hud_0, 112}, {spr::s_weapon_lock_0, 0}, {spr::s_map_preview_0, 14},
      {spr::s_hud_gold_0, 0},      {spr::s_hud_gold_plus_0, 0}, {spr::s_hud_chest_0, 0},  {spr::s_hud_skull_0, 0},
      {spr::s_hud_grave_0, 0},     {spr::s_hud_lock_0, 2},     {spr::s_hud_pause_0, 0},  {spr::s_hud_language_0, 3},
      {spr::s_hud_astrolog_0, 0},  {spr::s_up_0, 4},           {spr::s_refresh_0, 0},    {spr::s_buff_0, 9},
      {spr::s_weapon_upgrade_0, 4}, {spr::s_astro_0, 9},
  };
  for (const auto& d : kDrawn) {
    const plat::Sprite& s = painted(d.id);
    SCOPED_TRACE(sprite_name(d.id));
    EXPECT_FALSE(s.placeholder);
    if (d.frames) { EXPECT_EQ(s.frames.size(), d.frames); }
    // Frames of a sheet show different things (a buff, a flag, an outcome each); only shadows
    // may share a shape (every scroll casts the same one).
    if (d.id == spr::s_weapon_hud_0) continue;
    for (std::size_t a = 0; a < s.frames.size(); ++a)
      for (std::size_t b = a + 1; b < s.frames.size(); ++b) EXPECT_NE(s.frames[a].px, s.frames[b].px) << a << " and " << b;
  }
}

int differing_texels(const plat::Image& a, const plat::Image& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i) n += !(a.px[i] == b.px[i]);
  return n;
}

TEST(Icons, TheWeaponIconsArePairwiseDistinctAndTheirShadowsFitThem) {
  const plat::Sprite& icons = painted(spr::s_weapon_icon_0);
  const plat::Sprite& shadows = painted(spr::s_weapon_hud_0);
  ASSERT_EQ(icons.frames.size(), static_cast<std::size_t>(art::kWeaponIcons));
  ASSERT_EQ(shadows.frames.size(), icons.frames.size());
  for (int a = 0; a < art::kWeaponIcons; ++a) {
    const plat::Image& icon = icons.frames[static_cast<std::size_t>(a)];
    EXPECT_EQ(icon.w, icon.h) << "icons are drawn in square cells";
    // Not a texel or two apart: every icon differs from every other in a good part of its picture.
    for (int b = a + 1; b < art::kWeaponIcons; ++b)
      EXPECT_GE(differing_texels(icon, icons.frames[static_cast<std::size_t>(b)]), 40) << "icons " << a << " and " << b;
    const plat::Image& shadow = shadows.frames[static_cast<std::size_t>(a)];
    ASSERT_EQ(shadow.w, icon.w);
    ASSERT_EQ(shadow.h, icon.h);
    for (std::size_t i = 0; i < icon.px.size(); ++i) ASSERT_EQ(shadow.px[i].a, icon.px[i].a) << "icon " << a;
  }
}

}  // namespace
