/*
 * Fills the battle around the character as _time advances: enemy groups, ghost swarms, bosses,
 * chests and other finds. Regular enemies go through spawn_tick, which redraws the mix in
 * enemy_arr when the minute changes and hands one of its rows to spawn_group; ghost_swarm picks
 * from a fixed list instead. Both call factors before creating anything, because the strength of
 * what they make comes from _koef_hp and _koef_dmg, and bosses reads the values last stored there.
 * Encounters are rolled anew in every step, while the residents are placed once at room start.
 */
#include "world/o_spawner.h"

#include <algorithm>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/enemy_ai.h"
#include "world/o_amogus.h"
#include "world/o_astrolog.h"
#include "world/o_chest.h"
#include "world/o_chest_event.h"
#include "world/o_chest_weapon.h"
#include "world/o_enemy.h"
#include "world/o_enemy_ghost.h"
#include "world/o_guide.h"
#include "world/o_mega_cultist.h"
#include "world/o_mega_observer.h"
#include "world/o_mega_worm.h"
#include "world/o_musician.h"
#include "world/o_no_money.h"
#include "world/o_photographer.h"
#include "world/o_player.h"
#include "world/o_programmer.h"
#include "world/o_rocky.h"
#include "world/o_sponge.h"
#include "world/o_tardis.h"
#include "world/o_trader.h"
#include "world/o_trap.h"
#include "world/o_velna.h"

namespace {

constexpr double kGhostSwarmBase = 300;  // frames: 10 s
constexpr double kGiantSpan = 18000;     // frames: a Giant every ten minutes
constexpr double kGhostsFrom = 3600;     // frames: no ghosts in the first 120 s
constexpr int kBaseCap = 140;            // the population cap, beside the ghosts alive

// The bosses by schedule row: when they come, their base hp and damage.
struct BossRow {
  plat::TypeId type;
  double due_time;
  double hp, dmg;
  plat::SpriteId icon;
};
// Times are in frames: 27000 is 900 s, 45000 is 1500 s and 63000 is 2100 s. A row shares its index
// with _mega_array, and a new boss type also needs its own boss_numbers line in bosses().
constexpr std::array<BossRow, 3> kBosses = {{
    {obj::o_mega_observer, 27000, 20000, 25, spr::s_mega_0_2},
    {obj::o_mega_worm, 45000, 20000, 3, spr::s_mega_1_2},
    {obj::o_mega_cultist, 63000, 30000, 15, spr::s_mega_2_3},
}};

// Kinds that take the place of a kind too fast or too hard for the first minutes.
constexpr int kEasyKinds = 4;  // rows 0 to 4
// Rows of g.enemy_array. ghost_swarm picks with irandom(3), so the bound there has to follow the
// length of this list.
constexpr std::array<int, 4> kGhostKinds = {7, 8, 9, 40};

struct Resident {
  plat::TypeId type;
  double lo, hi;  // px from the character
};
constexpr std::array<Resident, 11> kResidents = {{
    {obj::o_trader, 500, 700},
    {obj::o_velna, 500, 2500},
    {obj::o_programmer, 500, 2500},
    {obj::o_photographer, 500, 2500},
    {obj::o_guide, 500, 2500},
    {obj::o_musician, 500, 2500},
    {obj::o_rocky, 500, 15000},
    {obj::o_no_money, 1000, 30000},
    {obj::o_sponge, 1000, 30000},
    {obj::o_amogus, 1000, 30000},
    {obj::o_tardis, 1000, 30000},
}};

double player_speed(Game& g, const o_player* p) { return (p ? p->_speed : o_player::kBaseSpeed) * g.buff[buff_speed]; }

// The boss hands its numbers to its hitbox at once, not only at its deferred set-up: no hit in
// its first frame can find the hitbox weaker than the boss.
template <class Boss>
void boss_numbers(Game& g, plat::Instance& made, double hp, double dmg) {
  // The cast is unchecked: the caller must name the class that matches the type it created. All
  // numbers are written before arm_hitbox, which passes them on.
  auto& boss = static_cast<Boss&>(made);
  boss._hp_max = hp;
  boss._hp = boss._hp_prev = hp;
  boss._dmg = dmg;
  boss.arm_hitbox(g);
}

}  // namespace

