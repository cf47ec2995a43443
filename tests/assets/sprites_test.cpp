// The painted sprites: every name of the battle's actors is painted, the same pixels every
// time, with frames and origins the game can rely on, and art that survives the game's tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "assets/names.h"
#include "assets/sprite_set.h"
#include "core/game.h"
#include "tests/assets/painted.h"
#include "tests/support.h"

namespace {

using test::painted;

// Every sprite the battle's actors, pickups, NPCs and effects draw.
std::vector<plat::SpriteId> battle_sprites() {
  std::vector<plat::SpriteId> ids = {
      spr::s_preloader_0, spr::s_hero_0, spr::s_wall_0_1,
      // the bosses
      spr::s_mega_0_0, spr::s_mega_0_1, spr::s_mega_0_2, spr::s_mega_1_0, spr::s_mega_1_1, spr::s_mega_1_2,
      spr::s_mega_1_3, spr::s_mega_1_4, spr::s_mega_2_0, spr::s_mega_2_1, spr::s_mega_2_2, spr::s_mega_2_3,
      spr::s_mega_cultist_book_0, spr::s_mega_cultist_bolt_0, spr::s_mega_cultist_star_0,
      // pickups and loot
      spr::s_gold_0, spr::s_pt_gold_0, spr::s_bonus_0, spr::s_bonus_2, spr::s_chest_0, spr::s_event_present_0,
      spr::s_event_present_1, spr::s_event_present_2, spr::s_hud_present_0, spr::s_hud_present_1,
      spr::s_hud_present_2, spr::s_trap_0,
      // shots, light and particle images
      spr::s_dmg_area_enemy_0, spr::s_dmg_area_enemy_1, spr::s_light_0, spr::s_pt_grass_0,
      // NPCs and props
      spr::s_trader_0, spr::s_astrolog_0, spr::s_musician_0, spr::s_velna_0, spr::s_programmer_0,
      spr::s_photographer_0, spr::s_guide_0, spr::s_rocky_0, spr::s_no_money_0, spr::s_sponge_0,
      spr::s_amogus_0, spr::s_tardis_0,
  };
  for (int row = 0; row < 45; ++row) ids.push_back(spr::s_enemy_0 + row);
  return ids;
}

int opaque_count(const plat::Image& f) {
  int n = 0;
  for (const auto& p : f.px) n += p.a > 0;
  return n;
}

TEST(Sprites, EveryBattleNameIsPaintedAndReachesTheGame) {
  GameConfig cfg;
  cfg.headless = true;
  test::ScratchDir dir;
  cfg.save_dir = dir.str();
  Game game(cfg);
  for (plat::SpriteId id : battle_sprites()) {
    ASSERT_NE(art::painted().find(id), nullptr) << sprite_name(id) << " is not painted";
    EXPECT_FALSE(game.rt.sprites.get(id).placeholder) << sprite_name(id);
    EXPECT_EQ(game.rt.sprites.get(id).name, sprite_name(id));
  }
}

TEST(Sprites, PaintingIsDeterministic) {
  const art::SpriteSet again = art::paint_all();
  for (plat::SpriteId id = 0; id < again.size(); ++id) {
    const plat::Sprite* a = again.find(id);
    const plat::Sprite* b = art::painted().find(id);
    ASSERT_EQ(a == nullptr, b == nullptr) << sprite_name(id);
    if (a) {
      EXPECT_EQ(art::fingerprint(*a), art::fingerprint(*b)) << sprite_name(id);
    }
  }
}

// The record changes only on purpose: regenerate it with
//   build/grimvale-contact-sheet --hashes > tests/assets/sprite_fingerprints.txt
TEST(Sprites, FingerprintsMatchTheRecord) {
  std::ifstream in(GRIMVALE_SPRITE_FINGERPRINTS);
  ASSERT_TRUE(in) << "missing " << GRIMVALE_SPRITE_FINGERPRINTS;
  std::map<std::string, std::string> record;
  std::string name, hex;
  while (in >> name >> hex) record[name] = hex;
  for (plat::SpriteId id = 0; id < art::painted().size(); ++id) {
    const plat::Sprite* s = art::painted().find(id);
    if (!s) continue;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(art::fingerprint(*s)));
    EXPECT_EQ(record[s->name], buf) << s->name << " changed (or is new): look at its contact sheet, then regenerate the record";
  }
}

