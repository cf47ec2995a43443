/*
 * Draws the battle HUD and runs its windows for one frame. hud_run is a fixed sequence: the
 * passive displays, then the joystick and Esc, then the windows, then the tallies, weapons and
 * buttons, so later steps draw on top and see the flags that earlier ones changed. The helpers
 * read Game and o_hud, size themselves from hud._gui and draw through the one canvas, so
 * gui_frame_setup has to fill hud._gui first. Input is read while drawing: the joystick writes its
 * result straight into the player, and the pause toggles act on hud._paused.
 */
#include "interface/hud_run.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "interface/game_speed_gate.h"
#include "interface/gui_colours.h"
#include "interface/lvlup_offers.h"
#include "interface/o_hud.h"
#include "interface/time_text.h"
#include "interface/widgets.h"
#include "interface/window_astrolog.h"
#include "interface/window_gameover.h"
#include "interface/window_lvlup.h"
#include "interface/window_pause.h"
#include "interface/window_popup.h"
#include "interface/window_trade.h"
#include "platform/math.h"
#include "world/o_astrolog.h"
#include "world/o_chest.h"
#include "world/o_chest_event.h"
#include "world/o_chest_weapon.h"
#include "world/o_enemy.h"
#include "world/o_mega_cultist.h"
#include "world/o_mega_observer.h"
#include "world/o_mega_worm.h"
#include "world/o_player.h"
#include "world/o_spawner.h"
#include "world/o_trader.h"

namespace {

// ---- 1. experience bar and level -------------------------------------------------------------
void experience_bar(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const double band = 0.03 * s.h;
  // The clamp keeps the fill inside the band: 30 experience of a threshold of 120 fills a quarter,
  // and anything past the threshold still draws one full bar.
  const double fill = std::clamp(g._exp / lvlup_threshold(g), 0.0, 1.0);
  g.rt.canvas->rectangle(0, 0, s.w, band, gui_colour::grey);
  if (fill > 0) g.rt.canvas->rectangle(0, 0, fill * s.w, band, gui_colour::cyan);
  gui_text(g, hud, s.w / 2, band / 2, number_text(g._lvl) + ui_text(g, text_row::lvl), hud._f_0, plat::HAlign::Left,
           plat::VAlign::Middle);
}

// ---- 2. run time, record, next boss ----------------------------------------------------------
void run_clock(Game& g, o_hud& hud) {
  const o_spawner* sp = g.rt.first<o_spawner>();
  if (!sp) return;
  const GuiSize& s = hud._gui;
  // The three rows hang below the experience band. In portrait their spacing follows the width, as
  // the font does, because steps of the tall height would spread them too far.
  const double line[3] = {0.055 * s.h, s.portrait ? 0.055 * s.h + 0.05 * s.w : 0.1 * s.h,
                          s.portrait ? 0.055 * s.h + 0.1 * s.w : 0.145 * s.h};
  // _time counts steps, 30 to the second, so 2700 steps show as 90 s.
  const long long run_s = whole_part(sp->_time / 30);
  gui_text(g, hud, s.w / 2, line[0], run_time_text(run_s), hud._f_0);

  // map_choose may be no valid index, and then the record line is left out.
  if (g.map_choose >= 0 && g.map_choose < static_cast<int>(g.map_array.size())) {
    const long long record_s = whole_part(g.map_array[static_cast<std::size_t>(g.map_choose)].best_time / 30);
    // The record is shown only while the run is behind it in whole seconds; it vanishes once the
    // run draws level.
    if (run_s < record_s)
      gui_text(g, hud, s.w / 2, line[1], run_time_text(record_s), hud._f_0, plat::HAlign::Center,
               plat::VAlign::Middle, plat::c_white, 0.7);
  }

  // Only the first boss still to come is counted down.
  for (const boss_schedule_entry& b : sp->_mega_array) {
    // Bosses already spawned are passed over, so the order of _mega_array decides which one counts
    // as next.
    if (truth(b.spawned)) continue;
    // The difference is negative before the boss is due, hence the absolute value: step 8100
    // against a due time of 9000 gives -30, shown as 30 s.
    const std::string text = countdown_text(std::llabs(whole_part((sp->_time - b.due_time) / 30)));
    const double tw = gui_text_width(g, hud, text, hud._f_0), th = gui_text_height(g, hud, text, hud._f_0);
    const plat::Sprite& pic = g.rt.sprites.get(b.countdown_sprite);
    const double ph = 0.75 * th, pw = pic.height() > 0 ? ph * pic.width() / pic.height() : ph;
    // Picture, a gap of half its width and the text are centred as one group. With a picture of 20
    // px and a text of 60 px the total is 90: the group starts 45 px left of the middle and the
    // text 15 px left of it.
    const double total = pw + pw / 2 + tw, left = s.w / 2 - total / 2;
    g.rt.canvas->sprite_stretched(b.countdown_sprite, 0, left, line[2] - ph / 2, pw, ph);
    gui_text(g, hud, left + pw * 1.5, line[2], text, hud._f_0, plat::HAlign::Left, plat::VAlign::Middle);
    break;
  }
}

// ---- 3. off-screen markers -------------------------------------------------------------------
struct MarkerLook {
  plat::Colour glow;
  plat::SpriteId icon = plat::no_sprite;  // no_sprite: a disc of the glow's colour
  double frame = 0;
  double alpha = 1;
  bool white_disc = false;  // under the icon (a weapon chest's weapon)
};

// Draws the marks at the window's edge for things out of view. It keeps references to the game,
// the HUD and the player, so it must not outlive the draw call that made it.
class Markers {
 public:
  Markers(Game& g, o_hud& hud, const o_player& p) : g_(g), hud_(hud), p_(p) {
    const GuiSize& s = hud._gui;
    // Both sizes follow the GUI unit: at 1280 x 720 an icon is 28.8 px wide and a plain disc has a
    // radius of 10.8 px.
    m_ = (s.portrait ? 0.05 : 0.04) * s.u;
    r_ = (s.portrait ? 0.02 : 0.015) * s.u;
  }