// m is whole minutes, and the squared terms soon outweigh the rest: minute 10 at level 20 gives 1
// + 10.8 + 4.7 + 7 + 2 = 25.5.
double o_spawner::hp_factor(double m, double lvl) {
  return 1 + 2.7 * (m / 5) * (m / 5) + 4.7 * (m / 10) * (m / 10) + 0.7 * m + 0.1 * lvl;
}

// Grows evenly, unlike the hp: twice the damage at minute 15, three times at minute 30.
double o_spawner::dmg_factor(double m) { return 1 + m / 15; }

void o_spawner::create(Game& g) {
  _time = 0;
  // The number of the next Giant, not of those made: starting at 1 puts the first one at 18000
  // frames instead of at the start.
  _boss_count = 1;
  _chest_weapon = 0;
  _alarm[0] = g.rt.random.random_range(1, 15);  // the first spawn within half a second
  _alarm_max[1] = kGhostSwarmBase;
  // Set to run out at once, so it is the time test in step that holds the first swarm back.
  _alarm[1] = 1;
  for (std::size_t k = 0; k < kBosses.size(); ++k)
    _mega_array[k] = {.spawned = 0, .due_time = kBosses[k].due_time, .countdown_sprite = kBosses[k].icon};
}

void o_spawner::room_start(Game& g) {
  _game_seed = static_cast<int>(g.rt.random.irandom(99999));
  enemy_arr.clear();
  _start_chest = _chest_weapon = _chest_event = 0;
  // No minute has the number -1, so the first spawn tick sees a change and draws a mix.
  _step = _step_prev = -1;
  _speed_up = 0;
  place_residents(g);
}

void o_spawner::begin_step(Game& g) { enemy_pass(g, out_of_play_); }

void o_spawner::step(Game& g) {
  // 1. to 4.
  scr_alarm_count(g, _alarm);
  // Advances by world speed, so everything scheduled by _time waits while the world is frozen.
  _time += g.game_speed;
  if (g.map_choose >= 0 && g.map_choose < static_cast<int>(g.map_array.size())) {
    // Raised during the run, so the record stands however the run ends.
    double& best = g.map_array[static_cast<std::size_t>(g.map_choose)].best_time;
    if (best < _time) best = _time;
  }
  // Whole minutes played, at most 40: 5400 frames are 180 s and give 3. At the cap enemies are 1.8
  // times as fast and swarms three times as large.
  _speed_up = std::min<double>(40, std::floor(std::floor(_time / 30) / 60));
  // 5. One tick in every frame of world time, none while the world is frozen.
  if (_alarm.ran_out(0)) {
    spawn_tick(g);
    _alarm[0] = g.rt.random.random_range(1, 1.5);
  }
  // 6. to 8.
  if (_time > kGhostsFrom && _alarm.ran_out(1)) ghost_swarm(g);
  bosses(g);
  encounters(g);
}

void o_spawner::factors(Game& g) {
  // Whole minutes make the time part rise in jumps, while the level part follows g._lvl at each
  // call.
  const double m = std::floor(_time / kFramesPerMinute);
  _koef_hp = hp_factor(m, g._lvl);
  _koef_dmg = dmg_factor(m);
}

void o_spawner::spawn_tick(Game& g) {
  // 1. to 3.
  _step_prev = _step;
  _step = static_cast<int>(std::floor(std::floor(_time / 30) / 60));
  // Ten more enemies are allowed every 15 s: 10 at the start, 50 after one minute, and 140, the
  // base cap, after 195 s.
  let_max_num = 10 + 10 * std::floor(std::floor(_time / 30) / 15);
  if (_step != _step_prev) draw_enemy_mix(g);
  // Stays empty only when the enemy table has no rows; the pick below would then have nothing to
  // index.
  if (enemy_arr.empty()) return;
  // 4. and 5.
  const int row = enemy_arr[static_cast<std::size_t>(g.rt.random.irandom(let_count - 1))];
  // Each living ghost lifts the ceiling by one, so 20 ghosts make it 160.
  const double ghosts = g.rt.count(obj::o_enemy_ghost);
  if (let_max_num > kBaseCap + ghosts) let_max_num = kBaseCap + ghosts;
  // 6. The cap is tested once per tick: a tick may pass it by up to 17 enemies.
  if (g.rt.count(obj::o_enemy) >= let_max_num) return;
  factors(g);
  const auto groups = g.rt.random.irandom_range(1, 3);
  for (std::int64_t k = 0; k < groups; ++k) spawn_group(g, row);
}

