#pragma once
// The director of a run. Its begin step is the enemy pass (every enemy steps toward the
// character or attacks it); its step keeps the run clock and the map's record, brings the
// minute's enemies in groups at the edge of the view up to a population cap, a Giant every ten
// minutes, ghost swarms after the second minute and the three bosses on their schedule, and
// places chests, runes, astrologers and dated presents. At room entry it places the
// non-player characters and props around the character.
#include <array>
#include <vector>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_enemy;

struct boss_schedule_entry {
  double spawned = 0;  // 1 once the boss has come in this run
  double due_time = 0;  // frames of run time after which it comes
  plat::SpriteId countdown_sprite = plat::no_sprite;  // its icon beside the HUD's countdown
};

class o_spawner : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_spawner;
  static constexpr double kFramesPerMinute = 1800;

  double _time = 0;      // run time in frames of world time
  double _speed_up = 0;  // whole minutes of the run so far, at most 40
  int _game_seed = 0;    // the run seed: the minutes' enemy mixes follow it
  int _step = -1, _step_prev = -1;  // the minute of the current mix, and the one before
  std::vector<int> enemy_arr;       // the current mix: 1 to 3 rows of the enemy table
  int let_count = 1;
  double let_max_num = 10;  // the population cap of this tick
  double _koef_hp = 1, _koef_dmg = 1;
  double _boss_count = 1;  // the number of the next Giant
  Alarms _alarm, _alarm_max;  // slot 0 the spawn timer, slot 1 the ghost swarm timer
  std::array<boss_schedule_entry, 3> _mega_array{};
  double _start_chest = 0, _chest_weapon = 0, _chest_event = 0;

  void create(Game& g) override;
  void room_start(Game& g) override;
  void begin_step(Game& g) override;
  void step(Game& g) override;

  // The hp and damage factors of minute m at level lvl.
  static double hp_factor(double m, double lvl);
  static double dmg_factor(double m);
  // Draws the mix of minute _step from the run seed, then returns the generator to chance.
  void draw_enemy_mix(Game& g);

 private:
  void factors(Game& g);
  void spawn_tick(Game& g);
  void spawn_group(Game& g, int row);
  void ghost_swarm(Game& g);
  void bosses(Game& g);
  void encounters(Game& g);
  void dated_presents(Game& g);
  void place_residents(Game& g);
  // A point beyond a random edge of the view around the character, margin_lo to margin_hi px out.
  void edge_point(Game& g, double margin_lo, double margin_hi, double& px, double& py);

  std::vector<o_enemy*> out_of_play_;  // the enemy pass's buffer, kept warm
};