  // The opacity for a kind that fades to its floor `base` over `reach` px.
  double fade(const plat::Instance& i, double base, double reach, double share) const {
    // Gives base + share at distance 0 and base at reach, and goes on falling beyond it. A
    // trader's mark has 0.7 beside the player, 0.2 at 10000 px and 0 at 14000 px; farther off the
    // value is negative, which mark clamps.
    return base + (1 - plat::point_distance(p_.x, p_.y, i.x, i.y) / reach) * share;
  }

  void mark(const plat::Instance& i, const MarkerLook& look) {
    const GuiSize& s = hud_._gui;
    const plat::View& v = g_.rt.canvas->view;
    const MarkerSpot spot =
        hud_marker_spot(i.x, i.y, p_.x, p_.y, v.x, v.y, g_.rt.room_width, g_.rt.room_height, s.w, s.h, m_);
    if (!spot.shown) return;
    plat::Canvas& c = *g_.rt.canvas;
    // The glow goes down first at twice the icon's size and with a fixed opacity, so distance dims
    // only the disc or icon laid over it.
    c.sprite_stretched(spr::s_light_0, 0, spot.x - m_, spot.y - m_, 2 * m_, 2 * m_, look.glow, 0.7);
    // Past the distance where the formula reaches 0 only the glow shows.
    const double a = std::clamp(look.alpha, 0.0, 1.0);
    if (look.icon == plat::no_sprite) {
      c.circle(spot.x, spot.y, r_, look.glow, a);
      return;
    }
    if (look.white_disc) c.circle(spot.x, spot.y, m_ / 2, plat::c_white, a / 2);
    c.sprite_stretched(look.icon, look.frame, spot.x - m_ / 2, spot.y - m_ / 2, m_, m_, plat::c_white, a);
  }

