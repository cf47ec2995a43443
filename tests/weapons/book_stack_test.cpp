// The Stack of books in a quiet battle: the set fills to the weapon count with books of every
// kind, a book keeps its hit list while it touches nothing, and only the second kind slows,
// setting the slow to 4 s outright.
#include "weapons/persistent/book_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/weapons/battle.h"
#include "weapons/weapon_rules.h"

namespace {

struct Books : ::testing::Test {
  test::WeaponBattle battle;
  Game& g = battle.g;

  void own(int count, double period) {
    weapon_entry& w = battle.row(83);
    w.run_state = kWeaponOwned;
    w.count = count;
    w.period = w.period_base = period;
    w.period_min = period / 2;
  }
  o_dmg_area_83& one() {
    own(1, 100);
    battle.frames(1);
    battle.row(83).run_state = kWeaponAvailable;
    return *battle.live<o_dmg_area_83>().at(0);
  }
  // Holds a book on an enemy: no motion, aim kept on it.
  void pin(o_dmg_area_83& b, o_enemy& e) {
    b._aim = e.id;
    b.x = e.x;
    b.y = e.y;
    b._speed_base_max = 0;
  }
  double hits(const o_enemy& e) { return std::round((1e9 - e._hp) / (500 * battle.row(83).damage)); }
};

TEST_F(Books, TheSetFillsToTheCountAndEachBookShowsItsOwnKind) {
  battle.target(150, 80);
  own(40, 3);
  battle.frames(30 * 25);
  const auto books = battle.live<o_dmg_area_83>();
  EXPECT_EQ(books.size(), 40u);
  std::set<int> kinds;
  for (const o_dmg_area_83* b : books) {
    kinds.insert(b->_kind);
    EXPECT_EQ(b->image_index, b->_kind);
    EXPECT_NEAR(b->image_xscale, 0.5 * weapon_size(g, 83), 1e-9);
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Books, ABookKeepsItsHitListWhileItTouchesNothingUntilItsTimerRunsOut) {
  o_enemy& e = battle.target(60, 0);
  o_dmg_area_83& book = one();
  pin(book, e);
  battle.frames(1);
  EXPECT_EQ(hits(e), 1);
  for (int f = 2; f <= 20; ++f) {  // away and back again within the first second
    book.x = e.x + (f % 4 < 2 ? 300 : 0);
    book.y = e.y;
    battle.frames(1);
  }
  EXPECT_EQ(hits(e), 1) << "a step without contact keeps the list";
  for (int f = 21; f <= 31; ++f) {
    book.x = e.x;
    book.y = e.y;
    battle.frames(1);
  }
  EXPECT_EQ(hits(e), 2) << "hit again once the 1 s hit-list timer ran out";
}

TEST_F(Books, OnlyTheSecondKindSlowsAndItSetsTheSlowOutright) {
  struct Case {
    int kind;
    double slow_before, slow_after;  // frames
  };
  battle.freeze(true);
  for (const Case c : {Case{1, 10 * 30, 4 * 30}, Case{1, 0, 4 * 30}, Case{0, 10 * 30, 10 * 30}, Case{2, 0, 0},
                       Case{3, 0, 0}, Case{4, 0, 0}}) {
    o_enemy& e = battle.target(60, 0);
    e._alarm[1] = c.slow_before;
    auto& book = battle.fire<o_dmg_area_83>(83);
    book._kind = c.kind;
    pin(book, e);
    battle.frames(1);
    EXPECT_EQ(e._alarm[1], c.slow_after) << "kind " << c.kind;
    EXPECT_EQ(hits(e), 1) << "kind " << c.kind;
    EXPECT_GT(e._alarm[0], 0) << "the hit flash";
    g.rt.remove(e);
    g.rt.remove(book);
  }
}

}  // namespace
