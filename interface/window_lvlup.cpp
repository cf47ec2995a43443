#include "interface/window_lvlup.h"

#include <algorithm>
#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "interface/gui_colours.h"
#include "interface/lvlup_offers.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"
#include "platform/audio.h"

namespace {

struct Tint {
  plat::Colour colour;
  double alpha;  // 0: no tint
};

// The rarer offers stand out.
Tint card_tint(const hud_offer& o) {
  switch (o.offer_kind) {
    case offer::new_weapon: return {gui_colour::orange, 0.5};
    case offer::global_buff: return lvlup_buff_rare(o.offer_target) ? Tint{gui_colour::purple, 0.3} : Tint{gui_colour::cyan, 0.3};
    default: return o.offer_upgrade == offer::upgrade_count ? Tint{gui_colour::green, 0.3} : Tint{0, 0};
  }
}

struct CardWords {
  std::string title, line;
};

CardWords card_words(const Game& g, const hud_offer& o) {
  switch (o.offer_kind) {
    case offer::new_weapon:
      return {g.weapon_array[static_cast<std::size_t>(o.offer_target)].title[static_cast<std::size_t>(
                  std::clamp(g.language(), 0, kLanguageCount - 1))],
              ui_text(g, text_row::new_weapon)};
    case offer::global_buff:
      return {ui_text(g, text_row::buff_first + 2 * o.offer_target),
              ui_text(g, text_row::buff_first + 2 * o.offer_target + 1)};
    default:
      return {ui_text(g, text_row::upgrade_first + 2 * o.offer_upgrade),
              ui_text(g, text_row::upgrade_first + 2 * o.offer_upgrade + 1)};
  }
}

// The picture at the card's left, with its faint shadow; answers the right edge it takes.
double card_icon(Game& g, const hud_offer& o, const GuiBox& card, double alpha) {
  plat::Canvas& c = *g.rt.canvas;
  const double h = card.y1 - card.y0;
  const double side = 0.8 * h, x = card.x0 + 0.1 * h, y = card.y0 + 0.1 * h, off = 0.1 * side;
  if (o.offer_kind == offer::global_buff) {
    c.sprite_stretched(spr::s_buff_0, o.offer_target, x + off, y + off, side, side, plat::c_black, 0.15 * alpha);
    c.sprite_stretched(spr::s_buff_0, o.offer_target, x, y, side, side, plat::c_white, alpha);
    return x + side;
  }
  const weapon_entry& w = g.weapon_array[static_cast<std::size_t>(o.offer_target)];
  c.sprite_stretched(spr::s_weapon_hud_0, w.icon_frame, x + off, y + off, side, side, plat::c_black, 0.15 * alpha);
  c.sprite_stretched(w.icon_sprite, w.icon_frame, x, y, side, side, plat::c_white, alpha);
  if (o.offer_kind == offer::upgrade_weapon) {
    const double small = 0.4 * side;
    c.sprite_stretched(spr::s_weapon_upgrade_0, o.offer_upgrade, x + side - 0.7 * small, y + side - 0.7 * small, small,
                       small, plat::c_white, alpha);
  }
  return x + side;
}

void open_with_roll(Game& g, o_hud& hud) {
  g.rt.audio->play(snd::snd_lvlup_1, {.gain = 0.7, .pitch = 0.8});
  hud._r = scr_hud_lvlup_roll(g, g.rt.random);
  hud._r_rolled = true;
  scr_hud_alpha(g, 0.25);
}

}  // namespace

GuiBox lvlup_card_box(const GuiSize& s, int i) {
  if (s.portrait) {
    const double y = 0.5 * s.h - 0.3 * s.w + 0.15 * i * s.w;
    return GuiBox{0.05 * s.w, y, 0.95 * s.w, y + 0.135 * s.w};
  }
  const double y = (0.2 + 0.15 * i) * s.h;
  return GuiBox{0.25 * s.w, y, 0.75 * s.w, y + 0.135 * s.h};
}