// Writes to px and py a point just outside a rectangle of room size centred on the character, or
// on the origin without one. The margins push it outward only.
void o_spawner::edge_point(Game& g, double margin_lo, double margin_hi, double& px, double& py) {
  const o_player* p = g.rt.first<o_player>();
  const double cx = p ? p->x : 0, cy = p ? p->y : 0;
  const double w = g.rt.room_width, h = g.rt.room_height;
  // Each edge in proportion to its length.
  const double r = g.rt.random.random(1 + h / w);
  if (r > 1) {
    const double side = g.rt.random.irandom(1) == 0 ? -1 : 1;
    px = cx + side * (w / 2 + g.rt.random.random_range(margin_lo, margin_hi));
    py = cy + g.rt.random.random_range(-h / 2, h / 2);
  } else {
    px = cx + g.rt.random.random_range(-w / 2, w / 2);
    const double side = g.rt.random.irandom(1) == 0 ? -1 : 1;
    py = cy + side * (h / 2 + g.rt.random.random_range(margin_lo, margin_hi));
  }
}

// Makes one to six enemies of one kind, all at the same point. It relies on the caller having run
// factors.
void o_spawner::spawn_group(Game& g, int row) {
  const enemy_entry& kind = g.enemy_array[static_cast<std::size_t>(row)];
  double px, py;
  edge_point(g, 32, 48, px, py);
  const auto n = g.rt.random.irandom_range(1, 6);
  o_enemy* last = nullptr;
  for (std::int64_t k = 0; k < n; ++k) {
    auto& e = g.rt.create<o_enemy>(px, py, 0);
    e.sprite_index = kind.sprite;
    e._hp_max = kind.hp * _koef_hp;
    e._hp = e._hp_prev = e._hp_max;
    e._dmg = kind.damage * _koef_dmg;
    // The random 5 % either way gives enemies made at one point different speeds. Each minute adds
    // 2 %, so minute 10 means a factor of 1.2.
    e._speed = g.rt.random.random_range(0.95, 1.05) * kind.speed * (1 + 0.02 * _speed_up);
    e._dist_to_attack = kind.reach;
    e._shoot = kind.shooter ? 1 : 0;
    e._shoot_cd = kind.shot_period;
    e._shoot_type = kind.shot_type;
    e._mask_sprt_0 = kind.sprite;
    e._mask_sprt_1 = kind.hit_sprite;
    e._scale = 1;
    last = &e;
  }
  if (!last) return;
  // The last of a group: now and then a big one, and every ten minutes a Giant.
  if (g.rt.random.irandom(99) == 0) {
    // One group in 101 or so would be wrong to expect here: irandom(99) includes 0, which makes it
    // one in 100.
    last->_big = 1;
    last->_scale = 1.5;
    last->_hp_max *= 50;
    last->_hp = last->_hp_max;
    last->_exp_amount = 50;
    last->_dmg *= 2;
  }
  if (std::floor(_time / kGiantSpan) >= _boss_count) {
    // Moves the next Giant to the following span: after the one at 18000 frames the test fails
    // until 36000.
    _boss_count += 1;
    // Both upgrades can fall on the same enemy. Scale and experience are then overwritten, but the
    // factors multiply: 50 × 100 for hp and 2 × 3 for damage.
    last->_big = 0;
    last->_boss = 1;
    last->_scale = 2;
    last->_hp_max *= 100;
    last->_hp = last->_hp_max;
    last->_exp_amount = 100;
    last->_dmg *= 3;
    last->_speed = player_speed(g, g.rt.first<o_player>());
    last->_is_dmg_bonus = 0;
  }
}

