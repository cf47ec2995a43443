// The folk met in the cursed land and the oddities lying about it. The seven NPCs stand facing
// right on their feet and idle in 8 frames (they breathe, and each has a small business of its
// own: a coin glints, an orb pulses, a lute is strummed); the props are still or barely move.
// Objects with code play their look at 0.25 themselves; the code-less ones take the rate their
// sprite carries.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr int kIdleFrames = 8;
// The code-less NPCs and props play at the runtime's default image_speed of 1, scaled by this.
constexpr double kCodelessRate = 0.2;

// The upper body sinks a texel as the figure breathes out (frames 4 to 7); the rows from the
// waist down stay planted.
int breath(int f) { return (f & 7) >= 4 ? 1 : 0; }

void standing(Layer& l, Grid rows, int waist, int f, const Legend& legend = standard_legend()) {
  l.stamp(0, waist, rows.subspan(static_cast<std::size_t>(waist)), legend);
  l.stamp(0, breath(f), rows.first(static_cast<std::size_t>(waist)), legend);
}

// ---- the trader: a hunched pedlar in a purple coat under a pack of wares, holding out a coin -------------------
constexpr const char* kTrader[] = {
    "................",
    "......wwww......",
    ".....wwwwww.....",
    "...wwwwwwwwwww..",
    "..ee..ffff@ff...",
    ".eeee.ffffffff..",
    ".EEEE.hfffff....",
    ".wwwwhhhhhh.....",
    ".wwwwwhhhhvv....",
    ".wWwwwvvhvvvff..",
    ".wwwwwvvvvvvyf..",
    ".wWwwwvvvvvyy...",
    ".wwwwwvvvvvv....",
    ".WWWWwyyywwww...",
    "..WWWvvvvvvv....",
    ".....vvvvvvvv...",
    ".....vvvvvvv....",
    ".....vVvvvVv....",
    "......ss..ss....",
    "......ss..ss....",
    "......ss..ss....",
    ".....www..www...",
    ".....wwww.wwww..",
    "................",
};
Image trader(int f) {
  Layer l(16, 24);
  standing(l, kTrader, 13, f);
  const int b = breath(f);
  l.rect(2, 9 + b, 3, 1, Ink::mat(steel));  // the strap of the pack
  if (f == 1 || f == 2) l.put(12, 10 + b, Ink::fixed(kWhite));  // the coin glints
  if (f == 2) l.put(13, 9 + b, Ink::fixed(kEyeYellow));
  return render(l);
}

// ---- the astrologer: a star-robed sage lifting a little star of his own ----------------------
constexpr const char* kAstrologer[] = {
    "................",
    "........q.......",
    ".......qq.......",
    ".......qqq......",
    "......qqyq......",
    "......qqqqq.....",
    ".....qqyqqqq....",
    "...qqqqqqqqqqq..",
    "......ffff@f....",
    "......bffffff...",
    ".....bbbbbbb....",
    ".....qbbbbbb....",
    "....qqqbbbbqq...",
    "....qqqqbbqqqf..",
    "....qyqqqqqqq...",
    "....qqqqqyqqq...",
    "....qqqqqqqqq...",
    "...qqyqqqqqqqq..",
    "...qqqqqqqyqqq..",
    "...qqqqqqqqqqq..",
    "...qqqqqyqqqqq..",
    "...QqQqQqQqQqQ..",
    ".....ww...ww....",
    "................",
};
Image astrologer(int f) {
  const Legend legend = standard_legend().with('q', Ink::mat(night, -1)).with('Q', Ink::mat(night));
  Layer l(16, 24);
  standing(l, kAstrologer, 14, f, legend);
  // The star in his palm pulses and throws off a spark.
  const int b = breath(f);
  const bool bright = (f & 3) < 2;
  l.rect(13, 11 + b, 2, 2, Ink::fixed(kEyeCyan));
  l.put(bright ? 13 : 14, bright ? 11 + b : 12 + b, Ink::fixed(kWhite));
  if (bright) l.put(14, 10 + b, Ink::fixed(kEyeCyan));
  if (f == 3 || f == 7) l.put(12, 9 + b, Ink::fixed(kWhite));
  return render(l);
}