 private:
  Game& g_;
  o_hud& hud_;
  const o_player& p_;
  double m_ = 0, r_ = 0;
};

void offscreen_markers(Game& g, o_hud& hud, const o_player& p) {
  Markers mk(g, hud, p);
  g.rt.each<o_trader>(
      [&](o_trader& t) { mk.mark(t, {gui_colour::yellow, spr::s_hud_gold_0, 0, mk.fade(t, 0.2, 10000, 0.5)}); });
  g.rt.each<o_astrolog>(
      [&](o_astrolog& t) { mk.mark(t, {plat::c_black, spr::s_hud_astrolog_0, 0, mk.fade(t, 0.2, 5000, 0.5)}); });
  g.rt.each<o_chest>([&](o_chest& c) {
    // The chest's own glow colour of its grade.
    const auto grade = static_cast<std::size_t>(std::clamp(whole_part(c._type), 0LL, 3LL));
    mk.mark(c, {c._col[grade], spr::s_hud_chest_0, 0, mk.fade(c, 0.4, 1000, 0.5)});
  });
  g.rt.each<o_chest_weapon>([&](o_chest_weapon& c) {
    // Without a valid row there is no icon to look up, so the chest gets no mark.
    if (c._weapon < 0 || c._weapon >= static_cast<int>(g.weapon_array.size())) return;
    const weapon_entry& w = g.weapon_array[static_cast<std::size_t>(c._weapon)];
    mk.mark(c, {gui_colour::orange, w.icon_sprite, static_cast<double>(w.icon_frame), mk.fade(c, 0.2, 5000, 0.5), true});
  });
  g.rt.each<o_enemy>([&](o_enemy& e) {
    // The first flag that holds picks the colour, so an enemy with both _big and _mega set is
    // marked green.
    plat::Colour colour;
    if (truth(e._big))
      colour = gui_colour::green;
    else if (truth(e._boss))
      colour = gui_colour::cyan;
    else if (truth(e._mega))
      colour = gui_colour::purple;
    else
      return;  // regular enemies, ghosts' and segments' hitboxes
    mk.mark(e, {colour, plat::no_sprite, 0, mk.fade(e, 0.3, 5000, 1.0 / 3)});
  });
  g.rt.each<o_chest_event>([&](o_chest_event& c) {
    if (!truth(c._tracking)) return;
    // A distance of 0 or less would make fade divide by zero or turn its slope round; 1 px stands
    // in for it.
    const double reach = c._tracking_dist > 0 ? c._tracking_dist : 1;
    mk.mark(c, {gui_colour::red, c._tracking_spr, 0, mk.fade(c, 0.3, reach, 0.5)});
  });
}

// ---- 4. hp bars ------------------------------------------------------------------------------
void bar(Game& g, double x0, double y0, double x1, double y1, double fraction) {
  // The grey track always spans the full box and the red part grows from its left edge. The clamp
  // keeps hp below 0 or above the maximum inside the track.
  g.rt.canvas->rectangle(x0, y0, x1, y1, gui_colour::grey);
  const double f = std::clamp(fraction, 0.0, 1.0);
  if (f > 0) g.rt.canvas->rectangle(x0, y0, x0 + (x1 - x0) * f, y1, gui_colour::red);
}

void hp_bars(Game& g, o_hud& hud, const o_player& p) {
  const GuiSize& s = hud._gui;
  // The player's bar: 20 x 4 world px, just under the player, whom the camera keeps centred.
  const double kx = g.rt.room_width > 0 ? s.w / g.rt.room_width : 1;
  // Scales from world px to window px, one for each axis. A room 400 px wide in a window of 1280
  // gives 3.2, so the 20 px bar is drawn 64 px wide.
  const double ky = g.rt.room_height > 0 ? s.h / g.rt.room_height : 1;
  const double cy = s.h / 2 + 4 * ky;
  bar(g, s.w / 2 - 10 * kx, cy - 2 * ky, s.w / 2 + 10 * kx, cy + 2 * ky, p._hp_max > 0 ? p._hp / p._hp_max : 0);

  // A generic lambda, because it needs only _hp and _hp_max from the three boss types. A maximum
  // of 0 or less draws an empty bar instead of dividing by it.
  auto boss_bar = [&](const auto& boss, plat::SpriteId picture) {
    const double y = 0.15 * s.h, half = 0.015 * s.h;
    bar(g, 0.25 * s.w, y - half, 0.75 * s.w, y + half, boss._hp_max > 0 ? boss._hp / boss._hp_max : 0);
    const plat::Sprite& pic = g.rt.sprites.get(picture);
    // Here the width is fixed and the height follows the picture's shape. The offset of 0.6 of
    // that height lets the picture's lower four tenths overlap the bar.
    const double pw = 0.03 * s.h, ph = pic.width() > 0 ? pw * pic.height() / pic.width() : pw;
    g.rt.canvas->sprite_stretched(picture, 0, s.w / 2 - pw / 2, y - half - ph * 0.6, pw, ph);
  };
  g.rt.each<o_mega_observer>([&](o_mega_observer& b) { boss_bar(b, spr::s_mega_0_0); });
  g.rt.each<o_mega_worm>([&](o_mega_worm& b) { boss_bar(b, spr::s_mega_1_0); });
  g.rt.each<o_mega_cultist>([&](o_mega_cultist& b) { boss_bar(b, spr::s_mega_2_0); });
}

// ---- 5. touch joystick -----------------------------------------------------------------------
void joystick(Game& g, o_hud& hud, o_player& p) {
  const GuiSize& s = hud._gui;
  const bool right = truth(g.option_controller_side);
  // The pad's centre lies a quarter of the GUI unit from the side and from the bottom. At 1280 x
  // 720 on the left side that is (180, 540), with a radius of 136.8 px and a catch radius of 273.6
  // px.
  const double cx = s.portrait ? (right ? 0.75 : 0.25) * s.w : (right ? s.w - 0.25 * s.h : 0.25 * s.h);
  const double cy = s.portrait ? s.h - 0.25 * s.w : 0.75 * s.h;
  const double r = 0.19 * s.u;
  plat::Canvas& c = *g.rt.canvas;
  c.circle(cx, cy, r, plat::c_white, 0.1);

  // The first of fingers 0 to 2 held within twice the pad's radius steers, at full speed.
  for (int i = 0; i < 3; ++i) {
    const plat::Pointer& f = g.rt.input.pointer(i);
    if (!f.held) continue;
    const double d = plat::point_distance(cx, cy, f.x, f.y);
    if (d > 2 * r) continue;
    c.circle(f.x, f.y, r / 3, plat::c_white, 0.15);
    // At the exact centre there is no direction to take, so the player's motion stays as it was.
    if (d > 0) {
      p._move = 1;
      // game_speed still holds what the previous draw's gate set, so a held world gives speed 0
      // even under a steering finger.
      p.speed = p._speed * g.buff[buff_speed] * g.game_speed;
      p.direction = plat::point_direction(cx, cy, f.x, f.y);
    }
    return;
  }
  // Reached only when no finger steers: the knob rests in the middle and the player stops, keeping
  // the last direction.
  c.circle(cx, cy, r / 3, plat::c_white, 0.15);
  p._move = 0;
  p.speed = 0;
}

// ---- 8. astrologer tallies and owned weapons -------------------------------------------------
void astro_tallies(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const int per_row = s.portrait ? 2 : 4;
  const double right = s.w - (s.portrait ? 0.24 : 0.3) * s.u, side = 0.04 * s.u;
  int k = 0;
  for (int i = 0; i < 9; ++i) {
    const double tally = hud._astro_buffs_array[static_cast<std::size_t>(i)];
    // k counts only the tallies drawn, so those at 0 leave no gap. In landscape the sixth one
    // drawn (k = 5) lands in the second column from the right of the second row.
    if (tally == 0) continue;
    const double x1 = right - (k % per_row) * 0.07 * s.u, y0 = 0.04 * s.h + (k / per_row) * 0.05 * s.u;
    g.rt.canvas->sprite_stretched(spr::s_astro_0, i, x1 - side, y0, side, side, plat::c_white, 0.7);
    // Entries 0 and 6 are shown as amounts added, the others as factors.
    std::string label(i == 0 || i == 6 ? "+" : "x");
    label += number_text(tally);
    gui_text(g, hud, x1, y0 + side, label, hud._f_0, plat::HAlign::Right, plat::VAlign::Bottom);
    ++k;
  }
}

// Lays the owned weapons out in a grid from the top right corner, filling each row leftwards in
// table order.
void owned_weapons(Game& g, o_hud& hud) {
  const GuiSize& s = hud._gui;
  const int per_row = s.portrait ? 2 : 3;
  const double step = 0.1 * s.u, pic = 0.08 * s.u, cell = 0.09 * s.u;
  const double right = s.portrait ? 0.98 * s.w : s.w - 0.02 * s.h;
  plat::Canvas& c = *g.rt.canvas;
  int k = 0;
  for (const weapon_entry& w : g.weapon_array) {
    if (w.run_state != kWeaponOwned) continue;
    // k numbers the owned weapons only. At 1280 x 720 the fifth one (k = 4) takes column 1 of row
    // 1, centred at (1157.6, 136.8).
    const double cx = right - step / 2 - (k % per_row) * step, cy = 0.04 * s.h + step / 2 + (k / per_row) * step;
    c.rectangle(cx - cell / 2, cy - cell / 2, cx + cell / 2, cy + cell / 2, plat::c_white, 0.2);
    c.rectangle(cx - cell / 2, cy - cell / 2, cx + cell / 2, cy + cell / 2, plat::c_white, 0.2, true);
    const double x = cx - pic / 2, y = cy - pic / 2, off = 0.1 * pic;
    // The shadow takes the same frame number as the icon, so both sprites must keep their frames
    // in the same order. It is drawn first, a tenth of the size down and to the right.
    c.sprite_stretched(spr::s_weapon_hud_0, w.icon_frame, x + off, y + off, pic, pic, plat::c_black, 0.15);
    c.sprite_stretched(w.icon_sprite, w.icon_frame, x, y, pic, pic, plat::c_white, 0.7);
    ++k;
  }
}

// ---- 9. pause button -------------------------------------------------------------------------
GuiBox pause_box(const Game& g, const GuiSize& s) {
  // The same option moves the joystick to the right, so the button goes to the opposite side and
  // never lies under the pad. At 1280 x 720 with the pad on the left it is 57.6 px wide and 28.8
  // px from the right and bottom edges.
  const bool side1 = truth(g.option_controller_side);
  const double side = 0.08 * s.u;
  const double x = s.portrait ? (side1 ? 0.02 : 0.9) * s.w : (side1 ? 0.04 * s.h : s.w - 0.12 * s.h);
  const double y = s.portrait ? s.h - 0.1 * s.w : 0.88 * s.h;
  return GuiBox{x, y, x + side, y + side};
}

// ---- 11. how-to-play captions ----------------------------------------------------------------
void captions(Game& g, o_hud& hud) {
  // Not over a window that opened in this very frame either, while game_speed is still 1.
  if (!num_eq(g.game_speed, 1) || gui_world_held(g, hud) || hud._how_to_play <= 0) return;
  const int n = ui_text_entries(g, text_row::how_to_play);
  if (n <= 0) return;
  // _how_to_play runs down from 1 to 0 and the part used up picks the caption: with 4 entries and
  // 0.6 left, 4 * 0.4 = 1.6 gives entry 1. The clamp covers values above 1 and rounding at the
  // end.
  const int k = std::clamp(static_cast<int>(std::floor(n * (1 - hud._how_to_play))), 0, n - 1);
  const GuiSize& s = hud._gui;
  gui_text_fit(g, hud, 0.5 * s.w, 0.7 * s.h, ui_text(g, text_row::how_to_play, k), hud._f_0, 0.94 * s.w,
               plat::HAlign::Center, plat::VAlign::Middle, plat::c_white, 0.7);
  // Each caption gets 150 drawn frames whatever n is, 5 s at 30 frames a second. Frames that
  // return early above do not use up any of it.
  hud._how_to_play -= 0.2 / n / 30;
}

}  // namespace

