// The trader's prices and purchases, and the astrologer's cards, in a battle at 1280 x 720.
#include <gtest/gtest.h>

#include "interface/window_astrolog.h"
#include "interface/window_trade.h"
#include "tests/interface/battle.h"
#include "world/o_astrolog.h"
#include "world/o_gold.h"
#include "world/o_player.h"
#include "world/o_trader.h"

namespace {

// A battle past its first level-up, so that no level-up window lies over the trader's, with
// everything unlocked, so that meeting the trader opens no unlock popup.
struct InRun : test::Battle {
  explicit InRun(const std::string& dir) : test::Battle(dir) {
    all_unlocked();
    enter(room::r_game);
    g().weapon_array[2].run_state = kWeaponOwned;
    g()._exp = 0;
    g()._lvl = 1;
    frames(2);
  }
};

constexpr double kRowX = 640;
double row_y(int i) { return 144 + 108 * i + 48; }
constexpr double kTradeClose[2] = {640, 516};

TEST(Trader, PricesFollowTheWholeNumberOfPurchases) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  Globals& g = b.g();
  struct Case {
    double hp_up, reg_up, dmg_up;
    double prices[3];
    const char* values[3];
  };
  const Case cases[] = {
      {1, 0, 1, {5, 10, 5}, {"100%", "0.0/sec", "100%"}},
      {1.01, 0.1, 1.01, {5, 10, 5}, {"101%", "0.1/sec", "101%"}},
      {1.3, 3, 1.3, {20, 40, 20}, {"130%", "3.0/sec", "130%"}},
      // Ten purchases summed in steps of 0.01 fall short of 1.1: still ten.
      {1 + 0.01 * 10 - 1e-9, 0.1 * 10 - 1e-9, 1.0999999, {10, 20, 10}, {"110%", "1.0/sec", "110%"}},
      // A damaged save can neither make a price negative nor lower it below the first.
      {-3, -1, 0.5, {5, 10, 5}, {"100%", "0.0/sec", "100%"}},
  };
  for (const Case& c : cases) {
    g._hp_up = c.hp_up;
    g._hp_reg_up = c.reg_up;
    g._dmg_up = c.dmg_up;
    for (int row = 0; row < kTradeRows; ++row) {
      EXPECT_EQ(trade_price(g, row), c.prices[row]) << c.hp_up << " row " << row;
      EXPECT_EQ(trade_value_text(g, row), c.values[row]) << c.hp_up << " row " << row;
    }
  }
}

TEST(Trader, TapsBuyWhileTheGoldLastsAndTheCloseButtonLetsTheWorldRun) {
  test::ScratchDir dir;
  InRun b(dir.str());
  Game& g = b.g();
  g._gold = 14;
  g._trade = 1;
  b.frames(2);
  EXPECT_TRUE(b.hud()._hud_open_trade);
  EXPECT_EQ(g.game_speed, 0);
  b.tap(kRowX, row_y(0));  // 5
  b.tap(kRowX, row_y(2));  // 5
  b.tap(kRowX, row_y(1));  // 10: too dear now
  EXPECT_NEAR(g._hp_up, 1.01, 1e-9);
  EXPECT_NEAR(g._dmg_up, 1.01, 1e-9);
  EXPECT_EQ(g._hp_reg_up, 0);
  EXPECT_EQ(g._gold, 4);
  // The running run keeps its maximum hp; the next one counts the purchase.
  EXPECT_EQ(g.rt.first<o_player>()->_hp_max, 100);
  b.tap(kTradeClose[0], kTradeClose[1]);
  b.frames(2);
  EXPECT_EQ(g._trade, 0);
  EXPECT_FALSE(b.hud()._hud_open_trade);
  EXPECT_EQ(g.game_speed, 1);
  // Thirty purchases on the damage row: the thirty-first costs 20.
  g._dmg_up = 1;
  g._gold = 1000;
  for (int k = 0; k < 30; ++k) ASSERT_TRUE(trade_buy(g, 2));
  EXPECT_EQ(trade_purchases(g, 2), 30);
  EXPECT_EQ(trade_price(g, 2), 20);
  EXPECT_EQ(g._gold, 1000 - 10 * 5 - 10 * 10 - 10 * 15);
}