// ---- the musician: a bard in a plumed cap strumming a lute --------------------------------
constexpr const char* kMusician[] = {
    "................",
    "....b...........",
    ".....b..........",
    ".....brrrr......",
    "....rrrrrrr.....",
    "......ffff@.....",
    "......ffffff....",
    "......hfff......",
    ".....yyffyy.....",
    "....gggggggg....",
    "....ggyggggg....",
    "....ggggggg.....",
    "....gggggggg....",
    "....ggggggg.....",
    "....wwwyyww.....",
    ".....ggggg......",
    ".....gGggG......",
    "......rr.rr.....",
    "......rr.rr.....",
    "......RR.rr.....",
    "......RR.rr.....",
    ".....www.www....",
    ".....www.wwww...",
    "................",
};
Image musician(int f) {
  Layer l(16, 24);
  standing(l, kMusician, 14, f);
  const int b = breath(f);
  // The lute across the belly, its neck reaching forward and up.
  l.stroke(11, 11 + b, 14, 8 + b, 1, Ink::mat(wood, 1));
  l.put(14, 7 + b, Ink::mat(wood, 2));
  l.ellipse(9.5, 12.5 + b, 2.6, 2.2, Ink::mat(wood));
  l.put(9, 12 + b, Ink::fixed(kOutline));
  // The strumming hand, up and down.
  l.put(8, (f & 1) ? 13 + b : 11 + b, Ink::mat(flesh));
  // A note drifts up from the strings every half second.
  static constexpr int kNoteY[4] = {6, 4, 2, 0};
  if ((f & 3) != 3) {
    const int y = kNoteY[f & 3] + 1;
    l.put(13, y + 1, Ink::fixed(kEyeYellow));
    l.put(14, y, Ink::fixed(kEyeYellow));
    l.put(14, y + 1, Ink::fixed(kEyeYellow));
  }
  return render(l);
}

// ---- Velna: a flower-crowned girl with a posy, and a firefly dancing round her -------------
constexpr const char* kVelna[] = {
    "................",
    "................",
    "......rgmgr.....",
    ".....yyyyyyy....",
    "....yyyffffy....",
    "....yyyff@ff....",
    "....yyyffffff...",
    "....yyyyfrf.....",
    "...yyyymmmm.....",
    "...yyymmmmmm....",
    "...yyymmmmmmf...",
    "....yymmmmmgm...",
    "....ymmmmmmm....",
    ".....mmmmmmm....",
    ".....mmmmmmmm...",
    "....mmmmmmmmm...",
    "....mmmmmmmmmm..",
    "...mmmmmmmmmmm..",
    "...mmmmmmmmmmm..",
    "...mmmmmmmmmmm..",
    "...MmMmMmMmMmM..",
    ".....ff...ff....",
    ".....ww...www...",
    "................",
};
Image velna(int f) {
  Layer l(16, 24);
  standing(l, kVelna, 13, f);
  const int b = breath(f);
  l.put(13, 10 + b, Ink::fixed(kWhite));  // the posy's white bloom
  static constexpr int kFly[8][2] = {{14, 3}, {15, 2}, {14, 1}, {12, 0}, {10, 1}, {12, 1}, {13, 2}, {15, 4}};
  l.put(kFly[f & 7][0], kFly[f & 7][1], Ink::fixed(kEyeYellow));
  return render(l);
}

