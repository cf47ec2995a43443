// The 45 enemy kinds of the cursed land, one sprite per row of the enemy table, all facing right
// with their origin at the feet. Their look tells their strength: the sturdy are big and heavy,
// the quick lean and small, the shooters carry what they throw; the four ghost kinds glow pale
// so that they still read at half alpha. Frame 0 is the stance (idle and attack); frames 0-3
// walk, fly, float or crawl.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

constexpr LegStyle legs_of(Ramp leg, Ramp foot, int shade = 0, int width = 2, int toe = 1, int stride = 1) {
  return LegStyle{width, Ink::mat(leg, shade), Ink::mat(foot, shade), toe, stride};
}
// The far leg of a pair: one shade darker.
constexpr LegStyle far_legs_of(Ramp leg, Ramp foot, int width = 2, int toe = 1, int stride = 1) {
  return legs_of(leg, foot, 1, width, toe, stride);
}

// A creature on two legs: its body template over a walking pair of legs.
struct Biped {
  int w, h;
  Grid body;
  int far_x, near_x, hip_y;
  LegStyle far, near;
  int shadow = 1;
};
// The frame's layer before rendering, for kinds that add a flicker of their own.
Layer two_legged(const Biped& b, int f, int& bob) {
  Layer l(b.w, b.h);
  bob = walk_legs(l, f, b.far_x, b.near_x, b.hip_y, b.far, b.near);
  l.stamp(0, bob, b.body);
  return l;
}
template <const Biped& B>
Image on_two(int f) {
  int bob = 0;
  return render(two_legged(B, f, bob), Light{B.shadow});
}

// A creature on four legs: its body template, lowered by body_y, over trotting legs.
struct Quadruped {
  int w, h;
  Grid body;
  int body_y, hind_x, fore_x, hip_y;
  LegStyle far, near;
};
template <const Quadruped& Q>
Image on_four(int f) {
  Layer l(Q.w, Q.h);
  const int bob = trot_legs(l, f, Q.hind_x, Q.fore_x, Q.hip_y, Q.far, Q.near);
  l.stamp(0, Q.body_y + bob, Q.body);
  return render(l);
}

// ---- row 0: the rotling, a shambling dead peasant reaching for the living ------------------
constexpr const char* kRotling[] = {
    "................",
    "......zzzz......",
    ".....zzzzzz.....",
    ".....zzz!z!.....",
    ".....zzzzzz.....",
    "......z##zZ.....",
    ".......zzz......",
    ".....wwwwwzzzzz.",
    "....wwwwwwwwZZz.",
    "....wWwwwwww....",
    "....wwwWww......",
    "....wwwwwW......",
    ".....ssss.......",
};
constexpr Biped kRotlingWalk{16, 22, kRotling, 5, 7, 13, far_legs_of(steel, wood), legs_of(steel, wood)};

// ---- row 1: the plague rat, small and quick ---------------------------------------------------
constexpr const char* kRat[] = {
    "..........hh....",
    ".....hhhhhhhh...",
    "...hhhhhhhhh*hh.",
    "..hhhhhhhhhhhhhm",
    "m.hhhhhhhhhhhh..",
    ".mHhhhhhhhhhhh..",
    "..mHHHHHHHHH....",
};
constexpr Quadruped kRatTrot{16, 11, kRat, 1, 4, 11, 7, far_legs_of(mauve, mauve, 1, 0), legs_of(mauve, mauve, 0, 1, 0)};

// ---- row 2: the bog imp, a grinning marsh goblin with a bone knife ---------------------------
constexpr const char* kBogImp[] = {
    "............",
    "........b...",
    ".....gggb...",
    "gg..ggggggg.",
    ".gggggg*g*g.",
    "..gggggggggb",
    "...gg###gg.b",
    "....ggggggb.",
    "...ggggggg..",
    "...gGgggG...",
    "...wwwwww...",
};
constexpr Biped kBogImpWalk{12, 16, kBogImp, 4, 6, 11, far_legs_of(moss, moss, 1), legs_of(moss, moss, 0, 1)};

// ---- row 3: the skeleton, a dead soldier with a rusted blade ---------------------------------
constexpr const char* kSkeleton[] = {
    "..............e.",
    ".....bbbb....e..",
    "....bbbbbb..e...",
    "....bb@b@b.e....",
    "....bbbbbb.e....",
    ".....b#b#.e.....",
    "......bbb.b.....",
    "....bbbbbbbb....",
    "...bb.bbb..b....",
    "...b.bbbbb......",
    "...b..bbb.......",
    "......bBb.......",
    ".....bbbbb......",
};
constexpr Biped kSkeletonWalk{16, 22, kSkeleton, 5, 8, 13, far_legs_of(bone, bone, 1), legs_of(bone, bone, 0, 1)};

// ---- row 4: the mire toad, bloated and slow, heaving itself along ----------------------------
constexpr const char* kMireToad[] = {
    "........zzzz......",
    "......zzz!zz!z....",
    "....zzzzzzzzzzz...",
    "...zzzzzzzzzzzzz..",
    "..zzzZzzzzz###zz..",
    ".zzzzzzzzzzzzzzzz.",
    ".zzZzzzyyyyyzzzzz.",
    ".zzzzzyyyyyyyZzzz.",
    "..zzZzyyyyyyyzzz..",
    "..zzzzzyyyyyzzZz..",
    "...ZZZZZZZZZZZZ...",
};
Image mire_toad(int f) {
  // A heave: squat, rise, stretch forward, land.
  static constexpr int kRise[4] = {0, 1, 2, 1};
  Layer l(18, 14);
  l.stamp(0, 2 - kRise[f & 3], kMireToad);
  // Stubby feet under the belly, planted while the body rises.
  l.rect(3, 12, 3, 1, Ink::mat(rot, 1));
  l.rect(12, 12, 3, 1, Ink::mat(rot, 1));
  return render(l);
}

