#include "world/o_enemy.h"

#include <algorithm>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/scr_monolog.h"
#include "core/scr_view.h"
#include "interface/window_popup.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_body.h"
#include "world/o_bonus.h"
#include "world/o_gold.h"
#include "world/o_player.h"
#include "world/o_spawner.h"
#include "world/scr_effects.h"

namespace {

constexpr plat::Colour kPurple = 8388736;
constexpr plat::Colour kGrey = 8421504;

constexpr double kPushOut = 256;  // px an enemy may be pushed out of what stands where it is made

}  // namespace

bool o_enemy::giant() const { return truth(_boss); }

void o_enemy::create(Game& g) {
  image_index = static_cast<double>(g.rt.random.irandom(3));
  _speed = g.rt.random.random_range(25, 35) / 30;
  push_out(g);
}

// Members of a group are made at one point: they push each other apart, and out of walls,
// once the creator has given them their look.
void o_enemy::deferred(Game& g) {
  // A hitbox is placed by its owner in every step.
  if (!truth(_is_dmg_area)) push_out(g);
}

void o_enemy::push_out(Game& g) {
  const o_player* player = g.rt.first<o_player>();
  const double from_x = player ? player->x : 0, from_y = player ? player->y : 0;
  const double dir = plat::point_direction(from_x, from_y, x, y) + g.rt.random.random_range(-45, 45);
  g.rt.collision->push_out_of_solids(*this, dir, kPushOut);
  _walk_in = kWalkInFrames;  // pushed past the margin, it first gets the time to walk in
}

// From now to the end step the weapons test their hits against the hit sprite.
void o_enemy::step(Game& g) {
  sprite_index = mask_index = _mask_sprt_1;
  g.rt.collision->moved(*this);
}

void o_enemy::end_step(Game& g) {
  // 1. The damage number and, not too often, a hit sound.
  if (num_gt(_hp_prev, _hp)) {
    scr_monolog(g, *this, damage_text(_hp_prev - _hp), tint::red);
    const bool both_playing = g.rt.audio && g.rt.audio->is_playing(snd::snd_mob_strike_1) &&
                              g.rt.audio->is_playing(snd::snd_mob_strike_2);
    if (!both_playing || g.rt.random.irandom(6) == 0) {
      const plat::SoundId sound = g.rt.random.irandom(1) == 0 ? snd::snd_mob_strike_1 : snd::snd_mob_strike_2;
      scr_sound_at(g, sound, x, y, 0.3, g.rt.random.random_range(0.7, 1.2), 1);
    }
  }
  // 2.
  _hp_prev = _hp;
  // 3. Its own look and mask again.
  sprite_index = mask_index = _mask_sprt_0;
  g.rt.collision->moved(*this);
  // 4. Dead, or strayed too far from the view (hitboxes never stray: their owners keep them).
  if (num_le(_hp, 0) || (!truth(_is_dmg_area) && enemy_strayed(g, x, y, _walk_in))) instance_destroy();
}

bool enemy_strayed(Game& g, double x, double y, double& walk_in) {
  if (scr_in_view_64(g, x, y)) {
    walk_in = 0;
    return false;
  }
  if (num_le(walk_in, 0)) return true;
  walk_in = std::max(0.0, walk_in - g.game_speed);
  return false;
}

void o_enemy::destroy(Game& g) {
  if (num_le(_hp, 0)) {
    kill_rewards(g);
  } else if (giant()) {
    // A Giant that left alive comes again with the next spawn.
    if (auto* spawner = g.rt.first<o_spawner>()) spawner->_boss_count -= 1;
  }
}

void o_enemy::kill_rewards(Game& g) {
  // 1.
  g._exp += _exp_amount * g.buff[buff_exp];
  // 2. A corpse in its look, facing and size.
  auto& body = g.rt.create<o_body>(x, y, depth);
  body.sprite_index = sprite_index;
  body.image_xscale = image_xscale;
  body.image_alpha = image_alpha;
  // 3.
  g._mobs_killed += 1;
  g._mobs_killed_current += 1;
  // 4.
  scr_pt_burst_box(g, kParticlesBelow, g.rt.collision->bbox(*this), pt::pt_death_0,
                   static_cast<int>(repetitions(45 * _scale)));
  // 5. A Giant's defeat is announced by the popup, which also saves every file.
  if (giant()) {
    g._boss_killed += 1;
    scr_hud_popup_open(g, sprite_index, 0, ui_text(g, text_row::giant_defeated), "", "");
  }
  // 6. A coin now and then, unless a recent one still blocks drops.
  if (g.rt.random.irandom(100) == 0 && truth(g._gold_drop)) g.rt.create<o_gold>(x, y, 1);
  // 7. Rarely a heart, more rarely a skull.
  if (g.rt.random.irandom(500) == 0) {
    if (g.rt.random.irandom(1) == 0) {
      auto& heart = g.rt.create<o_bonus>(x, y, 1);
      heart._type = 0;
      heart.sprite_index = spr::s_bonus_0;
    } else if (g.rt.random.irandom(1) != 0 && g.rt.random.irandom(1) == 0) {
      auto& skull = g.rt.create<o_bonus>(x, y, 1);
      skull._type = 2;
      skull.sprite_index = spr::s_bonus_2;
    }
  }
}

void o_enemy::draw(Game& g) {
  depth = -y;
  // It faces its motion; a stopped enemy keeps its facing, and so does a hitbox its owner
  // turns (the Worm's head): mirrored and then turned it would point backwards.
  const bool turned_by_owner = truth(_is_dmg_area) && image_angle != 0;
  if (!stopped() && !turned_by_owner) {
    const double moved_x = x - xprevious;
    if (moved_x != 0) image_xscale = _scale * (moved_x > 0 ? 1 : -1);
    image_yscale = _scale;
  }
  if (!g.rt.drawing_enabled) return;  // a frame nobody sees: the facing above is all that counts
  if (truth(_big) || giant()) {
    const plat::Box b = g.rt.collision->bbox(*this);
    g.rt.canvas->ellipse(b.left - 4, b.top - 2, b.right + 4, b.bottom + 2, giant() ? tint::cyan : tint::green, 0.5);
  }
  g.rt.canvas->sprite(sprite_index, image_index, x, y, image_xscale, _scale * _image_yscale, image_angle,
                      image_blend, image_alpha);
}

// Over everything of the world, the darkness included.
void o_enemy::draw_end(Game& g) {
  const bool marked = giant() || truth(_mega);
  if (!g.rt.drawing_enabled || (!truth(g.option_hp_bars) && !marked)) return;
  const double s = _scale, w = 4 * s;
  const plat::Sprite& hit = g.rt.sprites.get(_mask_sprt_1);
  const double box_h = hit.masks.empty() ? 0 : hit.mask_at(0).height();
  const double bar_y = y - box_h * s * _image_yscale;
  if (truth(_big) || marked) {
    const plat::Colour band = truth(_mega) ? kPurple : (giant() ? tint::cyan : tint::green);
    g.rt.canvas->line(x - 5 * s, bar_y, x + 5 * s, bar_y, 3 * s, band, 0.5);
  }
  g.rt.canvas->line(x - w, bar_y, x + w, bar_y, 2 * s, kGrey);
  g.rt.canvas->line(x - w, bar_y, x - w + 2 * w * _hp / _hp_max, bar_y, 2 * s, tint::red);
}