// Has the canvas prepare the pictures and texts of a battle ahead of their drawing. The fonts must
// be registered and weapon_array built before the call, since both are read here.
void hud_ready_battle(Game& g, o_hud& hud) {
  plat::Canvas& c = *g.rt.canvas;
  for (plat::SpriteId id : {spr::s_light_0, spr::s_hud_gold_0, spr::s_hud_astrolog_0, spr::s_hud_chest_0,
                            spr::s_hud_pause_0, spr::s_refresh_0, spr::s_weapon_hud_0, spr::s_weapon_icon_0,
                            spr::s_mega_0_2, spr::s_mega_1_2, spr::s_mega_2_3})
    c.prepare_sprite(id);
  // These characters cover the clock, the level and the signs of the astrologer's tallies. Text is
  // prepared for one font and style, so a label that changes its font must change here too.
  c.prepare_text("0123456789:+x" + ui_text(g, text_row::lvl), gui_text_style(hud, hud._f_0));
  // The first level-up of a run offers new weapons only.
  c.prepare_text(ui_text(g, text_row::new_weapon), gui_text_style(hud, hud._f_0));
  // Clamped because it indexes each title's language entries.
  const auto language = static_cast<std::size_t>(std::clamp(g.language(), 0, kLanguageCount - 1));
  for (const weapon_entry& w : g.weapon_array) c.prepare_text(w.title[language], gui_text_style(hud, hud._f_1));
}