// ---- row 5: the acolyte, a hooded cultist with a sacrificial knife ---------------------------
constexpr const char* kAcolyte[] = {
    "..............",
    ".....rrrr.....",
    "....rrrrrr....",
    "...rrrrrrrr...",
    "...rrrR*R*r...",
    "...rrrRRRRr...",
    "...rrrrrrrr...",
    "..rrrrrrrrrrs.",
    "..rrrrrrrfrss.",
    "..rrrrrrrrrs..",
    "..rrrrrrrrr...",
    "..rrrrrrrrr...",
    "..rrrrrrrrrr..",
    "..rrrrrrrrrr..",
    ".rrrrrrrrrrr..",
    ".RrRrRrRrRrR..",
};
constexpr Biped kAcolyteWalk{14, 22, kAcolyte, 4, 7, 16, far_legs_of(blood, wood, 2, 1), legs_of(blood, wood, 1, 2, 1)};

// ---- row 6: the ember imp, a shooter cradling a ball of fire ---------------------------------
constexpr const char* kEmberImp[] = {
    "..r.......r...",
    "..rr.....rr...",
    "...rrrrrrr....",
    "..rrrrrrrrr...",
    "..rrr!rr!rr...",
    "..rrrrrrrrr...",
    "...rr###rr.!..",
    "....rrrrr.!e!.",
    "...rrrrrrrre!.",
    "..rrrrrrrr.!..",
    "..rr.rrrrr....",
    "..r..rrrrr....",
    ".....wwwww....",
};
constexpr Biped kEmberImpWalk{14, 18, kEmberImp, 4, 7, 13, far_legs_of(blood, wood, 2, 1), legs_of(blood, wood, 0, 2, 1)};
Image ember_imp(int f) {
  int bob = 0;
  Layer l = two_legged(kEmberImpWalk, f, bob);
  // The fireball flickers.
  if (f & 1) l.put(11, 6 + bob, Ink::fixed(kEyeYellow));
  return render(l);
}

// ---- rows 7, 8, 9: ghosts; pale and bright so they read at half alpha ------------------------
// Row 7: the wisp, a quick flame of a lost soul.
constexpr const char* kWisp[] = {
    "......p.....",
    ".....pp.....",
    "....ppp.....",
    "...ppppp....",
    "..ppppppp...",
    "..pp@pp@p...",
    "..ppppppp...",
    "..ppp##pp...",
    "...ppppp....",
    "...pppp.....",
};
constexpr const char* kWispTail[4][4] = {
    {"..ppp.", ".ppp..", ".pp...", "p....."},
    {"..ppp.", "..ppp.", "...pp.", "....p."},
    {"..ppp.", ".ppp..", "ppp...", ".p...."},
    {"..ppp.", "..pp..", "..pp..", "...p.."},
};
// ---- row 10: the bat, the only kind faster than the hero, and the frailest -------------------
constexpr const char* kBatUp[] = {
    "m............m",
    "mm...h..h...mm",
    ".mm..hhhh..mm.",
    ".mmmmhhhhmmmm.",
    "..mmh*hh*hmm..",
    "...mhhhhhhm...",
    "....hbhhbh....",
    ".....hhhh.....",
    "......hh......",
};
constexpr const char* kBatLevel[] = {
    "..............",
    ".....h..h.....",
    ".....hhhh.....",
    "mmmmmhhhhmmmmm",
    ".mmmh*hh*hmmm.",
    "..mmhhhhhhmm..",
    ".m..hbhhbh..m.",
    ".....hhhh.....",
    "......hh......",
};
constexpr const char* kBatDown[] = {
    "..............",
    ".....h..h.....",
    ".....hhhh.....",
    "....hhhhhh....",
    "..mmh*hh*hmm..",
    ".mmmhhhhhhmmm.",
    "mmm.hbhhbh.mmm",
    "mm...hhhh...mm",
    "m.....hh.....m",
};
Image bat(int f) {
  static constexpr Grid kWings[4] = {kBatUp, kBatLevel, kBatDown, kBatLevel};
  static constexpr int kLift[4] = {1, 0, 0, 0};
  Layer l(14, 13);
  l.stamp(0, 1 + kLift[f & 3], kWings[f & 3]);
  return render(l);
}

// ---- row 11: the dead knight, heavy plate, a shield and a notched sword ----------------------
constexpr const char* kDeadKnight[] = {
    ".....rr.........",
    "....rrr.........",
    "....rsssss......",
    "...sssssss......",
    "...ssss***......",
    "...sssssss......",
    "....sssss.......",
    "..sssssss.......",
    ".sssssssssrrr...",
    ".ssSsssssrryrr..",
    ".sss.sssrryyyr..",
    ".ss..sssrrryrr..",
    ".ss..SSSrrryrr..",
    ".s...sssrrrrr...",
    "......sssrrr....",
    "......ss..r.....",
};
constexpr Biped kDeadKnightWalk{16, 24, kDeadKnight, 5, 8, 16, far_legs_of(steel, steel), legs_of(steel, steel, 0, 2, 1)};

// ---- row 12: the rot stump, a hollow dead tree that drags itself on its roots ----------------
constexpr const char* kRotStump[] = {
    "......g.gg.g........",
    "....gggggggggg......",
    "...gwwwwwwwwwgg.....",
    "..w.wwwwwwwwwwg..w..",
    ".ww.wwwwWWwwwww.ww..",
    "..wwwwwW!!Wwwwwww...",
    "....wwwWWWWwwww.....",
    "....wwwwwwwwwww.....",
    "....wwwWw#Wwwww.....",
    "....wwWw###wWww.....",
    "....wwwwwwwwwww.....",
    "....wwwwWwwwwww.....",
    "....wwwwwwwwWww.....",
    "...wwwwwwwwwwwww....",
};
constexpr Biped kRotStumpWalk{20, 22, kRotStump, 6, 11, 14, far_legs_of(wood, wood, 2, 2), legs_of(wood, wood, 0, 3, 2)};