// ---- the programmer: a hooded tinkerer, spectacles lit by a slate of scrolling green runes ---
constexpr const char* kProgrammer[] = {
    "................",
    "................",
    "......oooo......",
    ".....oooooo.....",
    "....ooofffff....",
    "....ooff++f+....",
    "....oooffffff...",
    "....oooohfff....",
    "....oooooooo....",
    "...ooooooooo....",
    "...oooooooooff..",
    "...ooooooooo....",
    "...oooooooo.....",
    "...oooooooo.....",
    "....OOOOOOO.....",
    "....nnnnnnn.....",
    "....nnn.nnn.....",
    "....nnn.nnn.....",
    "....nnn.nnn.....",
    "....nnn.nnn.....",
    "....nnn.nnn.....",
    "...www..www.....",
    "...wwww.wwww....",
    "................",
};
Image programmer(int f) {
  const Legend legend = standard_legend().with('n', Ink::mat(night, -1));
  Layer l(16, 24);
  standing(l, kProgrammer, 14, f, legend);
  const int b = breath(f);
  // The slate, held up before him, its runes scrolling.
  l.rect(10, 8 + b, 5, 6, Ink::tone(steel, 3));
  for (int row = 0; row < 4; ++row) {
    const int len = 1 + static_cast<int>(hash(row + f, 0, 0x51a7e) % 3);
    l.rect(11, 9 + b + row, len, 1, Ink::fixed(row == 3 && (f & 1) ? kWhite : kEyeGreen));
  }
  l.put(10, 11 + b, Ink::mat(flesh));  // his thumb on the frame
  return render(l);
}

// ---- the photographer: under the hood of a box camera on its tripod, flash pan raised -------
constexpr const char* kPhotographer[] = {
    "....................",
    "..ww................",
    "..w.................",
    "..w...kkkk..........",
    "..w..kkkkkkk........",
    "..f.kkkkkkkkkk......",
    "..ffkkkkkkkkkkk.....",
    "...fkkkkkkkkkk......",
    "....ebeeeeekk.......",
    "....eeebeeee........",
    "....eeeebeee........",
    "....eeeeeeee........",
    "....eeeeeeee........",
    "....wwwwwwww........",
    ".....sssssss........",
    ".....sss.sss........",
    ".....sss.sss........",
    ".....sss.sss........",
    ".....sss.sss........",
    ".....sss.sss........",
    ".....sss.sss........",
    "....www..www........",
    "....wwww.wwww.......",
    "....................",
};
Image photographer(int f) {
  Layer l(20, 24);
  standing(l, kPhotographer, 14, f);
  // The camera on its tripod does not breathe.
  l.rect(11, 5, 5, 5, Ink::mat(wood));
  l.rect(16, 6, 1, 3, Ink::mat(stone));  // the bellows
  l.rect(17, 6, 2, 3, Ink::mat(gold));   // the brass lens
  l.put(18, 7, Ink::fixed(kOutline));
  l.line(13, 10, 10, 21, Ink::mat(wood, 1));
  l.line(14, 10, 14, 21, Ink::mat(wood, 1));
  l.line(15, 10, 18, 21, Ink::mat(wood, 1));
  // Now and then the flash goes off over his head.
  if (f == 6) {
    l.rect(1, 0, 4, 1, Ink::fixed(kWhite));
    l.put(0, 1, Ink::fixed(kEyeYellow));
    l.put(5, 1, Ink::fixed(kEyeYellow));
    l.put(4, 1, Ink::fixed(kWhite));
  }
  return render(l);
}

// ---- the guide: a bearded wayfarer with a staff, pointing the way ----------------------------
constexpr const char* kGuide[] = {
    "................",
    "................",
    ".....wwww.......",
    "....wwwwww......",
    "..wwwwwwwwwwww..",
    ".....fff@ff.....",
    ".....ffffffff...",
    ".....bbbbbb.....",
    "....sbbbbbbs....",
    "...sssbbbbss....",
    "...sssbbbbsss...",
    "...ssssbbsss....",
    "...sssssbssss...",
    "...sssssssss....",
    "...wwwwywwww....",
    "...sssssssss....",
    "...sssssssss....",
    "...ssssssssss...",
    "...sSsSsSsSss...",
    ".....ww..ww.....",
    ".....ww..ww.....",
    ".....ww..ww.....",
    "....www.wwww....",
    "................",
};
Image guide(int f) {
  Layer l(16, 24);
  standing(l, kGuide, 14, f);
  const int b = breath(f);
  // His staff, a crystal on its head.
  l.line(2, 7, 2, 22, Ink::mat(wood, 1));
  l.put(2, 6, Ink::fixed(kEyeCyan));
  l.put(3, 10 + b, Ink::mat(flesh));  // the hand on it
  // Half the time he points the way.
  if ((f & 7) < 4) {
    l.line(11, 9 + b, 13, 8 + b, Ink::mat(steel));
    l.put(14, 8 + b, Ink::mat(flesh));
  } else {
    l.put(12, 12 + b, Ink::mat(flesh));
  }
  return render(l);
}