TEST(Sprites, FramesMasksAndOriginsFit) {
  for (plat::SpriteId id = 0; id < art::painted().size(); ++id) {
    const plat::Sprite* s = art::painted().find(id);
    if (!s) continue;
    SCOPED_TRACE(s->name);
    ASSERT_FALSE(s->frames.empty());
    for (const auto& f : s->frames) {
      EXPECT_EQ(f.w, s->width());
      EXPECT_EQ(f.h, s->height());
      EXPECT_GT(opaque_count(f), 0) << "an empty frame has no mask";
    }
    EXPECT_GE(s->xorigin, 0);
    EXPECT_LE(s->xorigin, s->width());
    EXPECT_GE(s->yorigin, 0);
    EXPECT_LE(s->yorigin, s->height());
    // Every mask touches something and lies inside the frame.
    ASSERT_FALSE(s->masks.empty());
    for (const plat::Mask& m : s->masks) {
      ASSERT_FALSE(m.empty());
      EXPECT_GE(m.left, 0);
      EXPECT_GE(m.top, 0);
      EXPECT_LT(m.right, s->width());
      EXPECT_LT(m.bottom, s->height());
      if (m.kind == plat::MaskKind::Precise) {
        EXPECT_GT(std::count(m.bits.begin(), m.bits.end(), 1), 0);
      }
    }
    // No empty margin beyond the outline: the hit box is the box of the opaque texels. HUD icons
    // are drawn into squares of the screen instead, so they may be padded to a square.
    if (s->name.rfind("s_hud_", 0) == 0) continue;
    int x0 = s->width(), y0 = s->height(), x1 = -1, y1 = -1;
    for (const auto& f : s->frames)
      for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
          if (f.at(x, y).a) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    EXPECT_LE(y0, 1);
    EXPECT_GE(y1, s->height() - 2);
  }
}

// Mean brightness (0-255) of the texels that are not outline: what the tints multiply.
double body_brightness(const plat::Image& f) {
  double sum = 0;
  int n = 0;
  for (const auto& p : f.px) {
    if (p.a < 160 || (p.r + p.g + p.b) < 3 * 40) continue;
    sum += (p.r * 299 + p.g * 587 + p.b * 114) / 1000.0;
    ++n;
  }
  return n ? sum / n : 0;
}

TEST(Sprites, EnemiesAreDistinctAnimatedAndStandOnTheirFeet) {
  std::set<std::uint64_t> looks;
  for (int row = 0; row < 45; ++row) {
    const plat::Sprite& s = painted(spr::s_enemy_0 + row);
    SCOPED_TRACE(s.name);
    EXPECT_GE(s.frames.size(), 4u) << "the start frame is random 0 to 3";
    EXPECT_EQ(s.yorigin, s.height() - 1) << "the origin is at the feet";
    EXPECT_LE(s.width(), 24);
    EXPECT_LE(s.height(), 28);
    plat::Sprite first = s;
    first.frames.resize(1);
    looks.insert(art::fingerprint(first));
    // Tints multiply the art: light grey flash, teal slow, grey stop. Dark art would vanish.
    const bool ghost = row == 7 || row == 8 || row == 9 || row == 40;
    EXPECT_GE(body_brightness(s.frames[0]), ghost ? 160 : 90);
  }
  EXPECT_EQ(looks.size(), 45u) << "every kind looks different";
}