// ---- row 13: the ghoul, hunched and quick, raking with long claws ----------------------------
constexpr const char* kGhoul[] = {
    "................",
    "........oooo....",
    ".......oooooo...",
    "......ooo!oo!...",
    ".....ooooooooo..",
    "....ooooooo#b#..",
    "...ooooooooooo..",
    "..ooooooooooooo.",
    "..ooOooooo..ooo.",
    "..ooooooo....bb.",
    "...oooooo....b.b",
    "...wwwwww.......",
};
constexpr Biped kGhoulWalk{16, 18, kGhoul, 4, 7, 12, far_legs_of(stone, stone, 2, 1, 2), legs_of(stone, stone, 0, 2, 1, 2)};

// ---- row 14: the deathcap, a toadstool that learned to walk ---------------------------------
constexpr const char* kDeathcap[] = {
    ".....rrrr.....",
    "...rrr++rrr...",
    "..r+rrrrr+rr..",
    ".rrrrr+rrrrrr.",
    ".rr++rrrrr+rr.",
    "rrrrrrrrrrrrrr",
    "..BBBBBBBBBB..",
    "...bbbbbbbb...",
    "...bb#bb#bb...",
    "...bbbbbbbb...",
    "...bbb##bbb...",
    "....bbbbbb....",
    "....bbbbbb....",
};
constexpr Biped kDeathcapWalk{14, 18, kDeathcap, 4, 7, 13, far_legs_of(bone, bone, 2, 0), legs_of(bone, bone, 0, 2, 0)};

// ---- row 15: the widow spider, small and skittering -----------------------------------------
constexpr const char* kSpider[] = {
    ".......vvvv.........",
    ".....vvvvvvvv.......",
    "....vvvrrvvvvvv.....",
    "....vvrrrrvvvvvv*...",
    ".....vvrrvvvvvvvv*..",
    "......vvvvvv..bb....",
};
Image spider(int f) {
  Layer l(20, 12);
  // Eight jointed legs, rear ones reaching back and front ones forward, lifting in turn.
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 4; ++i) {
      const Ink ink = Ink::mat(cloak, side == 0 ? 1 : 0);
      const int hip = 7 + 2 * i + (side == 0 ? 1 : 0);
      const int reach = (2 * i - 3);
      const int lift = ((f + i + side) & 1);
      const int knee_x = hip + reach, foot_x = hip + 2 * reach + (side == 0 ? 1 : 0);
      l.line(hip, 6, knee_x, 2 + (i == 1 || i == 2 ? 0 : 1), ink);
      l.line(knee_x, 2 + (i == 1 || i == 2 ? 0 : 1), foot_x, 10 - lift, ink);
    }
  l.stamp(0, 3, kSpider);
  return render(l);
}

// ---- row 16: the scarecrow, a sack-headed field guardian --------------------------------------
constexpr const char* kScarecrow[] = {
    "......kkkk......",
    ".....kkkkkk.....",
    "...kkkkkkkkkk...",
    ".....wwwwwww....",
    ".....ww#ww#w....",
    ".....wwwwwww....",
    ".....w#w#w#w....",
    "......wwwww.....",
    "y.yggggggggggy.y",
    ".ywwgggrggggwwy.",
    "..y..gggggg...y.",
    ".....gggggg.....",
    ".....ggrggg.....",
    ".....yyyyyy.....",
    "......y..y......",
};
constexpr Biped kScarecrowWalk{16, 24, kScarecrow, 6, 8, 15, far_legs_of(wood, wood, 1, 0), legs_of(wood, wood, 0, 1, 0)};

// ---- row 17: the crow-man, a black-feathered stalker with a sharp beak -----------------------
constexpr const char* kCrowman[] = {
    "................",
    "......kkkk......",
    ".....kkkkkk.....",
    ".....kkk*kkyy...",
    "....kkkkkkkyyy..",
    "....kkkkkkk.....",
    "...kkkkkkk......",
    "..kkkkkkkkk.....",
    ".kkkKkkkkkkk....",
    "kkkKkkkkkkkyy...",
    "kkKk.kkkkkk.y...",
    "kK...kkkkkk.....",
    "k....kkkkk......",
};
constexpr Biped kCrowmanWalk{16, 20, kCrowman, 6, 8, 13, far_legs_of(gold, gold, 1, 1), legs_of(gold, gold, 0, 1, 1)};

// ---- row 18: the bog lurker, a frog-man from the drowned fens --------------------------------
constexpr const char* kBogLurker[] = {
    "................",
    "......ii..ii....",
    ".....i+@ii+@i...",
    ".....iiiiiiiiii.",
    "....iiiiiiiiiii.",
    "....iiii#######.",
    "....iiiiiiiiii..",
    "...iiiiiiii.....",
    "..iibbbbbbiiii..",
    "..iibbbbbbi.iii.",
    "..ii.bbbbbi.....",
    "....IIIIIII.....",
};
constexpr Biped kBogLurkerWalk{16, 18, kBogLurker, 5, 8, 12, far_legs_of(frost, frost, 2, 2), legs_of(frost, frost, 0, 2, 2)};

// ---- row 19: the tusk boar, a bristled brute that charges ------------------------------------
constexpr const char* kBoar[] = {
    ".....hhhhhh.........",
    "...hhhhhhhhhhh......",
    "..hwwwwwwwwwwwhh.h..",
    ".wwwwwwwwwwwwwwwhhh.",
    "wwwwwwwwwwwwwwwww*w.",
    "wWwwwwwwwwwwwwwwwwwm",
    ".wwwwwwwwwwwwwwwwbmm",
    ".wwwwwwwwwwwwwwwb.m.",
    "..wwWWWWWWWWWWww....",
};
constexpr Quadruped kBoarTrot{20, 15, kBoar, 1, 3, 12, 9, far_legs_of(wood, wood, 2, 0), legs_of(wood, wood, 0, 2, 0)};