// ---- props -------------------------------------------------------------------------------
// A mossy boulder with a face that blinks.
Image rocky(int f) {
  Layer l(20, 16);
  l.ellipse(10, 9.5, 8.2, 5.8, Ink::mat(stone));
  l.ellipse(7.5, 5.5, 5, 2.5, Ink::mat(stone));
  l.ellipse(7, 4.2, 3.6, 1.6, Ink::mat(moss));
  l.put(11, 4, Ink::mat(moss));
  l.line(4, 10, 6, 12, Ink::mat(stone, 1));  // a crack
  if ((f & 7) == 7) {
    l.rect(11, 8, 2, 1, Ink::fixed(kOutline));
    l.rect(14, 8, 2, 1, Ink::fixed(kOutline));
  } else {
    l.rect(11, 7, 2, 2, Ink::fixed(kWhite));
    l.rect(14, 7, 2, 2, Ink::fixed(kWhite));
    l.put(12, 8, Ink::fixed(kBlack));
    l.put(15, 8, Ink::fixed(kBlack));
  }
  l.line(12, 11, 14, 11, Ink::mat(stone, 2));  // a patient smile
  l.put(11, 10, Ink::mat(stone, 2));
  l.shift(0, -1);
  return render(l, Light{2});
}

// Nobody paid for this one's look: a figure in the checks of a missing picture, flickering.
constexpr const char* kMissing[] = {
    "................",
    "......xxxx......",
    ".....xxxxxx.....",
    ".....xxxxxx.....",
    ".....xxxxxx.....",
    "......xxxx......",
    "...xxxxxxxxxx...",
    "..xxxxxxxxxxxx..",
    "..xxxxxxxxxxxx..",
    "..xxx.xxxx.xxx..",
    "..xxx.xxxx.xxx..",
    "..xxx.xxxx.xxx..",
    "..xx..xxxx..xx..",
    "......xxxx......",
    ".....xxxxxx.....",
    ".....xxx.xxx....",
    ".....xxx.xxx....",
    ".....xxx.xxx....",
    ".....xxx.xxx....",
    ".....xxx.xxx....",
    ".....xxx.xxx....",
    ".....xxx.xxx....",
    "....xxxx.xxxx...",
    "................",
};
Image no_money(int f) {
  Layer shape(16, 24);
  shape.stamp(0, 0, kMissing, standard_legend().with('x', Ink::fixed(kWhite)));
  const int phase = (f >> 1) & 1;
  Layer l(16, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 16; ++x)
      if (shape.filled(x, y))
        l.put(x, y, Ink::fixed(((x >> 1) + (y >> 1) + phase) & 1 ? shade_of(mauve, 0) : shade_of(cloak, 3)));
  return render(l);
}

// A sea sponge, far from any sea, dried to a porous yellow lump.
Image sponge() {
  Layer l(18, 13);
  l.ellipse(9, 8, 8, 4.2, Ink::mat(gold));
  l.ellipse(6, 5, 4.2, 3.4, Ink::mat(gold));
  l.ellipse(12, 4.8, 4.6, 3.6, Ink::mat(gold));
  for (int y = 2; y < 12; ++y)
    for (int x = 2; x < 16; ++x)
      if (l.filled(x, y) && l.filled(x - 1, y) && l.filled(x + 1, y) && l.filled(x, y + 1) && sprinkle(x, y, 0x5b09e, 40))
        l.put(x, y, Ink::tone(gold, 3));
  return render(l);
}