void o_spawner::draw_enemy_mix(Game& g) {
  plat::Random& rnd = g.rt.random;
  // From here to randomize() the draws follow from the minute and _game_seed, so adding, removing
  // or reordering one changes the picks after it.
  rnd.set_seed(static_cast<std::int64_t>(_step) + _game_seed);
  // 1.
  const auto r = rnd.irandom(99);
  // One kind in 50 % of mixes, two in 35 %, three in 15 %.
  let_count = r < 50 ? 1 : (r < 85 ? 2 : 3);
  // 2. and 3. Some kinds stay from the previous minute.
  const int l = static_cast<int>(enemy_arr.size());
  if (rnd.irandom(1) == 0) std::reverse(enemy_arr.begin(), enemy_arr.end());
  // f is how many old kinds stay, taken from the front; the coin toss above decides which end that
  // is. It never exceeds let_count. A mix of three shrinking to one keeps a survivor, while a mix
  // of one followed by another of one is replaced.
  int f = 0;
  if (l == 3)
    f = let_count > 1 ? static_cast<int>(rnd.irandom_range(1, 2)) : 1;
  else if (l == 2 || (l == 1 && let_count > 1))
    f = 1;
  enemy_arr.resize(static_cast<std::size_t>(std::min(f, l)));
  // 4. New kinds; the early minutes take only slow, close-quarter ones.
  const o_player* p = g.rt.first<o_player>();
  const double hero = p ? p->_speed : o_player::kBaseSpeed;
  const int rows = static_cast<int>(g.enemy_array.size());
  for (int k = f; k < let_count && rows > 0; ++k) {
    auto kind = static_cast<int>(rnd.irandom(std::min(kEnemyKindCount, rows) - 1));
    auto row = [&](int i) -> const enemy_entry& { return g.enemy_array[static_cast<std::size_t>(i)]; };
    // Holds for the first 5 minutes, the next test for the first 10. That one looks at the kind
    // this line may have swapped in and can draw again, without testing its own result. With a
    // hero speed of 1.2 the limits are 0.9 and 1.2.
    if (_time < 9000 && num_ge(row(kind).speed, 0.75 * hero)) kind = static_cast<int>(rnd.irandom(kEasyKinds));
    if (_time < 18000 && (row(kind).shooter || num_ge(row(kind).speed, hero) || num_eq(row(kind).speed, 0)))
      kind = static_cast<int>(rnd.irandom(kEasyKinds));
    // A kind already in the mix can be added again, which raises its chance in spawn_tick.
    enemy_arr.push_back(kind);
  }
  // Matched to the real size, because spawn_tick picks its index from let_count.
  let_count = static_cast<int>(enemy_arr.size());
  // 5. Only the mixes follow the run seed.
  rnd.randomize();
}

// The next pause is 0.1 to 3.5 times 300 frames, so 1 to 35 s at first, and half that at minute
// 20.
void o_spawner::ghost_swarm(Game& g) {
  plat::Random& rnd = g.rt.random;
  // 1. to 4.
  _alarm[1] = _alarm_max[1] * rnd.random_range(0.1, 3.5) / (1 + 0.05 * _speed_up);
  double px, py;
  edge_point(g, 8, 16, px, py);
  const int row = kGhostKinds[static_cast<std::size_t>(rnd.irandom(3))];
  // The timer is already rewound here, so a table too short for the row costs this swarm only.
  if (row >= static_cast<int>(g.enemy_array.size())) return;
  const enemy_entry& kind = g.enemy_array[static_cast<std::size_t>(row)];
  factors(g);
  // 5. and 6. The whole swarm flies in parallel from one point across the view.
  const auto n = repetitions((15 + static_cast<double>(rnd.irandom(15))) * (1 + 0.05 * _speed_up));
  o_player* p = g.rt.first<o_player>();
  const double cx = p ? p->x : 0, cy = p ? p->y : 0;
  for (long long k = 0; k < n; ++k) {
    auto& ghost = g.rt.create<o_enemy_ghost>(px, py, 0);
    ghost.sprite_index = kind.sprite;
    ghost._hp_max = kind.hp * _koef_hp / 2;
    ghost._hp = ghost._hp_prev = ghost._hp_max;
    ghost._dmg = kind.damage * _koef_dmg / 2;
    ghost._speed = 2 * player_speed(g, p) * (1 + 0.02 * _speed_up);
    ghost._dist_to_attack = kind.reach;
    ghost._shoot = 0;
    ghost._shoot_cd = 0;
    ghost._shoot_type.clear();
    ghost._mask_sprt_0 = kind.sprite;
    ghost._mask_sprt_1 = kind.hit_sprite;
    // Aimed from the shared spawn point before the push below moves the ghost, which keeps the
    // swarm's directions equal.
    ghost.direction = plat::point_direction(px, py, cx, cy);
    // Within 45 degrees of straight away from the character, so the push doesn't lead towards it.
    const double away = plat::point_direction(cx, cy, ghost.x, ghost.y) + rnd.random_range(-45, 45);
    g.rt.collision->push_out_of_solids(ghost, away, 256);
  }
}