// ---- row 20: the dire wolf, a grey hunter, fast and relentless -------------------------------
constexpr const char* kWolf[] = {
    ".............o.o....",
    ".............oooo...",
    "oo..........ooo!oo..",
    ".oo.oooooooooooooooo",
    "..oooooooooooooo##bb",
    "..ooobbbbbbbboooo.b.",
    "...oobbbbbbbbbo.....",
    "...oOOOOOOOOOOo.....",
};
constexpr Quadruped kWolfTrot{20, 15, kWolf, 2, 4, 12, 8, far_legs_of(stone, stone, 2, 0, 2), legs_of(stone, stone, 0, 2, 0, 2)};

// ---- row 21: the shell beetle, heavily armoured but nearly harmless --------------------------
constexpr const char* kBeetle[] = {
    "......vvvvvv......",
    "....vvvvvvvvvv....",
    "...vv++vvvvvvvv...",
    "..vv+vvvvvvvvvvkk.",
    "..vvvvvvvvvvvvvk*k",
    "..vvvvvvvvvvvvvkkk",
    "..VVVVVVVVVVVVVkkb",
    "...kkkkkkkkkkkk...",
};
Image beetle(int f) {
  Layer l(18, 12);
  for (int i = 0; i < 3; ++i) {
    const int swing = ((f + i) & 1) ? 1 : -1;
    l.line(4 + i * 4, 8, 4 + i * 4 + swing, 10, Ink::mat(cloak, 2));
    l.line(5 + i * 4, 8, 5 + i * 4 - swing, 10, Ink::mat(cloak, 1));
  }
  l.stamp(0, 1 - (f & 1), kBeetle);
  return render(l);
}

// ---- row 22: the ogre, a towering glutton with a spiked club ---------------------------------
constexpr const char* kOgre[] = {
    "......................",
    "........ffff..........",
    ".......ffffff.........",
    "......fff!f!ff....ss..",
    "......fffffffff..swws.",
    "......ffb###bff...ww..",
    ".......ffffff.....ww..",
    "....fffffffffffff.ww..",
    "...fffffffffffffffww..",
    "..fff.ffffffffff.fff..",
    "..ff.fffffffffff..f...",
    "..ff.ffffffffffff.....",
    "..fff.ffffffffff......",
    "...f..wwwwwwwwww......",
    "......wwwwWwwww.......",
    "......wwwwwwwww.......",
};
constexpr Biped kOgreWalk{22, 26, kOgre, 7, 11, 16, far_legs_of(flesh, wood, 3, 1), legs_of(flesh, wood, 0, 3, 1), 2};

// ---- row 23: the grave crawler, a low, quick carrion lizard ----------------------------------
constexpr const char* kCrawler[] = {
    "..............ggg...",
    "...........gggg!gg..",
    "gg..ggggggggggggggg.",
    ".gggggtggggtgggg###.",
    "..ggGggggggggggggb..",
    "....GGGGGGGGGGGG....",
};
constexpr Quadruped kCrawlerTrot{20, 11, kCrawler, 1, 5, 13, 6, far_legs_of(moss, moss, 1, 1, 2), legs_of(moss, moss, 0, 1, 1, 2)};

// ---- row 24: the goblin skirmisher, quick on its feet with a long spear ----------------------
constexpr const char* kSkirmisher[] = {
    "...............s",
    ".....sss......s.",
    "....sssss....w..",
    "....gggggg..w...",
    "...ggg*gg*.w....",
    "....gggggg.w....",
    ".....g##gfw.....",
    "....wwwwwfw.....",
    "...wwwwwww......",
    "...gwwwwww......",
    "...g.wwwww......",
    ".....wwwww......",
};
constexpr Biped kSkirmisherWalk{16, 18, kSkirmisher, 5, 8, 12, far_legs_of(moss, wood, 1, 1, 2), legs_of(moss, wood, 0, 1, 1, 2)};

// ---- row 25: the plague doctor, a shooter who hurls flasks of bile ---------------------------
constexpr const char* kPlagueDoctor[] = {
    "....kkkk......",
    "....kkkk......",
    "..kkkkkkkk....",
    "....bbbbb.....",
    "....b!bbbbb...",
    "....bbbbbbbbb.",
    "....bbbbb.bb..",
    "...kkkkkk.....",
    "..kkkkkkkkt...",
    "..kkkkkkk$tt..",
    "..kkkkkkkttt..",
    "..kkkkkkk.....",
    "..kkkkkkk.....",
    "..kkkkkkkk....",
    "..KkKkKkKk....",
};
constexpr Biped kPlagueDoctorWalk{14, 21, kPlagueDoctor, 4, 6, 15, far_legs_of(cloak, wood, 2, 1), legs_of(cloak, wood, 1, 2, 1)};
Image plague_doctor(int f) {
  int bob = 0;
  Layer l = two_legged(kPlagueDoctorWalk, f, bob);
  if (f & 1) l.put(10, 9 + bob, Ink::fixed(kEyeGreen));  // the bile sloshes
  return render(l);
}

// ---- row 26: the satyr, a goat-legged reveller, fast and vicious -----------------------------
constexpr const char* kSatyr[] = {
    "...b.....b......",
    "...bb...bb......",
    "....bvvvb.......",
    "...vvvvvvv......",
    "...vvv!v!v......",
    "...vvvvvvvv.....",
    "....vv###v......",
    ".....vvvv.......",
    "...vvvvvvvvv....",
    "..vvvvvvvvvvv...",
    "..vv.vvvvv.vv...",
    "..v..hhhhhh.....",
    ".....hhhhhh.....",
};
constexpr Biped kSatyrWalk{16, 20, kSatyr, 5, 8, 13, far_legs_of(fur, cloak, 2, 1, 2), legs_of(fur, cloak, 0, 2, 1, 2)};

