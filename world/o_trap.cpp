/*
 * Takes a rune from hidden mark to spent light. create draws the kind and finds a place; step then
 * splits on _active: asleep, the alpha follows the character's distance, awake, it fades in and
 * calls pulse on a timer until the kind's count in kRunes is reached. pulse does the kind's work
 * by creating objects, changing the character's hp or calling summon_copy. Nothing here sets
 * _active, which waits for the touch. Chance comes from the runtime's shared generator, so an
 * added or reordered draw shifts the ones after it.
 */
#include "world/o_trap.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "platform/audio.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_chest.h"
#include "world/o_dmg_area_trap.h"
#include "world/o_enemy.h"
#include "world/o_freeze_area_trap.h"
#include "world/o_gold.h"
#include "world/o_player.h"
#include "world/o_timestop_area_trap.h"
#include "world/scr_effects.h"

namespace {

constexpr plat::Colour kGrey = colour_rgb(128, 128, 128);

struct RuneRow {
  plat::Colour colour;
  double period;  // s between pulses (the kinds that pulse once re-arm at 0.5 s, unused)
  int pulses;
};
constexpr std::array<RuneRow, kRuneKinds> kRunes = {{
    // colour                        period  pulses
    {colour_rgb(205, 156, 0), 0.25, 10},  // gold
    {colour_rgb(255, 0, 0), 0.5, 10},     // summoning
    {colour_rgb(0, 128, 0), 0.5, 5},      // healing
    {plat::c_black, 0.5, 1},              // curse
    {plat::c_white, 0.5, 1},              // blast
    {colour_rgb(255, 160, 64), 0.5, 3},   // chest
    {colour_rgb(125, 125, 255), 0.5, 1},  // freeze
    {kGrey, 0.5, 1},                      // time stop
}};

// A type outside 0 to 7 counts as the gold rune, so the result can index the tables unchecked: 7
// gives time stop, 8 gives gold.
int kind_of(double type) {
  const long long k = whole_part(type);
  return k >= 0 && k < kRuneKinds ? static_cast<int>(k) : kGoldRune;
}

// One particle within rho px of a point, on the upper or the lower system at random.
void either_system(Game& g, double x, double y, double rho, int type, int n) {
  // The system is drawn anew for each particle, so one call can spread its n particles over both
  // layers.
  for (int k = 0; k < n; ++k)
    burst_in_disc(g, static_cast<int>(g.rt.random.irandom(1)), x, y, rho, type, 1);
}

}  // namespace

double o_trap::pulse_period(int kind) { return kRunes[static_cast<std::size_t>(kind)].period; }
int o_trap::pulse_count(int kind) { return kRunes[static_cast<std::size_t>(kind)].pulses; }

void o_trap::create(Game& g) {
  _type = static_cast<double>(g.rt.random.irandom(kRuneKinds - 1));
  sprite_index = spr::s_trap_0;
  image_index = _type;
  image_speed = 0;
  for (std::size_t k = 0; k < kRunes.size(); ++k) _col[k] = kRunes[k].colour;
  image_alpha = 0;
  image_blend = kGrey;
  depth = kDepth;
  scr_place_on_ground(g, *this);
  _alarm[0] = 0;
}

void o_trap::step(Game& g) {
  const o_player* p = g.rt.first<o_player>();
  // Without a character the distance counts as exactly 150, which the strict comparison in part 3
  // turns into alpha 0.
  const double dist = p ? plat::point_distance(x, y, p->x, p->y) : kSeenWithin;
  const int kind = kind_of(_type);
  // 1.
  scr_alarm_count(g, _alarm);
  // 2. Awake: it fades in from the faint alpha it had when touched, then pulses.
  if (truth(_active)) {
    // At game_speed 1 a rune touched at alpha 0.4 is fully lit after about 18 steps; at 0 the fade
    // stands still.
    if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + 1.0 / 30 * g.game_speed);
    if (!truth(_done)) {
      image_blend = _col[static_cast<std::size_t>(kind)];
      if (_alarm.ran_out(0)) {
        pulse(g, kind);
        // Armed after the pulse, in thirtieths of a second: gold's 0.25 s gives 7.5, healing's 0.5
        // s gives 15.
        _alarm[0] = pulse_period(kind) * 30;
        _done_count += 1;
      }
      // Tested after the count has risen, so the last pulse and _done fall in the same step.
      if (num_ge(_done_count, pulse_count(kind))) _done = 1;
    }
  }
  // 3.
  if (!truth(_active)) image_alpha = dist < kSeenWithin ? 0.5 - 0.5 * dist / kSeenWithin : 0;
  // 4.
  if (scr_far_from_player(g, *this)) instance_destroy();
}

