/*
 * Runs a window of three cards that all hide one outcome, rolled when the window opens. Choosing a
 * card applies the outcome at once to the player, the weapons, the enemy table, the damage buff or
 * the gold on the ground; the card then shows it, and a close button lets the player leave. The
 * roll, the choice and the open flag stay in o_hud between frames, and the label and the effect
 * must read the grade in the same way.
 */
#include "interface/window_astrolog.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "interface/gui_colours.h"
#include "interface/widgets.h"
#include "interface/window_trade.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/random.h"
#include "world/o_gold.h"
#include "world/o_player.h"

namespace {

constexpr int kCards = 3;
constexpr int kDeath = 7;

struct Tint {
  plat::Colour colour;
  double alpha;
};

// Death is tested first, since its roll carries grade 1 and would otherwise tint green. Alpha 0
// means no tint.
Tint grade_tint(const o_hud::AstroRoll& r) {
  if (r.outcome == kDeath) return {plat::c_black, 0.5};
  switch (r.grade) {
    case 1: return {gui_colour::green, 0.3};
    case 2: return {gui_colour::cyan, 0.3};
    case 3: return {gui_colour::purple, 0.3};
    case 4: return {gui_colour::orange, 0.5};
    default: return {0, 0};
  }
}

GuiBox card_box(const GuiSize& s, int i) {
  const double y0 = 0.2 * s.h, y1 = 0.63 * s.h;
  if (s.portrait) return GuiBox{(0.05 + 0.3 * i) * s.w, y0, (0.05 + 0.3 * i + 0.285) * s.w, y1};
  return GuiBox{(0.25 + 0.17 * i) * s.w, y0, (0.25 + 0.17 * i + 0.155) * s.w, y1};
}

void scale_player_max(Game& g, double factor, bool keep_fraction) {
  o_player* p = g.rt.first<o_player>();
  if (!p) return;
  // Taken before the maximum changes: 50 of 100 with factor 1.2 becomes 60 of 120. A maximum of 0
  // counts as full.
  const double fraction = p->_hp_max > 0 ? p->_hp / p->_hp_max : 1;
  p->_hp_max *= factor;
  p->_hp_base *= factor;
  if (keep_fraction) p->_hp = fraction * p->_hp_max;
}

void scale_enemy_hp(Game& g, double factor) {
  for (enemy_entry& e : g.enemy_array) e.hp *= factor;
}

void chosen_card(Game& g, o_hud& hud, const GuiBox& card, double a) {
  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const o_hud::AstroRoll& r = hud._r_ast;
  if (const Tint t = grade_tint(r); t.alpha > 0) c.rectangle(card.x0, card.y0, card.x1, card.y1, t.colour, t.alpha * a);
  const double w = card.x1 - card.x0, small = 0.16 * w, in = 0.05 * w;
  for (const auto& [x, y] : {std::pair{card.x0 + in, card.y0 + in}, std::pair{card.x1 - in - small, card.y0 + in},
                            std::pair{card.x0 + in, card.y1 - in - small},
                            std::pair{card.x1 - in - small, card.y1 - in - small}})
    c.sprite_stretched(spr::s_astro_0, r.outcome, x, y, small, small, plat::c_white, a);
  const double big = 0.5 * w;
  c.sprite_stretched(spr::s_astro_0, r.outcome, card.cx() - big / 2, card.cy() - big / 2, big, big, plat::c_white, a);
  const double room = w - 0.04 * s.u;
  gui_text_fit(g, hud, card.cx(), card.cy() - big / 2 - 0.01 * s.u, astrolog_label(r), hud._f_1, room,
               plat::HAlign::Center, plat::VAlign::Bottom, plat::c_white, a);
  // The outcome's words, line by line, each kept within the card.
  const std::string& words = ui_text(g, 59 + r.outcome);
  double y = card.cy() + big / 2 + 0.01 * s.u;
  std::size_t start = 0;
  while (start <= words.size()) {
    // A missing line break counts as the end of the text, so the last line is drawn too; start
    // then passes the size and ends the loop.
    const std::size_t end = std::min(words.find('\n', start), words.size());
    const std::string line = words.substr(start, end - start);
    gui_text_fit(g, hud, card.cx(), y, line, hud._f_0, room, plat::HAlign::Center, plat::VAlign::Top, plat::c_white,
                 a);
    y += gui_text_height(g, hud, "Ag", hud._f_0);
    start = end + 1;
  }
}

}  // namespace

o_hud::AstroRoll astrolog_roll(plat::Random& rng) {
  o_hud::AstroRoll roll;
  // Below 95 falls on one of seven outcomes, 95 to 98 on outcome 0, and 98 and up on death, which
  // the common list leaves out.
  const double r = rng.random(99);
  if (r < 95) {
    constexpr int kCommon[] = {1, 2, 3, 4, 5, 6, 8};
    roll.outcome = kCommon[rng.irandom(6)];
  } else {
    roll.outcome = r < 98 ? 0 : kDeath;
  }
  const double q = rng.random(99);
  // Higher grades are rarer: 0.5 gives 4, 12 gives 2, 70 gives 0.
  roll.grade = q < 1 ? 4 : q < 5 ? 3 : q < 15 ? 2 : q < 50 ? 1 : 0;
  if (roll.outcome == kDeath) roll.grade = 1;
  return roll;
}