// ---- row 27: the mummy, bound in grave linen, one eye still burning --------------------------
constexpr const char* kMummy[] = {
    "..............",
    ".....bbbb.....",
    "....bBbbbb....",
    "....bbbb!b....",
    "....Bbbbbb....",
    ".....bbBb.....",
    "....bbbbbbbbb.",
    "...bBbbbbBbbb.",
    "...bbbBbbbb...",
    "...bbbbbbBb...",
    "...BbbbBbbb...",
    "....bbbbbb....",
    "....bBbbbb....",
};
constexpr Biped kMummyWalk{14, 21, kMummy, 4, 7, 13, far_legs_of(bone, bone, 2, 0), legs_of(bone, bone, 0, 2, 0)};

// ---- row 28: the bone hound, a dog of the grave, all ribs and teeth --------------------------
constexpr const char* kBoneHound[] = {
    "..............b.b.",
    ".............bbbb.",
    "b...........bb*bbb",
    ".b.bbbbbbbbbbbbb#b",
    "..bb.b.b.b.bbb.bb.",
    "...bb.b.b.bbb.....",
    "....bbbbbbbbb.....",
};
constexpr Quadruped kBoneHoundTrot{18, 13, kBoneHound, 1, 4, 12, 7, far_legs_of(bone, bone, 1, 1), legs_of(bone, bone, 0, 1, 1)};

// ---- row 29: the gargoyle, a stone imp that hops on stubby legs ------------------------------
constexpr const char* kGargoyle[] = {
    "oo..............",
    "ooo...o...o.....",
    ".ooo..oooooo....",
    ".oooooo!oo!o....",
    "..oooooooooo....",
    "..ooooo#b#bo....",
    "..oooooooooo....",
    "...oooooooooo...",
    "..oooooooooooo..",
    "...ooooooooo.o..",
    "....ooooooo.....",
};
Image gargoyle(int f) {
  static constexpr int kHop[4] = {0, -2, -3, -1};
  Layer l(16, 18);
  const int hop = kHop[f & 3];
  leg(l, 6, 11 + hop, 16 + (hop < 0 ? hop + 1 : 0), Foot{}, far_legs_of(stone, stone, 2, 1));
  leg(l, 9, 11 + hop, 16 + (hop < 0 ? hop + 1 : 0), Foot{}, legs_of(stone, stone, 0, 2, 1));
  l.stamp(0, 1 + hop, kGargoyle);
  return render(l);
}

// ---- row 30: the lantern monk, a shooter who casts searing light -----------------------------
constexpr const char* kLanternMonk[] = {
    "..........y...",
    ".....bbb..y...",
    "....bbbbb.y...",
    "...bb###b.y...",
    "...bb+#+b.w...",
    "...bb###b++...",
    "...bbbbb+++++.",
    "..bbbbbbbb+++.",
    "..bbyybbbwb+..",
    "..bbbbbbbbw...",
    "..bbbbbbb.w...",
    "..bbbbbbb.w...",
    "..bbyybbbbw...",
    "..bbbbbbbbw...",
    "..BbBbBbBb....",
};
constexpr Biped kLanternMonkWalk{14, 21, kLanternMonk, 4, 6, 15, far_legs_of(wood, wood, 2, 1), legs_of(wood, wood, 1, 2, 1)};
Image lantern_monk(int f) {
  int bob = 0;
  Layer l = two_legged(kLanternMonkWalk, f, bob);
  if (f & 1) l.put(12, 6 + bob, Ink::fixed(kEyeYellow));
  return render(l);
}

// ---- row 31: the swamp hag, a crooked witch leaning on her staff -----------------------------
constexpr const char* kHag[] = {
    "......k.......",
    ".....kk.......",
    "....kkkk......",
    "...kkkkkk.....",
    ".kkkkkkkkkk...",
    "...ooozzzz....",
    "...oozz!zzz...",
    "...oozzzzzzz..",
    "...oo.zz#z..w.",
    "....vvvvvvzzw.",
    "...vvvvvvvv.w.",
    "...vvvvvvv..w.",
    "..vvvvvvvv..w.",
    "..vvvvvvvvv.w.",
    "..VvVvVvVvV.w.",
};
constexpr Biped kHagWalk{14, 21, kHag, 4, 7, 15, far_legs_of(cloak, wood, 2, 1), legs_of(cloak, wood, 1, 2, 1)};

// ---- row 32: the centipede, a long skittering crawler -----------------------------------------
constexpr const char* kCentipede[] = {
    "...................y",
    "....eeeeeeeeeeeeeyy.",
    "..eeEeeEeeEeeEee*e..",
    ".eeeEeeEeeEeeEeeeey.",
    "eeEEEEEEEEEEEEEEe.y.",
};
Image centipede(int f) {
  Layer l(20, 9);
  for (int i = 0; i < 8; ++i) {
    const int x = 2 + i * 2, swing = ((f + i) & 1) ? 1 : -1;
    l.line(x, 5, x + swing, 7, Ink::mat(ember, 2));
  }
  l.stamp(0, 1 + ((f >> 1) & 1) * 0, kCentipede);
  // The body ripples: every other segment rises in turn.
  for (int i = 0; i < 4; ++i)
    if (((i + f) & 1) == 0) l.put(4 + i * 3, 1, Ink::mat(ember));
  return render(l);
}