MarkerSpot hud_marker_spot(double x, double y, double x0, double y0, double view_x, double view_y, double rw,
                           double rh, double gui_w, double gui_h, double m) {
  MarkerSpot spot;
  // Anything inside the view, borders included, needs no mark, and the spot returns with shown
  // unset.
  if (x >= view_x && x <= view_x + rw && y >= view_y && y <= view_y + rh) return spot;
  spot.shown = true;
  const double phi = plat::point_direction(x0, y0, x, y);
  // The directions from the player to the corners of a view centred on the player. They split the
  // circle into left and right sectors and top and bottom ones; angles grow counter-clockwise from
  // the right, so the right sector wraps through 0 and needs the "or" below.
  const double ur = plat::point_direction(x0, y0, x0 + rw / 2, y0 - rh / 2);
  const double lr = plat::point_direction(x0, y0, x0 + rw / 2, y0 + rh / 2);
  const double ul = plat::point_direction(x0, y0, x0 - rw / 2, y0 - rh / 2);
  const double ll = plat::point_direction(x0, y0, x0 - rw / 2, y0 + rh / 2);
  auto sgn = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
  const double half_w = gui_w / 2 - m / 2, half_h = gui_h / 2 - m / 2;
  if (phi < ur || phi > lr || (phi > ul && phi < ll)) {
    // Left or right edge: x is fixed and y follows the slope. Within these sectors the angle stays
    // away from 90 and 270 degrees, where the tangent has no bound. A target straight to the right
    // at 1280 x 720 with m = 28.8 lands at (1265.6, 360).
    spot.x = gui_w / 2 + sgn(x - x0) * half_w;
    spot.y = gui_h / 2 + sgn(y - y0) * std::fabs(std::tan(plat::degtorad(phi))) * half_w;
  } else {
    // Top or bottom edge: turning the angle by 90 degrees keeps the tangent bounded here as well.
    // In the same window a target at 45 degrees up and right gets x = 640 + 345.6 = 985.6 and y =
    // 14.4.
    spot.x = gui_w / 2 + sgn(x - x0) * std::fabs(std::tan(plat::degtorad(phi - 90))) * half_h;
    spot.y = gui_h / 2 + sgn(y - y0) * half_h;
  }
  // Keeps the mark below the experience band, which takes the top 0.03 of the height; the y of
  // 14.4 above becomes 36.
  spot.y = std::max(spot.y, 0.03 * gui_h + m / 2);
  return spot;
}