TEST(Astrologer, RollsFollowTheirChances) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  std::array<int, kAstroOutcomes> outcomes{};
  std::array<int, 5> grades{};
  const int n = 40000;
  for (int k = 0; k < n; ++k) {
    const o_hud::AstroRoll r = astrolog_roll(b.g().rt.random);
    ++outcomes[r.outcome];
    if (r.outcome == 7) {
      EXPECT_EQ(r.grade, 1);
    } else {
      ++grades[r.grade];
    }
  }
  EXPECT_NEAR(outcomes[0] / double(n), 3.0 / 99, 0.005);
  EXPECT_NEAR(outcomes[7] / double(n), 1.0 / 99, 0.003);
  EXPECT_NEAR(outcomes[4] / double(n), 95.0 / 693, 0.01);
  const int graded = n - outcomes[7];
  EXPECT_NEAR(grades[0] / double(graded), 49.0 / 99, 0.015);
  EXPECT_NEAR(grades[4] / double(graded), 1.0 / 99, 0.003);
  EXPECT_EQ(astrolog_label({0, 4}), "+5");
  EXPECT_EQ(astrolog_label({1, 1}), "+40%");
  EXPECT_EQ(astrolog_label({8, 0}), "-10%");
  EXPECT_EQ(astrolog_label({7, 1}), "");
}

TEST(Astrologer, ACardAppliesTheRollToTheRun) {
  test::ScratchDir dir;
  InRun b(dir.str());
  Game& g = b.g();
  o_hud& hud = b.hud();
  o_player& p = *g.rt.first<o_player>();

  const int count = g.weapon_array[2].count, count_max = g.weapon_array[2].count_max;
  astrolog_apply(g, hud, {0, 4});
  EXPECT_EQ(g.weapon_array[2].count, count + 5);
  EXPECT_EQ(g.weapon_array[2].count_max, count_max + 5);
  EXPECT_EQ(hud._astro_buffs_array[0], 5);

  p._hp = 50;
  astrolog_apply(g, hud, {1, 0});  // +20 %, the hp keeps its share
  EXPECT_NEAR(p._hp_max, 120, 1e-9);
  EXPECT_NEAR(p._hp, 60, 1e-9);

  const double hp0 = g.enemy_array[0].hp;
  astrolog_apply(g, hud, {8, 1});
  EXPECT_NEAR(g.enemy_array[0].hp, hp0 * 0.8, 1e-9);

  const int coins = g.rt.count(obj::o_gold);
  astrolog_apply(g, hud, {6, 1});
  EXPECT_EQ(g.rt.count(obj::o_gold), coins + 6);
  EXPECT_EQ(hud._astro_buffs_array[6], 6);

  // Through the window: the first card shows the roll; a death card ends the run.
  g._astrolog = 1;
  b.frames(1);
  ASSERT_TRUE(hud._hud_open_astrolog);
  hud._r_ast = {7, 1};
  b.tap(419, 300);
  EXPECT_EQ(hud._hud_open_astrolog_choose, 0);
  EXPECT_EQ(hud._astro_buffs_array[7], 1);
  b.tap(525, 300);  // a second card does nothing
  EXPECT_EQ(hud._hud_open_astrolog_choose, 0);
  EXPECT_EQ(hud._astro_buffs_array[7], 1);
  b.tap(640, 0.63 * 720 + 0.04 * 720 + 36);  // the close button
  EXPECT_EQ(g._astrolog, 0);
  b.frames(3);
  EXPECT_TRUE(truth(g._gameover));
}

// The windows open when the character walks into the trader or the astrologer.
TEST(Trader, TouchingTheTraderOrTheAstrologerOpensTheirWindows) {
  test::ScratchDir dir;
  InRun b(dir.str());
  Game& g = b.g();
  const o_player& p = *g.rt.first<o_player>();
  g.rt.create<o_trader>(p.x, p.y, -p.y);
  b.frames(3);
  EXPECT_TRUE(b.hud()._hud_open_trade);
  EXPECT_EQ(g.game_speed, 0);
  b.tap(kTradeClose[0], kTradeClose[1]);
  if (o_trader* t = g.rt.first<o_trader>()) g.rt.remove(*t);  // one still standing on it would open it again
  b.frames(2);
  EXPECT_FALSE(b.hud()._hud_open_trade);
  g.rt.create<o_astrolog>(p.x, p.y, -p.y);
  b.frames(3);
  EXPECT_TRUE(b.hud()._hud_open_astrolog);
  EXPECT_EQ(b.hud()._hud_open_astrolog_choose, -1);
}

}  // namespace