// ---- row 33: the butcher, a hooded brute with a great cleaver; it hits hard ------------------
constexpr const char* kButcher[] = {
    "..............ss..",
    ".............ssss.",
    ".....RRRR...sssss.",
    "....RRRRRR..sssss.",
    "....RR*R*R...sss..",
    "....RRRRRR....w...",
    "....ffRRff....w...",
    "..ffffffffff.fw...",
    ".fffbbbbbbffff....",
    ".ffbbbbbbbbff.....",
    ".ff.bbrbbbb.......",
    ".ff.bbbbbrb.......",
    "..f.bbbbbbb.......",
    "....brbbbbb.......",
    "....wwwwwww.......",
};
constexpr Biped kButcherWalk{18, 24, kButcher, 5, 8, 15, far_legs_of(wood, wood, 2, 1), legs_of(wood, wood, 0, 2, 1)};

// ---- row 34: the candle wraith, a shooter made of wax with fire for a head -------------------
constexpr const char* kCandle[] = {
    ".....!......",
    "....!e!.....",
    "...!eee!....",
    "...!eye!....",
    "....!y!.....",
    "....bbb.....",
    "...bbbbb....",
    "...b#b#b....",
    "...bbbbbb...",
    "..bbbbbbbb..",
    "..bbbbbbbe!.",
    "..bb.bbb.!..",
    "..b..bbb....",
    ".....bbbb...",
};
constexpr Biped kCandleWalk{12, 20, kCandle, 4, 6, 14, far_legs_of(bone, bone, 1, 0), legs_of(bone, bone, 0, 1, 0)};
Image candle(int f) {
  int bob = 0;
  Layer l = two_legged(kCandleWalk, f, bob);
  // The flame licks from side to side.
  l.put(4 + (f & 1) * 2, bob, Ink::fixed(kEyeYellow));
  return render(l);
}

// ---- row 35: the troll, long-armed and mossy, sturdy --------------------------------------------
constexpr const char* kTroll[] = {
    "....................",
    "........gggg........",
    ".......gggggg.......",
    ".......gg!g!gg......",
    ".......gggggggg.....",
    ".......gb###bg......",
    "......ggggggggg.....",
    "....gggggggggggg....",
    "...ggggggggggggggg..",
    "..ggg.ggggggggg.ggg.",
    "..gg..ggggggggg..gg.",
    "..gg..ggggggggg..gg.",
    "..ggg.wwwwwwwww.ggg.",
    "..gg..wwwwwwwww..gg.",
    ".......wwwwwww......",
};
constexpr Biped kTrollWalk{20, 24, kTroll, 7, 11, 15, far_legs_of(moss, moss, 3, 1), legs_of(moss, moss, 0, 3, 1), 2};

// ---- row 36: the bloated one, a swollen corpse that waddles -----------------------------------
constexpr const char* kBloated[] = {
    "........mmmm........",
    ".......mmmmmm.......",
    ".......mm*m*m.......",
    ".......mmmmmm.......",
    ".....mmmm#tmmmm.....",
    "...mmmmmmmtmmmmmm...",
    "..mmmmmmmmmmmmmmmm..",
    ".mmmmMmmmmmmmmmmmmm.",
    ".mmmmmmm#mmmmmmmmmm.",
    ".mmmmmmmm#mmmmmmmmm.",
    ".mmmMmmmm#mmmmmMmmm.",
    ".mmmmmmmmmmmmmmmmmm.",
    "..mmmmmmmmmmmmmmmm..",
    "...MMMMMMMMMMMMMM...",
};
Image bloated(int f) {
  static constexpr int kWobble[4] = {0, 1, 0, -1};
  Layer l(20, 20);
  const int bob = walk_legs(l, f, 6, 11, 14, far_legs_of(mauve, mauve, 3, 1), legs_of(mauve, mauve, 0, 3, 1));
  l.stamp(kWobble[f & 3] < 0 ? 0 : kWobble[f & 3], bob, kBloated);
  return render(l, Light{2});
}

// ---- row 37: the maw grub, barely crawling but all teeth: it hurts the most ------------------
constexpr const char* kMawGrub[] = {
    "..............bbb.",
    "........bbbbbbb+bb",
    "....bbbbbbbbbbrrr+",
    "..bbbBbbbBbbbrrrrr",
    ".bbBbbbBbbbBbrr+r+",
    "bbbbbbbbbbbbbb+bbb",
    "BBBBBBBBBBBBBBBBB.",
};
Image maw_grub(int f) {
  Layer l(18, 12);
  static constexpr int kNum[4] = {10, 9, 10, 11};
  l.stamp(0, 3, kMawGrub);
  return squashed(render(l), kNum[f & 3], 10);
}

// ---- row 38: the thorn maw, a rooted man-eater; it never moves, and its bite kills ----------
constexpr const char* kThornMaw[] = {
    "......rrrrrr........",
    "....rrrrrrrrrr......",
    "...rrrr*rrrrrrr.....",
    "..rrrrrrrrrrr+.+....",
    "..rrrrrrrrr+........",
    "..rrrrrrr$$.........",
    "..rrrrrrrr+.........",
    "..rrrrrrrrrr+.+.....",
    "...rrrrrrrrrrrrr....",
    "....rrrrrrrrrr......",
    ".......gg...........",
    "..gg...gg..g........",
    ".ggg...gg.gg........",
    "..ggg.ggggg.........",
    "....gggggg..........",
    ".......gg...........",
    "......gggg..........",
    "....gggggggg........",
    "..gggggggggggg......",
};
Image thorn_maw(int f) {
  Layer l(20, 24);
  // Four still looks of the same plant (it is shown on a random one and never animates).
  l.stamp(f & 1, 2 + (f >> 1), kThornMaw);
  return render(l, Light{2});
}

