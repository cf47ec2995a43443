#include "world/o_mega_cultist.h"

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "interface/hud_text.h"
#include "platform/math.h"
#include "world/o_enemy.h"
#include "world/o_mega_cultist_book.h"
#include "world/o_mega_cultist_dmg_area_0.h"
#include "world/o_mega_cultist_dmg_area_1.h"
#include "world/o_mega_cultist_dmg_area_2.h"
#include "world/o_player.h"
#include "world/scr_mega.h"

namespace {

constexpr double kPoolSpread = 32;
constexpr double kBoltSpread = 15;  // degrees
constexpr double kSpotSpread = 150;

// What a book allows between picks, and the pause after each of its attacks (in seconds).
struct BookRow {
  double limit;
  double gap_lo, gap_hi;
};
constexpr BookRow kBooks[] = {
    {5, 1, 2},          // fire pools
    {15, 0.25, 0.5},    // poison bolts
    {15, 0.15, 0.35},   // falling stars
};

}  // namespace

void o_mega_cultist::create(Game& g) {
  depth = -10000000;
  sprite_index = spr::s_mega_2_0;  // its own image, for the defeat popup
  image_xscale = image_yscale = _scale;
  _alarm[kBook] = 1;
  _alarm_max[kBook] = 10 * 30;
  _alarm[kAttack] = _alarm_max[kAttack] = 1 * 30;
  _alarm[kReposition] = _alarm_max[kReposition] = 5 * 30;
  const o_player* player = g.rt.first<o_player>();
  _speed_base_max = 20 * (player ? player->_speed : o_player::kBaseSpeed) * g.buff[buff_speed];
  _pos_x = _aim_x = x;
  _pos_y = _aim_y = y;
  _dmg_area_0 = scr_mega_hitbox_create(g, *this, spr::s_mega_2_1, spr::s_mega_2_2, _hp_max, _exp_amount).id;
  for (int k = 0; k < static_cast<int>(_book_max); ++k) {
    auto& book = g.rt.create<o_mega_cultist_book>(x, y, 0);
    book._parent = id;
    book.image_index = k;
    book._angle_delta_dir = k == 1 ? 1 : -1;
  }
}

void o_mega_cultist::deferred(Game& g) { arm_hitbox(g); }

// Its attacks carry its damage: the hitbox hurts no one.
void o_mega_cultist::arm_hitbox(Game& g) { scr_mega_hitbox_arm(g, _dmg_area_0, _hp_max, 0); }

void o_mega_cultist::step(Game& g) {
  const o_player* player = g.rt.first<o_player>();
  const double px = player ? player->x : x, py = player ? player->y : y;
  plat::Random& rnd = g.rt.random;

  // 1. and 2.
  scr_alarm_count(g, _alarm);
  depth = -y;

  // 3. It faces the character.
  if (px != x) image_xscale = _scale * (px > x ? 1 : -1);

  // 4. Below half its hit points its books and attacks come twice as fast.
  _stage_koef_alarm = 1;
  if (scr_mega_second_phase(_hp, _hp_max)) {
    _stage_koef_alarm = 2;
    if (auto* hitbox = g.rt.find<o_enemy>(_dmg_area_0)) hitbox->image_blend = kMegaPhase2Blend;
  }

  // 5.
  if (_alarm.ran_out(kBook)) {
    _alarm[kBook] = rnd.random_range(0.8, 1.2) * _alarm_max[kBook] / _stage_koef_alarm;
    _book_curr = static_cast<double>(rnd.irandom(2));
    _attack_num_max = 0;
  }

  // 6.
  if (_alarm.ran_out(kAttack)) attack(g, px, py);

  // 7. and 8. A new spot near the character every 4 to 6 s, reached in a dash.
  if (_alarm.ran_out(kReposition)) {
    _alarm[kReposition] = rnd.random_range(0.8, 1.2) * _alarm_max[kReposition];
    _pos_x = px + rnd.random_range(-kSpotSpread, kSpotSpread);
    _pos_y = py + rnd.random_range(-kSpotSpread, kSpotSpread);
  }
  if (num_gt(plat::point_distance(x, y, _pos_x, _pos_y), _speed_base_max)) {
    speed = _speed_base_max * g.game_speed;
    direction = plat::point_direction(x, y, _pos_x, _pos_y);
  } else {
    speed = 0;
  }

  // 9. Without its hitbox the Cultist is beaten.
  o_enemy* hitbox = scr_mega_hitbox_follow(g, *this, _dmg_area_0, depth);
  if (!hitbox) {
    instance_destroy();
    return;
  }
  hitbox->image_xscale = image_xscale;
  _hp = hitbox->_hp;
}

void o_mega_cultist::attack(Game& g, double px, double py) {
  plat::Random& rnd = g.rt.random;
  _alarm[kAttack] = rnd.random_range(0.8, 1.2) * _alarm_max[kAttack] / _stage_koef_alarm;
  const int book = static_cast<int>(whole_part(_book_curr));
  if (book < 0 || book > 2) return;
  const BookRow& row = kBooks[book];
  if (!num_lt(_attack_num_max, row.limit)) {
    // The book is spent: a new one at the next step; this tick's re-arm stands.
    _alarm[kBook] = 0;
    return;
  }
  _alarm[kAttack] = rnd.random_range(row.gap_lo, row.gap_hi) * _alarm_max[kAttack] / _stage_koef_alarm;
  _attack_num_max += 1;
  switch (book) {
    case kFirePools: {
      _aim_x = px + rnd.random_range(-kPoolSpread, kPoolSpread);
      _aim_y = py + rnd.random_range(-kPoolSpread, kPoolSpread);
      g.rt.create<o_mega_cultist_dmg_area_0>(_aim_x, _aim_y)._dmg = _dmg;
      break;
    }
    case kPoisonBolts: {
      auto& bolt = g.rt.create<o_mega_cultist_dmg_area_1>(x, y);
      bolt._dmg = _dmg;
      bolt.direction = plat::point_direction(x, y, px, py) + rnd.random_range(-kBoltSpread, kBoltSpread);
      break;
    }
    default:
      g.rt.create<o_mega_cultist_dmg_area_2>(x, y)._dmg = _dmg;
      break;
  }
}

// Its body is its hitbox's drawing; while it dashes the body leaves a trail.
void o_mega_cultist::draw(Game& g) {
  auto* hitbox = g.rt.find<o_enemy>(_dmg_area_0);
  if (hitbox && (hitbox->x != hitbox->xprevious || hitbox->y != hitbox->yprevious))
    move_draw_trace(g, *hitbox, _hitbox_trace, 5, 1);
}

void o_mega_cultist::destroy(Game& g) {
  scr_mega_beaten(g, *this, 2);
  scr_mega_popup(g, spr::s_mega_2_0, text_row::cultist_defeated);
}
