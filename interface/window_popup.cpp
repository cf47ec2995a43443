#include "interface/window_popup.h"

#include "core/game.h"
#include "core/scr_save.h"
#include "interface/o_hud.h"
#include "interface/widgets.h"
#include "interface/window_lvlup.h"

void scr_hud_popup_open(Game& g, plat::SpriteId picture, double frame, const std::string& line0,
                        const std::string& line1, const std::string& line2) {
  if (o_hud* hud = g.rt.first<o_hud>()) {
    hud->_hud_open_popup = true;
    hud->_hud_open_popup_cd = hud->_hud_open_popup_cd_max;
    hud->_hud_open_popup_img = picture;
    hud->_hud_open_popup_img_ind = frame;
    hud->_hud_open_popup_text = {line0, line1, line2};
    scr_hud_alpha(g, 0.5);
  }
  scr_save(g);  // every unlock and defeat is kept the moment it is announced
}

bool popup_shown(const o_hud& hud) {
  return hud._hud_open_popup && !hud._paused && !lvlup_window_holds(hud) && !hud._hud_open_trade &&
         !hud._hud_open_astrolog;
}

void window_popup(Game& g, o_hud& hud) {
  plat::Canvas& c = *g.rt.canvas;
  const GuiSize& s = hud._gui;
  const double a = hud._hud_alpha;
  c.rectangle(0, 0, s.w, s.h, plat::c_black, 0.75 * a);
  const auto& lines = hud._hud_open_popup_text;
  gui_text_fit(g, hud, 0.5 * s.w, 0.15 * s.h, lines[0], hud._f_2, 0.94 * s.w, plat::HAlign::Center,
               plat::VAlign::Middle, plat::c_white, a);

  // The picture with a shadow behind it, down and to the right.
  const double ph = 0.6 * s.u;
  const plat::Sprite& pic = g.rt.sprites.get(hud._hud_open_popup_img);
  const double pw = pic.height() > 0 ? ph * pic.width() / pic.height() : ph;
  const double off = 0.05 * ph, x = 0.5 * s.w - pw / 2, y = 0.5 * s.h - ph / 2;
  c.sprite_stretched(hud._hud_open_popup_img, hud._hud_open_popup_img_ind, x + off, y + off, pw, ph, plat::c_black,
                     0.25 * a);
  c.sprite_stretched(hud._hud_open_popup_img, hud._hud_open_popup_img_ind, x, y, pw, ph, plat::c_white, a);

  gui_text_fit(g, hud, 0.5 * s.w, 0.85 * s.h, lines[1], hud._f_1, 0.94 * s.w, plat::HAlign::Center,
               plat::VAlign::Middle, plat::c_white, a);
  gui_text_fit(g, hud, 0.5 * s.w, 0.9 * s.h, lines[2], hud._f_0, 0.94 * s.w, plat::HAlign::Center,
               plat::VAlign::Middle, plat::c_white, a);

  // Taps in the first 2 s are ignored, so a popup is never dismissed by a tap meant for the game.
  if (num_le(hud._hud_open_popup_cd, 0) && gui_any_press(g)) hud._hud_open_popup = false;
}
