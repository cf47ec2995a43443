#include "interface/gui_frame.h"

#include <algorithm>

#include "core/game.h"
#include "interface/o_hud.h"

namespace {

// Pixel sizes of the four fonts at text scale 1 (a window 1400 px high): at 1280 x 720 the small
// font draws at about 17 px and the title at about 62 px.
struct FontSize {
  int px;
  plat::FontFace face;
};
constexpr FontSize kFonts[4] = {
    {34, plat::FontFace::Pixel},  // _f_0 small
    {46, plat::FontFace::Pixel},  // _f_1 medium
    {72, plat::FontFace::Pixel},   // _f_2 large
    {120, plat::FontFace::PixelTitle},  // _f_3 title
};

double count_down(double v) { return std::max(0.0, v - 1); }

}  // namespace

void gui_fonts_register(Game& g, o_hud& hud) {
  plat::Canvas& c = *g.rt.canvas;
  hud._f_0 = c.font_add(kFonts[0].px, kFonts[0].face);
  hud._f_1 = c.font_add(kFonts[1].px, kFonts[1].face);
  hud._f_2 = c.font_add(kFonts[2].px, kFonts[2].face);
  hud._f_3 = c.font_add(kFonts[3].px, kFonts[3].face);
}

void gui_frame_setup(Game& g, o_hud& hud) {
  const double w = g.rt.display.window_w, h = g.rt.display.window_h;
  // On the desktop the layout follows the window's shape, and the saved option with it.
  if (g._os == 0) g.option_orientation = w < h ? 1 : 0;
  const bool portrait = truth(g.option_orientation);
  hud._gui = GuiSize{w, h, portrait, portrait ? w : h};
  hud._font_scale = hud._gui.u / 1400;
  hud._exp_delta = 24;

  hud._hud_open_popup_cd = count_down(hud._hud_open_popup_cd);
  hud._hud_open_gameover_cd = count_down(hud._hud_open_gameover_cd);
  hud._hud_alpha_cd = count_down(hud._hud_alpha_cd);
  hud._hud_alpha = hud._hud_alpha_cd_max > 0 ? 1 - hud._hud_alpha_cd / hud._hud_alpha_cd_max : 1;
}

void scr_hud_alpha(Game& g, double seconds) {
  o_hud* hud = g.rt.first<o_hud>();
  if (!hud) return;
  hud->_hud_alpha_cd_max = seconds * 30;
  hud->_hud_alpha_cd = hud->_hud_alpha_cd_max;
  hud->_hud_alpha = 0;
}

bool src_check_mouse_gui(const Game& g, GuiTouch mode, const GuiBox& box) {
  for (int i = 0; i < plat::Input::kPointers; ++i) {
    const plat::Pointer& p = g.rt.input.pointer(i);
    const bool edge = mode == GuiTouch::released ? p.released : p.held;
    if (edge && box.holds(p.x, p.y)) return true;
  }
  return false;
}

bool gui_primary_released(const Game& g, const GuiBox& box) {
  const plat::Pointer& p = g.rt.input.pointer(0);
  return p.released && box.holds(p.x, p.y);
}

bool gui_any_press(const Game& g) {
  for (int i = 0; i < 3; ++i)
    if (g.rt.input.pointer(i).pressed) return true;
  return false;
}
