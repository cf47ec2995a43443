#include "core/scr_monolog.h"

#include <string>

#include "core/game.h"
#include "interface/o_monolog.h"

void scr_monolog(Game& g, const plat::Instance& self, std::string_view text, plat::Colour colour) {
  if (!truth(g.option_dmg_show)) return;
  // Created at the caller's place and depth; the text and colour replace its defaults.
  o_monolog& m = g.rt.create<o_monolog>(self.x, self.y, self.depth);
  m._text = std::string(text);
  m._col = colour;
}

void scr_monolog(Game& g, const plat::Instance& self, double number, plat::Colour colour) {
  if (truth(g.option_dmg_show)) scr_monolog(g, self, number_text(number), colour);
}