// A turn mirrors an actor about its origin: its box lies evenly about it, so turning never moves
// an edge into a wall it touches.
TEST(Sprites, TheHeroAndEveryEnemyStandInTheMiddleOfTheirMask) {
  std::vector<plat::SpriteId> actors = {spr::s_hero_0};
  for (int row = 0; row < 45; ++row) actors.push_back(spr::s_enemy_0 + row);
  for (plat::SpriteId id : actors) {
    const plat::Sprite& s = painted(id);
    SCOPED_TRACE(s.name);
    ASSERT_EQ(s.masks.size(), 1u);
    const plat::Mask& m = s.masks[0];
    EXPECT_EQ(m.kind, plat::MaskKind::Rectangle);
    EXPECT_DOUBLE_EQ(m.left + m.right + 1, 2 * s.xorigin);
  }
}

TEST(Sprites, AnimatedPickupsAndSheetsHaveTheirFrames) {
  struct Case {
    plat::SpriteId id;
    std::size_t frames;  // at least
  };
  const Case cases[] = {
      {spr::s_gold_0, 4},           {spr::s_bonus_0, 4},           {spr::s_bonus_2, 4},
      {spr::s_event_present_0, 4},  {spr::s_event_present_1, 4},   {spr::s_event_present_2, 4},
      {spr::s_chest_0, 5},          {spr::s_trap_0, 8},            {spr::s_mega_1_3, 3},
      {spr::s_mega_cultist_book_0, 3}, {spr::s_mega_cultist_star_0, 2}, {spr::s_mega_2_2, 4},
  };
  for (const Case& c : cases) EXPECT_GE(painted(c.id).frames.size(), c.frames) << sprite_name(c.id);
}

TEST(Sprites, BossesWearMasksOfTheirShapeAndTheWormHeadIsSymmetric) {
  for (plat::SpriteId id : {spr::s_mega_0_2, spr::s_mega_1_2, spr::s_mega_1_4, spr::s_mega_2_2})
    EXPECT_EQ(painted(id).mask, plat::MaskKind::Precise) << sprite_name(id);
  // The head is turned to its heading and also mirrored by its motion: only a head symmetric
  // about its long axis looks the same both ways.
  for (plat::SpriteId id : {spr::s_mega_1_2, spr::s_mega_1_3}) {
    const plat::Sprite& s = painted(id);
    for (const auto& f : s.frames)
      for (int y = 0; y < f.h / 2; ++y)
        for (int x = 0; x < f.w; ++x) ASSERT_EQ(f.at(x, y).a > 0, f.at(x, f.h - 1 - y).a > 0) << sprite_name(id);
  }
}

TEST(Sprites, TheLightIsOpaqueInTheMiddleAndFadesToNothing) {
  const plat::Sprite& s = painted(spr::s_light_0);
  const plat::Image& f = s.frames[0];
  const int cx = static_cast<int>(s.xorigin), cy = static_cast<int>(s.yorigin);
  EXPECT_EQ(f.at(cx, cy).a, 255) << "a full-strength hole clears the darkness at its centre";
  EXPECT_EQ(f.at(cx, 0).a, 0);
  EXPECT_EQ(f.at(0, cy).a, 0);
  for (int x = cx; x + 1 < f.w; ++x) EXPECT_GE(f.at(x, cy).a, f.at(x + 1, cy).a) << "no ring at " << x;
  for (const auto& p : f.px) EXPECT_TRUE(p.r == 255 && p.g == 255 && p.b == 255) << "white, so tints work";
}

TEST(Sprites, CodelessNpcsCarryTheirOwnIdleRate) {
  // Objects with code set image_speed 0.25 themselves; the others play at the default speed.
  for (plat::SpriteId id : {spr::s_trader_0, spr::s_musician_0, spr::s_rocky_0, spr::s_tardis_0, spr::s_no_money_0})
    EXPECT_EQ(painted(id).speed, 1) << sprite_name(id);
  for (plat::SpriteId id : {spr::s_astrolog_0, spr::s_velna_0, spr::s_programmer_0, spr::s_photographer_0, spr::s_guide_0}) {
    EXPECT_LT(painted(id).speed, 0.5) << sprite_name(id);
    EXPECT_GE(painted(id).frames.size(), 4u) << sprite_name(id);
  }
}

}  // namespace