// A squat horned stone idol with a knowing grin, its eyes smouldering.
constexpr const char* kIdol[] = {
    "..o........o..",
    "..oooooooooo..",
    "...oooooooo...",
    "..oooooooooo..",
    "..oojjoojjoo..",
    "..oooooooooo..",
    "..ooo####ooo..",
    "...oooooooo...",
    "....oooooo....",
    "..oooooooooo..",
    ".oooffoooffoo.",
    ".oooooooooooo.",
    ".oooooooooooo.",
    "..oooooooooo..",
    "..gggggggggg..",
    ".gggGgggggGgg.",
    "..............",
};
Image idol(int f) {
  static constexpr Rgba kEyes[4] = {kEyeRed, kEyeYellow, kEyeRed, rgb(200, 60, 52)};
  Layer l(14, 17);
  const Legend legend = standard_legend().with('j', Ink::fixed(kEyes[f & 3])).with('f', Ink::mat(stone, 1));
  l.stamp(0, 0, kIdol, legend);
  return render(l, Light{2});
}

// A door standing alone in the field, a lamp over it and light leaking round its edges.
Image lone_door(int f) {
  static constexpr Rgba kLeak[4] = {kEyeCyan, kWhite, kEyeCyan, rgb(110, 220, 240)};
  Layer l(16, 30);
  l.rect(6, 1, 4, 3, Ink::mat(steel));               // the lamp
  l.rect(7, 2, 2, 1, Ink::fixed((f & 1) ? kEyeYellow : kWhite));
  l.rect(2, 4, 12, 25, Ink::mat(stone));              // the frame
  l.rect(1, 4, 14, 2, Ink::mat(stone, 1));            // its lintel
  l.rect(4, 7, 8, 21, Ink::mat(wood));                // the door of old planks
  for (int x : {6, 9}) l.line(x, 7, x, 27, Ink::mat(wood, 1));
  for (int y : {10, 20}) l.rect(4, y, 8, 1, Ink::mat(steel, 1));  // its iron bands
  l.put(10, 17, Ink::mat(gold));                      // the knob
  l.rect(4, 28, 8, 1, Ink::fixed(kLeak[f & 3]));      // light under the door
  l.rect(3, 7, 1, 21, Ink::fixed(kLeak[(f + 2) & 3]));
  return render(l);
}

plat::Sprite codeless(plat::Sprite s) {
  s.speed = kCodelessRate;
  return s;
}

}  // namespace

void paint_npcs(SpriteSet& out) {
  auto feet = [](std::vector<Image> frames) {
    const Origin o = Origin::feet(frames[0]);
    return make_sprite(std::move(frames), o);
  };
  out.put(spr::s_trader_0, feet(each_frame(kIdleFrames, trader)));
  out.put(spr::s_musician_0, feet(each_frame(kIdleFrames, musician)));
  out.put(spr::s_astrolog_0, codeless(feet(each_frame(kIdleFrames, astrologer))));
  out.put(spr::s_velna_0, codeless(feet(each_frame(kIdleFrames, velna))));
  out.put(spr::s_programmer_0, codeless(feet(each_frame(kIdleFrames, programmer))));
  out.put(spr::s_photographer_0, codeless(feet(each_frame(kIdleFrames, photographer))));
  out.put(spr::s_guide_0, codeless(feet(each_frame(kIdleFrames, guide))));

  out.put(spr::s_rocky_0, feet(each_frame(kIdleFrames, rocky)));
  out.put(spr::s_no_money_0, make_sprite(each_frame(4, no_money), Origin{8, 12}));
  out.put(spr::s_sponge_0, codeless(feet({sponge()})));
  out.put(spr::s_amogus_0, codeless(feet(each_frame(4, idol))));
  out.put(spr::s_tardis_0, feet(each_frame(4, lone_door)));
}

}  // namespace art