GuiBox lvlup_reroll_box(const GuiSize& s) {
  const double side = 0.1 * s.u;
  if (s.portrait) return GuiBox{0.5 * s.w - side / 2, s.h - 0.04 * s.w - side, 0.5 * s.w + side / 2, s.h - 0.04 * s.w};
  // Level with the middle of the card column, at the right edge.
  const double mid = (lvlup_card_box(s, 0).y0 + lvlup_card_box(s, kOfferSlots - 1).y1) / 2;
  return GuiBox{s.w - 0.04 * s.h - side, mid - side / 2, s.w - 0.04 * s.h, mid + side / 2};
}

bool lvlup_window_holds(const o_hud& hud) {
  // A window whose roll found nothing to offer has nothing to wait for.
  return hud._hud_open_lvlup && !(hud._r_rolled && lvlup_offers_empty(hud._r));
}

void lvlup_window_close(o_hud& hud) {
  hud._hud_open_lvlup = false;
  hud._r_rolled = false;
}

void window_lvlup(Game& g, o_hud& hud) {
  // The open test. A level-up that comes due under the pause is marked open but rolled only
  // when it is first shown, so it never shows the cards of an earlier roll.
  if (!scr_hud_lvlup_due(g)) {
    lvlup_window_close(hud);
    return;
  }
  if (!hud._hud_open_lvlup) {
    hud._hud_open_lvlup = true;
    hud._r_rolled = false;
  }
  if (hud._paused) return;
  if (!hud._r_rolled) open_with_roll(g, hud);
  // An empty window looks again as soon as something can be offered (a weapon unlocked meanwhile).
  else if (lvlup_offers_empty(hud._r) && lvlup_anything_to_offer(g)) open_with_roll(g, hud);
  if (lvlup_offers_empty(hud._r)) return;

  // The window: the dimmed screen and a card per offer.
  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const double a = hud._hud_alpha;
  c.rectangle(0, 0, s.w, s.h, plat::c_black, 0.75 * a);
  for (int i = 0; i < kOfferSlots; ++i) {
    const hud_offer o = hud._r[static_cast<std::size_t>(i)];
    if (o.offer_target < 0) continue;
    const GuiBox card = lvlup_card_box(s, i);
    const bool held = src_check_mouse_gui(g, GuiTouch::held, card);
    c.rectangle(card.x0, card.y0, card.x1, card.y1, held ? gui_colour::card_held : gui_colour::card, a);
    if (const Tint t = card_tint(o); t.alpha > 0) c.rectangle(card.x0, card.y0, card.x1, card.y1, t.colour, t.alpha * a);

    const double text_left = card_icon(g, o, card, a) + 0.03 * s.u;
    const CardWords words = card_words(g, o);
    const double room = card.x1 - 0.02 * s.u - text_left, mid = card.cy();
    gui_text_fit(g, hud, text_left, mid - 0.005 * s.u, words.title, hud._f_1, room, plat::HAlign::Left,
                 plat::VAlign::Bottom, plat::c_white, a);
    gui_text_fit(g, hud, text_left, mid + 0.005 * s.u, words.line, hud._f_0, room, plat::HAlign::Left,
                 plat::VAlign::Top, plat::c_white, a);
    if (o.offer_kind == offer::new_weapon &&
        g.weapon_array_active[static_cast<std::size_t>(o.offer_target)].unlock_state == 1)
      scr_hud_red_circle_draw(g, hud, card.x0, card.y0);

    if (src_check_mouse_gui(g, GuiTouch::released, card)) {
      lvlup_window_close(hud);
      scr_hud_lvlup_take(g, o);
      return;  // the other cards of this roll are gone
    }
  }
}

void window_lvlup_reroll(Game& g, o_hud& hud) {
  if (!num_eq(g._lvl, 0) || truth(g._gameover) || hud._paused) return;
  if (gui_icon_button(g, spr::s_refresh_0, 0, lvlup_reroll_box(hud._gui))) lvlup_window_close(hud);
}
