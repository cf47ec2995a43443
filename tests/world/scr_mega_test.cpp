#include <gtest/gtest.h>

#include "core/rooms.h"
#include "interface/o_hud.h"
#include "tests/world/mega_fixture.h"
#include "world/o_dmg_area_bonus.h"

namespace {

using test::MegaBattle;

// The three bosses by schedule row, with the parts of them a test needs.
struct BossCase {
  const char* name;
  int row;
  double due_s, base_hp;
  plat::TypeId type;
  const char* title;
};
const BossCase kBosses[] = {
    {"Observer", 0, 900, 20000, obj::o_mega_observer, "The Observer defeated"},
    {"Worm", 1, 1500, 20000, obj::o_mega_worm, "The Worm defeated"},
    {"Cultist", 2, 2100, 30000, obj::o_mega_cultist, "The Cultist defeated"},
};

// The boss's main hitbox, whichever boss it is.
plat::InstanceId main_hitbox(MegaBattle& b, const BossCase& c) {
  if (c.type == obj::o_mega_observer) return b.g.rt.first<o_mega_observer>()->_dmg_area_0;
  if (c.type == obj::o_mega_worm) return b.g.rt.first<o_mega_worm>()->_dmg_area[0];
  return b.g.rt.first<o_mega_cultist>()->_dmg_area_0;
}

TEST(MegaHitbox, EachBossArrivesOnTimeAheadOfTheCharacterAndNothingBeatsItBeforeItsSetUp) {
  for (const BossCase& c : kBosses) {
    SCOPED_TRACE(c.name);
    MegaBattle b;
    auto& s = *b.g.rt.first<o_spawner>();
    s._time = c.due_s * 30 - 1;
    s._koef_hp = 3;
    b.frames(1);
    EXPECT_EQ(b.g.rt.count(c.type), 0);
    b.frames(1);
    ASSERT_EQ(b.g.rt.count(c.type), 1);
    const plat::Instance& boss = *b.g.rt.first(c.type);
    EXPECT_NEAR(boss.x, b.hero().x + 500, 1e-9);  // 500 px along the character's heading
    EXPECT_NEAR(boss.y, b.hero().y, 1e-9);

    // Before its deferred set-up the hitbox already holds the boss's hit points and shrugs off
    // the killing waves: a strong hit and a black wave in this frame leave the boss standing.
    o_enemy& hitbox = b.hitbox(main_hitbox(b, c));
    EXPECT_EQ(hitbox._hp_max, c.base_hp * 3);
    EXPECT_EQ(hitbox._hp, c.base_hp * 3);
    EXPECT_EQ(hitbox._is_dmg_bonus, 0);
    EXPECT_EQ(hitbox._mega, 1);
    EXPECT_EQ(hitbox._is_dmg_area, 1);
    EXPECT_EQ(hitbox._exp_amount, 500);
    EXPECT_EQ(hitbox._parent, boss.id);
    hitbox._hp -= 1000;
    b.g.rt.create<o_dmg_area_bonus>(boss.x, boss.y, boss.depth);
    b.frames(30);
    EXPECT_EQ(b.g.rt.count(c.type), 1);
    EXPECT_EQ(b.g.mega_array[static_cast<std::size_t>(c.row)].beaten, 0);
  }
}

TEST(MegaHitbox, ADefeatFlagsTheBossOpensItsPopupAndSaves) {
  for (const BossCase& c : kBosses) {
    SCOPED_TRACE(c.name);
    MegaBattle b;
    b.arrive(c.row);
    b.frames(3);
    const double exp_before = b.g._exp;
    const int kills = static_cast<int>(b.g._mobs_killed);
    b.hitbox(main_hitbox(b, c))._hp = 0;
    b.frames(1);  // the hitbox dies like an enemy: the experience and the kill are its
    EXPECT_DOUBLE_EQ(b.g._exp - exp_before, 500 * b.g.buff[buff_exp]);
    EXPECT_EQ(static_cast<int>(b.g._mobs_killed), kills + 1);
    ASSERT_EQ(b.g.rt.count(c.type), 1) << "the boss goes at its next step";
    EXPECT_EQ(b.g.mega_array[static_cast<std::size_t>(c.row)].beaten, 0);
    b.frames(1);
    EXPECT_EQ(b.g.rt.count(c.type), 0);
    EXPECT_EQ(b.g.mega_array[static_cast<std::size_t>(c.row)].beaten, 1);
    EXPECT_EQ(b.g.rt.count(obj::o_dmg_area_bonus), 1);
    const o_hud& hud = *b.g.rt.first<o_hud>();
    EXPECT_TRUE(hud._hud_open_popup);
    EXPECT_EQ(hud._hud_open_popup_text[0], c.title);
    EXPECT_EQ(b.saved_flag(c.row), "1");
  }
}

TEST(MegaHitbox, LeavingTheRoomWhileTheBossesLiveSetsNothing) {
  MegaBattle b;
  b.bring<o_mega_cultist>(2);  // all three are due by then: they come in one frame
  ASSERT_EQ(b.g.rt.count(obj::o_mega_observer), 1);
  ASSERT_EQ(b.g.rt.count(obj::o_mega_worm), 1);
  b.frames(30);
  b.g.rt.room_goto(room::r_menu);
  b.frames(1);
  for (const BossCase& c : kBosses) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(b.g.mega_array[static_cast<std::size_t>(c.row)].beaten, 0);
    EXPECT_EQ(b.saved_flag(c.row), "0");
  }
  EXPECT_FALSE(b.g.rt.first<o_hud>()->_hud_open_popup);
}

}  // namespace
