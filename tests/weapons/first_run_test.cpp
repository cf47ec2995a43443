// A new player's first run, played through the real game: a battle on the first map, the first
// level-up card takes the Fire staff, the fireballs kill, more level-ups come and are taken,
// the character dies, the game-over screen shows its buttons and Restart starts a new run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "core/all_objects.h"
#include "core/weapon_table.h"
#include "interface/window_lvlup.h"
#include "platform/math.h"
#include "tests/core/launch.h"

namespace {

struct Player {
  Game& g;
  bool lifting = false;  // a tap is half done: the pointer went down last frame
  bool releasing_r = false;
  double tap_x = 0, tap_y = 0;

  void tap(double x, double y) {
    g.rt.input.pointer_down(0, x, y);
    lifting = true, tap_x = x, tap_y = y;
  }
  double last_x = 0, last_y = 0;
  int turn = 0;  // frames left of walking at right angles, to get out of a dead end

  // Walks away from the enemies within reach (round in a wide circle while none is near),
  // always at full speed along the nearest of the eight key directions.
  void steer(std::uint64_t frame) {
    const o_player& p = *g.rt.first<o_player>();
    double ax = 0, ay = 0;
    g.rt.each<o_enemy>([&](o_enemy& e) {
      const double dx = p.x - e.x, dy = p.y - e.y, d2 = dx * dx + dy * dy;
      if (d2 < 200 * 200 && d2 > 0) ax += dx / d2, ay += dy / d2;
    });
    double dir = ax == 0 && ay == 0 ? frame / 200.0 * 180 / plat::kPi : plat::point_direction(0, 0, ax, ay);
    if (frame % 15 == 0) {
      if (std::hypot(p.x - last_x, p.y - last_y) < 3) turn = 30;
      last_x = p.x, last_y = p.y;
    }
    if (turn > 0) --turn, dir += 90;
    const int octant = static_cast<int>(std::floor(dir / 45 + 0.5)) & 7;  // 0 right, 2 up, 4 left, 6 down
    auto hold = [&](plat::Key k, bool on) { on ? g.rt.input.key_down(k) : g.rt.input.key_up(k); };
    hold(plat::Key::D, octant == 7 || octant == 0 || octant == 1);
    hold(plat::Key::W, octant >= 1 && octant <= 3);
    hold(plat::Key::A, octant >= 3 && octant <= 5);
    hold(plat::Key::S, octant >= 5 && octant <= 7);
  }
};

// What five minutes of play came to.
struct Tally {
  int first_picks = 0, rerolls = 0, later_picks = 0, deaths = 0, restarts = 0, without_staff = 0;
  double most_kills = 0, highest_level = 0;
  std::uint64_t state_hash = 0;  // of everything that moves, at the end
};

Tally play_five_minutes(const std::string& save_dir, std::uint64_t seed) {
  test::Launch launch{save_dir, seed};
  Game& g = launch.g();
  Player player{g};
  g._hp_up = 4;  // bought from the trader in earlier runs: the first run lasts long enough to level up
  launch.enter(room::r_game);  // the splash, the menu, then a battle on the first map

  Tally t;
  bool was_over = false;
  for (int f = 0; f < 5 * 60 * 30; ++f) {
    g.rt.input.begin_frame();
    const o_hud& hud = *g.rt.first<o_hud>();
    if (player.releasing_r) {
      g.rt.input.key_up(plat::Key::R);
      player.releasing_r = false;
    } else if (player.lifting) {
      g.rt.input.pointer_up(0, player.tap_x, player.tap_y);
      player.lifting = false;
    } else if (hud._hud_open_lvlup && hud._r_rolled) {
      // The first card of a run takes the Fire staff (a run whose first cards lack it starts
      // again with R); later ones the first card on offer.
      int pick = 0;
      if (num_eq(g._lvl, 0)) {
        pick = -1;
        for (int i = 0; i < kOfferSlots; ++i)
          if (hud._r[i].offer_kind == offer::new_weapon && hud._r[i].offer_target == 3) pick = i;
        pick < 0 ? ++t.rerolls : ++t.first_picks;
      } else {
        ++t.later_picks;
      }
      if (pick >= 0) {
        const GuiBox card = lvlup_card_box(hud._gui, pick);
        player.tap((card.x0 + card.x1) / 2, (card.y0 + card.y1) / 2);
      } else {
        g.rt.input.key_down(plat::Key::R);
        player.releasing_r = true;
      }
    } else if (truth(g._gameover)) {
      if (!was_over) ++t.deaths;
      // Once the reveal has run, the Restart button.
      if (hud._hud_open_gameover_cd <= 0) player.tap(0.6 * hud._gui.w, 0.7 * hud._gui.h);
    } else {
      player.steer(g.rt.frame());
    }
    if (was_over && !truth(g._gameover)) ++t.restarts;
    was_over = truth(g._gameover);
    // This run meets no one: the trader's and astrologer's windows and the unlock popups that
    // meetings bring would wait for a player who reads them.
    for (plat::TypeId npc : {obj::o_trader, obj::o_astrolog, obj::o_musician, obj::o_velna, obj::o_programmer,
                             obj::o_photographer, obj::o_guide})
      g.rt.each(npc, [&](plat::Instance& i) { g.rt.remove(i); });
    g.rt.run_frame();
    t.most_kills = std::max(t.most_kills, g._mobs_killed_current);
    t.highest_level = std::max(t.highest_level, g._lvl);
    if (g._lvl >= 1 && g.weapon_array[3].run_state != kWeaponOwned) ++t.without_staff;
  }
  t.state_hash = g.rt.state_hash();
  return t;
}

TEST(FirstRun, FireStaffKillsLevelsUpDiesAndTheRunStartsAgain) {
  test::ScratchDir dir;
  const Tally t = play_five_minutes(dir.str(), 11);
  EXPECT_GE(t.first_picks, 1);
  EXPECT_GE(t.later_picks, 1);
  EXPECT_GE(t.highest_level, 2);
  EXPECT_GT(t.most_kills, 20);
  EXPECT_GE(t.deaths, 1);
  EXPECT_GE(t.restarts, 1);
  EXPECT_EQ(t.first_picks, t.restarts + 1);  // every run after a death began with the Fire staff
  EXPECT_EQ(t.without_staff, 0);
}

// The weapons draw only from the game's generator and clock: one seed and one way of playing
// end in the same world.
TEST(FirstRun, TheSameSeedAndPlayEndInTheSameWorld) {
  test::ScratchDir dir;
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  EXPECT_EQ(play_five_minutes((dir / "a").string(), 5).state_hash,
            play_five_minutes((dir / "b").string(), 5).state_hash);
}

// A new player's first run on map 0 finds one of the map's chest weapons (the chest turning up
// under the character in the second minute, as the spawner's would be walked to), takes it when
// a level-up offers it, and it hurts the crowd. After the first card no other new weapon is
// taken, so new weapons stay as likely on a card as with one owned.
bool chest_weapon_found_taken_and_used(int weapon, std::uint64_t seed) {
  test::ScratchDir dir;
  test::Launch launch{dir.str(), seed};
  Game& g = launch.g();
  Player player{g};
  g._hp_up = 100;  // this run is about the weapon: the character does not die
  launch.enter(room::r_game);
  const plat::TypeId type = g.weapon_array[static_cast<std::size_t>(weapon)].area_object;
  bool found = false, used = false;
  for (int f = 0; f < 10 * 60 * 30 && !used; ++f) {
    g.rt.input.begin_frame();
    o_player& hero = *g.rt.first<o_player>();
    const o_hud& hud = *g.rt.first<o_hud>();
    if (player.lifting) {
      g.rt.input.pointer_up(0, player.tap_x, player.tap_y);
      player.lifting = false;
    } else if (hud._hud_open_popup) {
      if (hud._hud_open_popup_cd <= 0) player.tap(0.5 * hud._gui.w, 0.5 * hud._gui.h);
    } else if (hud._hud_open_lvlup && hud._r_rolled) {
      int pick = 0;
      for (int i = kOfferSlots - 1; i >= 0; --i) {
        const bool new_card = hud._r[i].offer_kind == offer::new_weapon;
        if (num_eq(g._lvl, 0) || !new_card) pick = i;
      }
      for (int i = 0; i < kOfferSlots; ++i)
        if (hud._r[i].offer_kind == offer::new_weapon && hud._r[i].offer_target == weapon) pick = i;
      const GuiBox card = lvlup_card_box(hud._gui, pick);
      player.tap((card.x0 + card.x1) / 2, (card.y0 + card.y1) / 2);
    } else {
      player.steer(g.rt.frame());
    }
    if (!found && f >= 1800 && !hud._hud_open_popup && !hud._hud_open_lvlup) {
      g.rt.create<o_chest_weapon>(hero.x, hero.y, 0)._weapon = weapon;
      found = true;
    }
    for (plat::TypeId npc : {obj::o_trader, obj::o_astrolog, obj::o_musician, obj::o_velna, obj::o_programmer,
                             obj::o_photographer, obj::o_guide})
      g.rt.each(npc, [&](plat::Instance& i) { g.rt.remove(i); });
    g.rt.run_frame();
    // Used: one of its instances has hurt an enemy.
    g.rt.each(type, [&](plat::Instance& i) { used = used || !static_cast<WeaponObject&>(i)._list_enemy_done.empty(); });
  }
  EXPECT_GE(g.weapon_array_active[static_cast<std::size_t>(weapon)].unlock_state, 1) << weapon;
  EXPECT_EQ(g.weapon_array[static_cast<std::size_t>(weapon)].run_state, kWeaponOwned) << weapon;
  return used;
}

TEST(FirstRun, EachOfTheFirstMapsChestWeaponsIsFoundTakenAndUsed) {
  {
    test::ScratchDir dir;
    test::Launch launch{dir.str(), 1};
    // The Zombie hand, the Stick and the Aspen stake: what a new player's chests on map 0 hold.
    ASSERT_EQ(weapon_chest_candidates(launch.g(), 0), (std::vector<int>{17, 55, 61}));
  }
  // A card offering a new weapon is rare (about one in five with one weapon owned): in this
  // seed's run each is offered within ten minutes.
  for (int weapon : {17, 55, 61}) EXPECT_TRUE(chest_weapon_found_taken_and_used(weapon, 2)) << weapon;
}

}  // namespace
