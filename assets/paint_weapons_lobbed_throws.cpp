// The lobbed throws: things tossed up from the character that tumble as they fall. Each is
// centred on its middle, so it spins about itself, and painted upright, its heavy end up.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// ---- the Battle ax: a double-bladed steel head on an ash haft -------------------------------
constexpr const char* kBattleAx[] = {
    "......w......",
    ".ss...w...ss.",
    "sss..sws..sss",
    "sssssswSSSSss",
    "sssssswSSSSSs",
    "sss..sws..SSs",
    ".ss...w...SS.",
    "......w......",
    "......W......",
    "......w......",
    "......w......",
    "......W......",
    "......w......",
    "......o......",
};

// ---- The Beer: a wooden tankard with a brass band and a head of foam ------------------------
constexpr const char* kBeer[] = {
    ".bbbbbb...",
    "bbbbbbbb..",
    "wyyyyyyw..",
    "wyyyyyyYww",
    "yYYYYYYYyw",
    "wyyyyyyw.w",
    "wyyyyyyw.w",
    "wyyyyyyYww",
    "yYYYYYYYy.",
    "wwwwwwww..",
};

// ---- Candy canes: a red and white striped crook --------------------------------------------
constexpr const char* kCandyCane[] = {
    "..bbrr..",
    ".rb..rb.",
    "rr....bb",
    "bb....rr",
    "rr......",
    "bb......",
    "rr......",
    "bb......",
    "rr......",
    "bB......",
    "rR......",
    "bB......",
};

// ---- Sai: a steel truncheon with two curled prongs and a wrapped grip ------------------------
constexpr const char* kSai[] = {
    ".....s.....",
    ".....s.....",
    ".....s.....",
    ".s...s...s.",
    ".s...s...s.",
    ".ss..s..ss.",
    "..sssSsss..",
    "....sSs....",
    ".....w.....",
    ".....W.....",
    ".....w.....",
    ".....W.....",
    ".....y.....",
};

// ---- Sack of gold: a fat burlap sack tied with cord, coins spilling at the neck -------------
constexpr const char* kSackOfGold[] = {
    "...y.y.y...",
    "....yyy....",
    "....www....",
    "...wwWww...",
    "..bbbbbbb..",
    ".bbbbbbbbb.",
    "bbbb!bbbbbb",
    "bbb!y!bbbBb",
    "bbbb!bbbbBb",
    "bbbbbbbbBBb",
    ".bbbbbbBBb.",
    "..bbbbbbb..",
};

Image painted(Grid rows, int w, int h) {
  Layer l(w + 2, h + 2);
  l.stamp(1, 1, rows);
  return render(l);
}

// Centred on the middle of the painted layer, a frame one texel wider on every side.
void put_throw(SpriteSet& out, plat::SpriteId id, Grid rows, int w, int h) {
  Image img = painted(rows, w, h);
  const Origin centre{(w + 2) / 2.0, (h + 2) / 2.0};
  out.put(id, make_sprite({img}, centre, plat::MaskKind::Precise));
}

}  // namespace

void paint_lobbed_throws(SpriteSet& out) {
  put_throw(out, spr::s_dmg_area_1_0, kBattleAx, 13, 14);
  put_throw(out, spr::s_dmg_area_98_0, kBeer, 10, 10);
  put_throw(out, spr::s_dmg_area_33_0, kCandyCane, 8, 12);
  put_throw(out, spr::s_dmg_area_30_0, kSai, 11, 13);
  put_throw(out, spr::s_dmg_area_64_0, kSackOfGold, 11, 12);
}

}  // namespace art