// ---- row 39: the horned demon, a bull-headed brute of the pit --------------------------------
constexpr const char* kDemon[] = {
    "...bb......bb.....",
    "....bb....bb......",
    ".....brrrrb.......",
    ".....rrrrrr.......",
    ".....rr!rr!r......",
    ".....rrrrrrrr.....",
    "......rr##rr......",
    "...rrrrrrrrrrrr...",
    "..rrrrrrrrrrrrrr..",
    "..rr.rrrrrrrr.rr..",
    "..rr.rrrrrrrr.rr..",
    "..bb..rrrrrr..bb..",
    "......kkkkkk......",
    "......kkkkkk......",
};
constexpr Biped kDemonWalk{18, 24, kDemon, 6, 9, 14, far_legs_of(blood, cloak, 2, 1), legs_of(blood, cloak, 1, 2, 1)};

// ---- row 41: the moss golem, a walking cairn, slow and very sturdy ---------------------------
constexpr const char* kGolem[] = {
    ".......gggggg.........",
    "......goooooog........",
    "......oo!oo!oo........",
    "......oooooooo........",
    "....gggoooooogggg.....",
    "...ooooooooooooooo....",
    "..ooooooooo$oooooooo..",
    "..ooo.ooooooooo.oooo..",
    "..ooo.oooo$ooooo.ooo..",
    ".oooo.ooooooooooo.ooo.",
    ".oooo.ooooooooooo.ooo.",
    "..gg..oooooooooo..gg..",
    "......oooooooooo......",
};
constexpr Biped kGolemWalk{22, 24, kGolem, 7, 12, 13, far_legs_of(stone, stone, 3, 1), legs_of(stone, stone, 0, 3, 1), 2};

// ---- row 42: the hollow, a tall faceless thing in black with arms to its knees ---------------
constexpr const char* kHollow[] = {
    "....bbb.....",
    "...bbbbb....",
    "...bbbbb....",
    "...bbbbb....",
    "....bbb.....",
    "....kkk.....",
    "..kkkkkkk...",
    "..kkkkkkk...",
    "..kkkkkkkk..",
    "..kk+kkk.k..",
    "..kk+kkk.k..",
    "..kkrkkk.k..",
    "..kkkkkk.k..",
    "..k.kkkk.b..",
    "..k.kkkk.b..",
    "..b.kkkk....",
    "..b.kkkk....",
};
constexpr Biped kHollowWalk{12, 26, kHollow, 4, 6, 17, far_legs_of(cloak, cloak, 2, 1), legs_of(cloak, cloak, 1, 2, 1)};

// ---- row 43: the flesh colossus, a stitched heap of the dead, the sturdiest of all ----------
constexpr const char* kColossus[] = {
    "..........ffff..........",
    ".........ffffff.........",
    "........ff*ff*ff........",
    "........ffffffff........",
    ".....fffffff##fffff.....",
    "...fffmmmfffffffffff....",
    "..ffffmmmmff*fffmmfff...",
    ".fffffmmm#ffffffmmffff..",
    ".fff.ffff#fff#fffffffff.",
    ".fff.fffff#ff#fff*ffffff",
    ".fff.ffffffffff#ff.ffff.",
    ".ff..ffffmmmfff#ff..fff.",
    "..f..ffffmmmmffffff.ff..",
    ".....fffffmmffffff......",
    ".....FFFFFFFFFFFFF......",
};
Image colossus(int f) {
  Layer l(24, 28);
  const int bob = walk_legs(l, f, 8, 13, 16, far_legs_of(flesh, flesh, 3, 1), legs_of(flesh, flesh, 0, 4, 1));
  l.stamp(0, 1 + bob, kColossus);
  return render(l, Light{2});
}

// ---- row 44: the kobold hunter, a shooter with a bundle of throwing sticks -------------------
constexpr const char* kKobold[] = {
    "........w...",
    "...w...w....",
    "...ww.w.....",
    "...eeeeee...",
    "..eeee!eee..",
    "..eeeeeeeee.",
    "...ee.eebb..",
    "..weeeeee...",
    ".wweeeeeeee.",
    ".ww.eeeee...",
    "....eeeee...",
};
constexpr Biped kKoboldWalk{12, 16, kKobold, 4, 6, 11, far_legs_of(ember, ember, 1, 1), legs_of(ember, ember, 0, 1, 1)};

// A ghost's hem or tail, rippling in four frames below its body.
Image ghost(int w, int h, Grid body, int body_y, Grid const (&hems)[4], int hem_x, int hem_y, int f) {
  static constexpr int kBob[4] = {0, -1, -1, 0};
  Layer l(w, h);
  l.stamp(0, body_y + kBob[f & 3], body);
  l.stamp(hem_x, hem_y + kBob[f & 3], hems[f & 3]);
  return render(l, {}, kGhostOutline);
}

// Row 8: the wraith, a hooded shade with reaching hands.
constexpr const char* kWraith[] = {
    ".....pppp.....",
    "....pppppp....",
    "...pppppppp...",
    "...ppPPPPPp...",
    "...ppP#PP#p...",
    "...ppPPPPPp...",
    "...pppppppp...",
    "..ppppppppppp.",
    ".pppppppppPPpp",
    ".ppppppppp....",
    ".ppppppppp....",
    "..pppppppp....",
    "..ppppppppp...",
};
constexpr const char* kWraithHem0[] = {"pppppppppp", "ppppppppp.", "p.pp.pp.p.", "..p...p..."};
constexpr const char* kWraithHem1[] = {"pppppppppp", ".ppppppppp", ".p.pp.pp.p", "...p...p.."};
constexpr const char* kWraithHem2[] = {"pppppppppp", "pppppppppp", "pp.pp.pp.p", ".p..p..p.."};
constexpr const char* kWraithHem3[] = {"pppppppppp", "ppppppppp.", ".pp.pp.pp.", "..p..p...."};
constexpr Grid kWraithHems[4] = {kWraithHem0, kWraithHem1, kWraithHem2, kWraithHem3};

