#pragma once
// A quiet battle that brings a boss through the spawner's schedule, with a character of vast
// hit points and no regeneration, so every hp it loses is a boss's hit.
#include <string>
#include <vector>

#include "tests/core/saved_line.h"
#include "tests/world/battle_fixture.h"
#include "world/o_enemy.h"
#include "world/o_mega_cultist.h"
#include "world/o_mega_observer.h"
#include "world/o_mega_worm.h"

namespace test {

struct MegaBattle : QuietBattle {
  static constexpr double kHeroHp = 1e6;

  MegaBattle() {
    all_unlocked();
    o_player& p = hero();
    p._hp = p._hp_max = p._hp_prev = kHeroHp;
    g.buff[buff_hp_regen] = 0;
    g._hp_reg_up = 0;
  }
  // The spawner brings the boss of schedule row k in the next frame, with these factors.
  void arrive(int row, double koef_hp = 1, double koef_dmg = 1) {
    auto& s = *g.rt.first<o_spawner>();
    s._time = s._mega_array[static_cast<std::size_t>(row)].due_time;
    s._koef_hp = koef_hp;
    s._koef_dmg = koef_dmg;
    frames(1);
  }
  template <class Boss>
  Boss& bring(int row, double koef_hp = 1, double koef_dmg = 1) {
    arrive(row, koef_hp, koef_dmg);
    return *g.rt.first<Boss>();
  }
  o_enemy& hitbox(plat::InstanceId id) { return *g.rt.find<o_enemy>(id); }
  // The hp the character lost in each of n frames.
  std::vector<double> losses(int n) {
    std::vector<double> out;
    for (int k = 0; k < n; ++k) {
      const double before = hero()._hp;
      frames(1);
      out.push_back(before - hero()._hp);
    }
    return out;
  }
  // The line of "_mega.txt" for boss slot k, as last saved.
  std::string saved_flag(int slot) { return saved_line(dir, "_mega.txt", slot + 1); }
};

}  // namespace test