void o_trap::pulse(Game& g, int kind) {
  plat::Random& rnd = g.rt.random;
  o_player* p = g.rt.first<o_player>();
  auto around = [&](double lo, double hi, double& px, double& py) {
    const double d = rnd.random_range(lo, hi), dir = rnd.random(360);
    px = x + plat::lengthdir_x(d, dir);
    py = y + plat::lengthdir_y(d, dir);
  };
  switch (kind) {
    case kGoldRune: {
      burst_in_disc(g, kParticlesBelow, x, y, 8, pt::pt_gold_0, 15);
      double cx, cy;
      around(36, 64, cx, cy);
      g.rt.create<o_gold>(cx, cy, 0);
      // Heard only near the coin.
      const plat::SoundId clink = rnd.irandom(1) == 0 ? snd::snd_trap_gold_0 : snd::snd_trap_gold_1;
      const plat::SoundPlace place{.x = cx, .y = cy, .z = 0, .reference = 0, .maximum = 300, .factor = 3};
      g.rt.audio->play_at(clink, place, {.gain = 1, .pitch = rnd.random_range(0.9, 1.1), .loop = false, .priority = 0});
      break;
    }
    case kSummoningRune:
      scr_sound_at(g, snd::snd_trap_summon_0, x, y, 1, rnd.random_range(0.9, 1.1));
      burst_in_disc(g, kParticlesBelow, x, y, 8, pt::pt_death_0, 15);
      // Ten copies a pulse over ten pulses make up to 100 for one rune.
      for (int k = 0; k < 10; ++k) summon_copy(g);
      break;
    case kHealingRune:
      scr_sound(g, snd::snd_bonus_0_pick_0, 5);
      if (p) either_system(g, p->x, p->y, 8, pt::pt_heal_0, 25);
      either_system(g, x, y, 32, pt::pt_heal_0, 50);
      // Five pulses of a fifth add up to one whole maximum.
      if (p) p->_hp += 0.2 * p->_hp_max;  // the character caps it at its maximum
      break;
    case kCurseRune:
      scr_sound(g, snd::snd_bonus_2_pick_0, 1);
      scr_sound(g, snd::snd_player_dmg_0, 1);
      if (p) {
        either_system(g, p->x, p->y, 32, pt::pt_death_0, 150);
        p->_hp = 1;  // it cannot kill
      }
      break;
    case kBlastRune:
      scr_sound(g, snd::snd_bonus_2_pick_0, 1);
      g.rt.create<o_dmg_area_trap>(x, y, 0);
      break;
    case kChestRune: {
      scr_sound(g, snd::snd_bonus_2_pick_0, 1);
      double cx, cy;
      around(48, 96, cx, cy);
      g.rt.create<o_chest>(cx, cy, 0);
      break;
    }
    case kFreezeRune:
      scr_sound(g, snd::snd_bonus_2_pick_0, 1);
      g.rt.create<o_freeze_area_trap>(x, y, 0);
      break;
    case kTimeStopRune:
      scr_sound(g, snd::snd_bonus_2_pick_0, 1);
      g.rt.create<o_timestop_area_trap>(x, y, 0);
      break;
  }
}

// A copy of one live regular enemy, drawn at random, 48 to 96 px from the rune; none when only
// Giants, big enemies and hitboxes are about.
void o_trap::summon_copy(Game& g) {
  // The place is drawn before the search, so a call that finds no model has still used two draws
  // of the generator.
  plat::Random& rnd = g.rt.random;
  // 1.
  const double d = rnd.random_range(48, 96), dir = rnd.random(360);
  const double cx = x + plat::lengthdir_x(d, dir), cy = y + plat::lengthdir_y(d, dir);
  // 2.
  models_.clear();
  g.rt.each<o_enemy>([&](o_enemy& e) {
    if (!truth(e._boss) && !truth(e._big) && !truth(e._is_dmg_area)) models_.push_back(&e);
  });
  if (models_.empty()) return;
  // irandom includes its upper bound, hence size - 1: three models give an index from 0 to 2. The
  // empty list has to be ruled out first.
  const o_enemy& model = *models_[static_cast<std::size_t>(rnd.irandom(static_cast<double>(models_.size()) - 1))];
  // 3.
  auto& copy = g.rt.create<o_enemy>(cx, cy, 0);
  copy._hp_max = model._hp_max;
  // Takes the model's maximum and not its present hp, so the copy of a wounded enemy starts whole.
  copy._hp = copy._hp_prev = model._hp_max;
  copy._dmg = model._dmg;
  copy._speed = model._speed;
  copy._dist_to_attack = model._dist_to_attack;
  copy._shoot = model._shoot;
  copy._shoot_cd = model._shoot_cd;
  copy._shoot_type = model._shoot_type;
  copy._mask_sprt_0 = model._mask_sprt_0;
  copy._mask_sprt_1 = model._mask_sprt_1;
  copy.sprite_index = copy._mask_sprt_0;  // the look it takes at its end step anyway
  g.rt.collision->moved(copy);
  // Drops the enemy pointers so that none outlives the call, while the vector keeps its capacity
  // for the next one.
  models_.clear();
}

void o_trap::draw(Game& g) {
  // Drawn before the sprite so the mark lies over its glow. The strength follows the fade-in and
  // reaches 0.3 at full alpha.
  if (truth(_active))
    draw_glow(g, x, y, 32 * std::fabs(image_xscale), _col[static_cast<std::size_t>(kind_of(_type))],
              0.3 * image_alpha);
  draw_self();
}