void o_spawner::bosses(Game& g) {
  o_player* p = g.rt.first<o_player>();
  // Nothing is marked as spawned without a character, so a boss that is due stays due.
  if (!p) return;
  for (std::size_t k = 0; k < kBosses.size(); ++k) {
    boss_schedule_entry& row = _mega_array[k];
    if (truth(row.spawned) || !(_time > row.due_time)) continue;
    row.spawned = 1;
    plat::Instance& boss = g.rt.instance_create(p->x + plat::lengthdir_x(500, p->direction),
                                                p->y + plat::lengthdir_y(500, p->direction), 0, kBosses[k].type);
    // With the factors of minute 15 at level 0, 46.375 and 2, the first boss gets 927500 hp and 50
    // damage.
    const double hp = kBosses[k].hp * _koef_hp, dmg = kBosses[k].dmg * _koef_dmg;
    if (kBosses[k].type == obj::o_mega_observer) boss_numbers<o_mega_observer>(g, boss, hp, dmg);
    if (kBosses[k].type == obj::o_mega_worm) boss_numbers<o_mega_worm>(g, boss, hp, dmg);
    if (kBosses[k].type == obj::o_mega_cultist) boss_numbers<o_mega_cultist>(g, boss, hp, dmg);
  }
}

void o_spawner::encounters(Game& g) {
  o_player* p = g.rt.first<o_player>();
  if (!p) return;
  plat::Random& rnd = g.rt.random;
  // Tested after each roll, so a frozen world still rolls but creates nothing. A roll of
  // irandom(2700) succeeds about once in 90 s at 30 frames a second, and world speed doesn't
  // change that.
  const bool runs = !num_eq(g.game_speed, 0);
  auto ahead_x = [&](double d) { return p->x + plat::lengthdir_x(d, p->direction); };
  auto ahead_y = [&](double d) { return p->y + plat::lengthdir_y(d, p->direction); };
  auto locked = [&](int weapon) { return num_eq(g.weapon_array_active[static_cast<std::size_t>(weapon)].unlock_state, 0); };
  auto weapon_chest = [&](int weapon) {
    _chest_weapon = 1;
    g.rt.create<o_chest_weapon>(ahead_x(1500), ahead_y(1500), 0)._weapon = weapon;
  };

  // 1. and 2. Chests.
  if (num_eq(_start_chest, 0) && rnd.irandom(450) == 0 && runs) {
    g.rt.create<o_chest>(ahead_x(500), ahead_y(500), 0);
    _start_chest = 1;
  }
  if (rnd.irandom(2700) == 0 && runs) g.rt.create<o_chest>(ahead_x(500), ahead_y(500), 0);
  // 3. The map's weapon chest: one of its chest weapons still locked, or nothing at all.
  if (num_eq(_chest_weapon, 0) && rnd.irandom(27000) == 0 && runs) {
    // Spent before the search, so a room without candidates gets no weapon chest, and the rare
    // rolls below are closed too.
    _chest_weapon = 1;
    std::vector<int> candidates;
    for (int w = 0; w < static_cast<int>(g.weapon_array.size()) && w < kWeaponCount; ++w) {
      const weapon_entry& row = g.weapon_array[static_cast<std::size_t>(w)];
      if (num_eq(row.order_key, g.map_choose) && row.unlock_hint[0].empty() && locked(w)) candidates.push_back(w);
    }
    if (!candidates.empty())
      weapon_chest(candidates[static_cast<std::size_t>(rnd.irandom(static_cast<double>(candidates.size()) - 1))]);
  }
  // 4. to 6. Three rare weapons, one only on a Friday the 13th.
  if (locked(102) && num_eq(_chest_weapon, 0) && rnd.irandom(2592000) == 0 && runs) weapon_chest(102);
  // On average the roll for weapon 102 takes 24 hours of play (2592000 / 30 / 3600), the one for
  // 107 takes 12, and the one for 103 a minute on its day.
  const plat::DateTime today = g.rt.clock.now(g.rt.frame());
  if (locked(103) && today.day == 13 && today.weekday() == 5 && num_eq(_chest_weapon, 0) && rnd.irandom(1800) == 0 &&
      runs)
    weapon_chest(103);
  if (locked(107) && num_eq(_chest_weapon, 0) && rnd.irandom(1296000) == 0 && runs) weapon_chest(107);
  // 7. An astrologer somewhere around.
  if (rnd.irandom(9000) == 0 && runs) {
    const double d = rnd.random_range(1000, 1500), dir = rnd.random(360);
    g.rt.create<o_astrolog>(p->x + plat::lengthdir_x(d, dir), p->y + plat::lengthdir_y(d, dir), 0);
  }
  // 8. A rune ahead, never within 150 px of another.
  if (rnd.irandom(2700) == 0 && runs) {
    const double rx = ahead_x(150), ry = ahead_y(150);
    bool near_rune = false;
    g.rt.each<o_trap>([&](o_trap& t) { near_rune = near_rune || plat::point_distance(t.x, t.y, rx, ry) <= 150; });
    if (!near_rune) g.rt.create<o_trap>(rx, ry, 0);
  }
  // 9.
  if (num_eq(_chest_event, 0)) dated_presents(g);
}