std::string astrolog_label(const o_hud::AstroRoll& r) {
  // A grade of 2 makes k 3, which reads +3, +60%, +9 or -30% by outcome. These steps match the
  // ones astrolog_apply uses.
  const int k = 1 + r.grade;
  std::string label;
  switch (r.outcome) {
    case 0: label.append("+").append(std::to_string(k)); break;
    case 1:
    case 2:
    case 3: label.append("+").append(std::to_string(20 * k)).append("%"); break;
    case 6: label.append("+").append(std::to_string(3 * k)); break;
    case kDeath: break;
    default: label.append("-").append(std::to_string(10 * k)).append("%"); break;
  }
  return label;
}

void astrolog_apply(Game& g, o_hud& hud, const o_hud::AstroRoll& r) {
  const int k = 1 + r.grade;
  // The tally slot is the outcome's own number, so the array must reach index 8. Outcomes 0 and 6
  // add the amount given and return; the others add 1.
  double& tally = hud._astro_buffs_array[static_cast<std::size_t>(r.outcome)];
  switch (r.outcome) {
    case 0:
      for (weapon_entry& w : g.weapon_array) {
        w.count += k;
        w.count_max += k;
      }
      tally += k;
      return;
    // A gain keeps the player's share of hp, while the loss in case 4 lowers the maximum and
    // leaves the current hp as it is.
    case 1: scale_player_max(g, 1 + 0.2 * k, true); break;
    case 2: g.buff[buff_damage] *= 1 + 0.2 * k; break;
    case 3: scale_enemy_hp(g, 1 + 0.2 * k); break;
    case 4: scale_player_max(g, 1 - 0.1 * k, false); break;
    case 5: g.buff[buff_damage] *= 1 - 0.1 * k; break;
    case 6:
      if (const o_player* p = g.rt.first<o_player>()) {
        const double px = p->x, py = p->y;
        for (int n = 0; n < 3 * k; ++n) {
          const double dist = g.rt.random.random_range(25, 50), dir = g.rt.random.random(360);
          const double x = px + plat::lengthdir_x(dist, dir), y = py + plat::lengthdir_y(dist, dir);
          g.rt.create<o_gold>(x, y, -y);
        }
      }
      tally += 3 * k;
      return;
    case kDeath:
      if (o_player* p = g.rt.first<o_player>()) p->_hp = 0;
      break;
    default: scale_enemy_hp(g, 1 - 0.1 * k); break;
  }
  tally += 1;
}

void window_astrolog(Game& g, o_hud& hud) {
  const bool wanted = truth(g._astrolog);
  // Rolls once per opening, as the flag set below stops a second roll while the window stays up.
  if (wanted && !hud._hud_open_astrolog) {
    scr_hud_alpha(g, 0.25);
    hud._hud_open_astrolog_choose = -1;
    hud._r_ast = astrolog_roll(g.rt.random);
  }
  hud._hud_open_astrolog = wanted;
  // A pause hides the window after the flag is kept up, so the same roll is there on return.
  if (!wanted || hud._paused) return;

  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const double a = window_dim(g, hud);
  for (int i = 0; i < kCards; ++i) {
    const GuiBox card = card_box(s, i);
    const bool chosen = hud._hud_open_astrolog_choose == i;
    const bool others = hud._hud_open_astrolog_choose >= 0 && !chosen;
    const bool held = hud._hud_open_astrolog_choose < 0 && src_check_mouse_gui(g, GuiTouch::held, card);
    c.rectangle(card.x0, card.y0, card.x1, card.y1, held ? gui_colour::card_held : gui_colour::card, (others ? 0.5 : 1) * a);
    if (chosen) chosen_card(g, hud, card, a);
    // The choice is tested again for each card, so the first release settles it and a later card
    // in the loop cannot apply the roll twice.
    if (hud._hud_open_astrolog_choose < 0 && src_check_mouse_gui(g, GuiTouch::released, card)) {
      astrolog_apply(g, hud, hud._r_ast);
      hud._hud_open_astrolog_choose = i;
      g.rt.audio->play(snd::snd_lvlup_0, {.gain = 0.7, .pitch = 2.5});
    }
  }
  if (hud._hud_open_astrolog_choose < 0) return;  // no way out before a card is chosen
  const double side = 0.1 * s.u, y = card_box(s, 0).y1 + 0.04 * s.u;
  if (window_close_button(g, hud, GuiBox{0.5 * s.w - side / 2, y, 0.5 * s.w + side / 2, y + side})) {
    g._astrolog = 0;
    // Lowered here as well, so that a request raised before the next call counts as a new opening
    // and rolls again.
    hud._hud_open_astrolog = false;
  }
}