// Row 9: the banshee, wailing, her hair streaming behind her.
constexpr const char* kBanshee[] = {
    "......ppp.....",
    "..PPPpppppp...",
    ".PPPpppppppp..",
    "PPPPppp#pp#p..",
    ".PPPpppppppp..",
    "PPPPpppp#ppp..",
    "..PPPppp#pp...",
    "PP..ppppppp...",
    "...pppppppppp.",
    "..pppppppp.pp.",
    "...pppppp.....",
    "...ppppppp....",
};
constexpr const char* kBansheeHem0[] = {"ppppppp", "pppppp.", ".pp.pp.", "..p..p."};
constexpr const char* kBansheeHem1[] = {"ppppppp", ".pppppp", "..pp.pp", "...p..p"};
constexpr const char* kBansheeHem2[] = {"ppppppp", "ppppppp", "pp.pp.p", "p...p.."};
constexpr const char* kBansheeHem3[] = {"ppppppp", "pppppp.", "p.pp.p.", "..p...."};
constexpr Grid kBansheeHems[4] = {kBansheeHem0, kBansheeHem1, kBansheeHem2, kBansheeHem3};

// Row 40: the phantom knight, a fallen champion still holding his sword.
constexpr const char* kPhantomKnight[] = {
    "......pp........",
    ".....pppp.....p.",
    "....pppppp...p..",
    "....pp&&&p..p...",
    "....pppppp.p....",
    ".....pppp.p.....",
    "..ppppppppp.....",
    ".pppppppppppp...",
    ".pp.pppppppp....",
    ".ppppppppppp....",
    ".pppp.ppppp.....",
    "..pp..pppppp....",
};
constexpr const char* kPhantomHem0[] = {"pppppppp", "ppppppp.", ".pp.pp..", "..p..p.."};
constexpr const char* kPhantomHem1[] = {"pppppppp", ".ppppppp", "..pp.pp.", "...p..p."};
constexpr const char* kPhantomHem2[] = {"pppppppp", "pppppppp", "p.pp.pp.", "..p...p."};
constexpr const char* kPhantomHem3[] = {"pppppppp", "ppppppp.", "pp.pp.p.", ".p..p..."};
constexpr Grid kPhantomHems[4] = {kPhantomHem0, kPhantomHem1, kPhantomHem2, kPhantomHem3};

constexpr Grid kWispTails[4] = {kWispTail[0], kWispTail[1], kWispTail[2], kWispTail[3]};

using Painter = Image (*)(int frame);
struct Kind {
  plat::SpriteId sprite;
  Painter paint;
};

constexpr Kind kKinds[] = {
    {spr::s_enemy_0, on_two<kRotlingWalk>},
    {spr::s_enemy_1, on_four<kRatTrot>},
    {spr::s_enemy_2, on_two<kBogImpWalk>},
    {spr::s_enemy_3, on_two<kSkeletonWalk>},
    {spr::s_enemy_4, mire_toad},
    {spr::s_enemy_5, on_two<kAcolyteWalk>},
    {spr::s_enemy_6, ember_imp},
    {spr::s_enemy_7, [](int f) { return ghost(12, 17, kWisp, 1, kWispTails, 2, 11, f); }},
    {spr::s_enemy_8, [](int f) { return ghost(14, 20, kWraith, 1, kWraithHems, 2, 14, f); }},
    {spr::s_enemy_9, [](int f) { return ghost(14, 18, kBanshee, 1, kBansheeHems, 3, 13, f); }},
    {spr::s_enemy_10, bat},
    {spr::s_enemy_11, on_two<kDeadKnightWalk>},
    {spr::s_enemy_12, on_two<kRotStumpWalk>},
    {spr::s_enemy_13, on_two<kGhoulWalk>},
    {spr::s_enemy_14, on_two<kDeathcapWalk>},
    {spr::s_enemy_15, spider},
    {spr::s_enemy_16, on_two<kScarecrowWalk>},
    {spr::s_enemy_17, on_two<kCrowmanWalk>},
    {spr::s_enemy_18, on_two<kBogLurkerWalk>},
    {spr::s_enemy_19, on_four<kBoarTrot>},
    {spr::s_enemy_20, on_four<kWolfTrot>},
    {spr::s_enemy_21, beetle},
    {spr::s_enemy_22, on_two<kOgreWalk>},
    {spr::s_enemy_23, on_four<kCrawlerTrot>},
    {spr::s_enemy_24, on_two<kSkirmisherWalk>},
    {spr::s_enemy_25, plague_doctor},
    {spr::s_enemy_26, on_two<kSatyrWalk>},
    {spr::s_enemy_27, on_two<kMummyWalk>},
    {spr::s_enemy_28, on_four<kBoneHoundTrot>},
    {spr::s_enemy_29, gargoyle},
    {spr::s_enemy_30, lantern_monk},
    {spr::s_enemy_31, on_two<kHagWalk>},
    {spr::s_enemy_32, centipede},
    {spr::s_enemy_33, on_two<kButcherWalk>},
    {spr::s_enemy_34, candle},
    {spr::s_enemy_35, on_two<kTrollWalk>},
    {spr::s_enemy_36, bloated},
    {spr::s_enemy_37, maw_grub},
    {spr::s_enemy_38, thorn_maw},
    {spr::s_enemy_39, on_two<kDemonWalk>},
    {spr::s_enemy_40, [](int f) { return ghost(16, 18, kPhantomKnight, 1, kPhantomHems, 4, 13, f); }},
    {spr::s_enemy_41, on_two<kGolemWalk>},
    {spr::s_enemy_42, on_two<kHollowWalk>},
    {spr::s_enemy_43, colossus},
    {spr::s_enemy_44, on_two<kKoboldWalk>},
};

}  // namespace

void paint_enemies(SpriteSet& out) {
  for (const Kind& k : kKinds) {
    std::vector<Image> walk = each_frame(4, k.paint);
    const Origin feet = Origin::feet(walk[0]);
    out.put(k.sprite, make_actor_sprite(std::move(walk), feet));
  }
}

}  // namespace art