void o_spawner::dated_presents(Game& g) {
  // Used without a test: encounters calls this only after it has found a character.
  o_player* p = g.rt.first<o_player>();
  plat::Random& rnd = g.rt.random;
  const plat::DateTime now = g.rt.clock.now(g.rt.frame());
  // A map number beyond the table counts as not locked, so its present never comes.
  auto map_locked = [&](int m) {
    return m < static_cast<int>(g.map_array.size()) && num_eq(g.map_array[static_cast<std::size_t>(m)].unlock_state, 0);
  };
  auto present = [&](double type, plat::SpriteId look, plat::SpriteId marker) {
    const double d = rnd.random_range(1000, 2000), dir = rnd.random(360);
    auto& c = g.rt.create<o_chest_event>(p->x + plat::lengthdir_x(d, dir), p->y + plat::lengthdir_y(d, dir), 0);
    c._type = type;
    c.sprite_index = look;
    c._tracking = 1;
    c._tracking_dist = 15000;
    c._tracking_spr = marker;
    _chest_event = 1;
  };
  // The three tests run in one pass, whatever the earlier ones did.
  const int day = now.day_of_year();
  if (map_locked(3) && (day > 360 || day < 14)) present(1, spr::s_event_present_0, spr::s_hud_present_0);
  // Open only during the first minute after midnight, and even while the world is frozen; of the
  // three tests, only the last looks at the world's speed.
  if (map_locked(10) && now.hour == 0 && now.minute == 0) present(2, spr::s_event_present_1, spr::s_hud_present_1);
  if (map_locked(11) && rnd.irandom(27000) == 0 && !num_eq(g.game_speed, 0))
    present(3, spr::s_event_present_2, spr::s_hud_present_2);
}

void o_spawner::place_residents(Game& g) {
  const o_player* p = g.rt.first<o_player>();
  const double cx = p ? p->x : 0, cy = p ? p->y : 0;
  for (const Resident& r : kResidents) {
    // Distance and direction are drawn separately for each resident, and nothing here keeps two of
    // them apart.
    const double d = g.rt.random.random_range(r.lo, r.hi), dir = g.rt.random.random(360);
    g.rt.instance_create(cx + plat::lengthdir_x(d, dir), cy + plat::lengthdir_y(d, dir), 0, r.type);
  }
}