void hud_run(Game& g, o_hud& hud) {
  // Null while there is no player; the markers, hp bars and joystick are then skipped and the rest
  // still runs.
  o_player* p = g.rt.first<o_player>();
  // 1 to 3.
  experience_bar(g, hud);
  run_clock(g, hud);
  if (p) offscreen_markers(g, hud, *p);
  // 4. Bars only while the world runs: the windows cover the centre.
  if (p && num_eq(g.game_speed, 1)) hp_bars(g, hud, *p);
  // 5.
  if (p && g._os == 1) joystick(g, hud, *p);
  // 6. Esc toggles the pause whatever is open.
  if (g.rt.input.key_pressed(plat::Key::Esc)) hud._paused = !hud._paused;
  // 7. The windows, each testing its own touch boxes; the popup waits for the others.
  window_trade(g, hud);
  window_astrolog(g, hud);
  // The three windows run before the choice below, so a flag they change in this frame already
  // counts there. Of popup, game over and pause at most one is drawn, in that order of precedence.
  window_lvlup(g, hud);
  if (popup_shown(hud))
    window_popup(g, hud);
  else if (truth(g._gameover) && !hud._hud_open_popup)
    window_gameover(g, hud);
  else if (hud._paused)
    window_pause(g, hud);
  // 8.
  astro_tallies(g, hud);
  owned_weapons(g, hud);
  // 9. Works over the level-up and the popup too.
  if (!truth(g._gameover) && gui_icon_button(g, spr::s_hud_pause_0, 0, pause_box(g, hud._gui)))
    hud._paused = !hud._paused;
  // 10, 11.
  window_lvlup_reroll(g, hud);
  // Comes last so that its test sees a pause toggled by Esc or by the button in this same frame.
  captions(g, hud);
}
